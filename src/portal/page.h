#pragma once

#include "quotation_store.h"

#include <string>

namespace portal {

// What the page says above the form.
struct Notice {
    enum class Kind { None, Error, Done } kind = Kind::None;
    std::string text;
};

// The supplier's page (Portuguese, no script): its quotation with a form while it may still be
// changed, read-only once finished or closed. formKey goes into the form's CSRF field.
std::string quotationPage(const Quotation& quotation, const Notice& notice, const std::string& formKey);
// The invitations' fixed link: the supplier's own link is in the invitation; an invitation by
// e-mail with the proposal attached is answered to the buyer.
std::string fixedLinkPage();
// A page with only a message (a refused or expired link, too many attempts).
std::string messagePage(const std::string& title, const std::string& text);
// The pages' style sheet.
const std::string& styleSheet();

// Text made safe inside HTML elements and attribute values (bytes that are not UTF-8 shown as
// U+FFFD).
std::string escaped(const std::string& text);
// A decimal text in the Brazilian way: "1234.5" -> "1234,5"; with grouping, "1.234,50".
std::string decimalComma(const std::string& decimal);
std::string money(const std::string& decimal);

}  // namespace portal
