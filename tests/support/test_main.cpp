// Entry point of every test program: widgets offscreen in the screens' font, one database per
// program.
#include "test_database.h"
#include "platform/gui/screen_font.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {

class DatabaseEnvironment : public ::testing::Environment {
public:
    void TearDown() override { testsupport::TestDatabase::dropIfCreated(); }
};

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    platform::applyScreenFont();
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new DatabaseEnvironment);
    return RUN_ALL_TESTS();
}
