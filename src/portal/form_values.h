#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace portal {

// What the form of the page names and how each value is checked.
enum class FieldKind { Number, Date, Choice, Text };

struct FieldSpec {
    const char* name;   // the column it is stored in
    const char* label;  // shown on the page and in its messages
    FieldKind kind;
    int decimals = 0;   // numbers: at most this many decimal places
    std::size_t maxLength = 0;  // texts: characters, as the column's varchar(n)
    bool zeroWhenEmpty = false;  // numbers: an empty box stores 0, otherwise nothing
};

const std::vector<FieldSpec>& itemFields();
const std::vector<FieldSpec>& termFields();

// The form as the supplier sent it: texts by field name, the items by their id.
struct FormItem {
    std::string id;
    std::string material;  // its name, for messages
    std::map<std::string, std::string> values;
};
struct FormInput {
    std::map<std::string, std::string> terms;
    std::vector<FormItem> items;
};

// A typed number in the supplier's way ("1234,56" or "1234.56", no sign, no thousands
// separators) as a decimal text ("1234.56"), or the reason it is refused, as shown on the page.
struct Checked {
    std::optional<std::string> value;  // empty box: nullopt and no error
    std::string error;
};
Checked checkNumber(const std::string& text, const FieldSpec& spec);
Checked checkDate(const std::string& text, const FieldSpec& spec);

// Checks every value; the first fault is given as its message, with the material it concerns.
std::optional<std::string> firstFault(const FormInput& form);

// The checked values as the save routine takes them (numbers and dates as exact texts).
std::string termsJson(const FormInput& form);
std::string itemsJson(const FormInput& form);

std::string jsonString(const std::string& text);

}  // namespace portal
