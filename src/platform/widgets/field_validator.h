#pragma once

#include "platform/db/data_type.h"

#include <QValidator>

namespace ui {

// How a text editor changes the letters typed into it.
enum class CharCase { Normal, Upper, Lower };

// Checks typing against a field's type: only digits and separators go into a number or a date,
// and texts take the editor's letter case.
class FieldValidator : public QValidator {
public:
    explicit FieldValidator(QObject* parent = nullptr) : QValidator(parent) {}

    void setDataType(db::DataType type) { type_ = type; }
    void setCharCase(CharCase charCase) { charCase_ = charCase; }
    CharCase charCase() const { return charCase_; }

    State validate(QString& input, int& pos) const override;

private:
    db::DataType type_ = db::DataType::String;
    CharCase charCase_ = CharCase::Normal;
};

}  // namespace ui
