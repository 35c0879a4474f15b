/*
 * Splits a form body that arrives in pieces of any size into decoded fields. add() collects a
 * field's bytes in field_ across pieces, and endField() decodes and stores them at each "&".
 * finish() must follow the last piece, since the last field has no separator to end it.
 */
#include "posted_form.h"

#include <httplib.h>

#include <algorithm>

namespace portal {

void PostedForm::add(const char* data, std::size_t size)
{
    received_ += size;
    const char* const end = data + size;
    while (data < end) {
        const char* separator = std::find(data, end, '&');
        if (!dropping_) {
            // With a limit of 10, "a=1&b=23456789&c=2" keeps a (3 bytes), drops b (4 + 10 is over)
            // and keeps c (5 + 3 fits), as a dropped field costs its separator alone.
            if (kept_ + field_.size() + static_cast<std::size_t>(separator - data) > limit_) {
                dropping_ = true;
                field_.clear();
            } else {
                field_.append(data, separator);
            }
        }
        if (separator == end)
            break;
        endField();
        ++kept_;  // the separator
        data = separator + 1;
    }
}

void PostedForm::finish() { endField(); }

void PostedForm::endField()
{
    if (!dropping_ && !field_.empty()) {
        // The library's own reading of one field: "+" is a blank, %XX a byte, no "=" an empty value.
        httplib::Params one;
        httplib::detail::parse_query_text(field_, one);
        fields_.insert(one.begin(), one.end());
        kept_ += field_.size();
    }
    field_.clear();
    dropping_ = false;
}

std::string PostedForm::value(const std::string& name) const
{
    const auto first = fields_.lower_bound(name);
    return first == fields_.end() || first->first != name ? std::string() : first->second;
}

std::vector<std::string> PostedForm::values(const std::string& name) const
{
    std::vector<std::string> all;
    for (auto [first, last] = fields_.equal_range(name); first != last; ++first)
        all.push_back(first->second);
    return all;
}

}  // namespace portal
