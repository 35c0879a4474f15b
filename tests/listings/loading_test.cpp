// The wait overlay.
#include "framework/loading.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace {

TEST(Loading, CoversItsOwnerWithTheMessageUntilClosed)
{
    QWidget owner;
    owner.setGeometry(100, 80, 640, 400);
    owner.show();
    TF_Loading loading(&owner);

    loading.ExecutaLoading(&owner, "Carregando dados. Por favor aguarde...", Qt::black, 170);

    EXPECT_TRUE(loading.isVisible());
    // The overlay covers the owner's frame too, not just its client area.
    EXPECT_EQ(loading.geometry(), owner.frameGeometry());
    // The last argument is an opacity out of 255, so 170 gives about 0.67; the tolerance absorbs
    // rounding.
    EXPECT_NEAR(loading.windowOpacity(), 170 / 255.0, 0.01);
    EXPECT_EQ(loading.pnlMsg->text(), QString("Carregando dados. Por favor aguarde..."));
    EXPECT_EQ(loading.pnlMsg->palette().color(QPalette::Window), QColor(Qt::black));
    EXPECT_EQ(loading.imgLoading->width(), loading.width());
    // The image starts one text height below the middle of the overlay, which leaves the centre to
    // the message.
    EXPECT_EQ(loading.imgLoading->y(), QFontInfo(loading.pnlMsg->font()).pixelSize() + loading.height() / 2);
    EXPECT_TRUE(loading.imgLoading->isVisible());

    loading.close();
    EXPECT_FALSE(loading.isVisible());
}

}  // namespace
