#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace portal {

// The body of a form post (application/x-www-form-urlencoded) read as it arrives, in place of
// the HTTP library's own reading, which refuses any such body over 8 KB without calling the
// route. Fields are kept while the body stays within the limit. Past it the form is over the
// limit: a field that would pass the limit is dropped and the later ones that still fit are
// kept, so that the refusal can show what was typed and no post holds more than the limit.
class PostedForm {
public:
    explicit PostedForm(std::size_t limit)
        : limit_(limit) {}

    // The next bytes of the body.
    void add(const char* data, std::size_t size);
    // The body ended: its last field is read.
    void finish();

    bool overLimit() const { return received_ > limit_; }
    std::size_t received() const { return received_; }

    bool has(const std::string& name) const { return fields_.find(name) != fields_.end(); }
    // The first value sent under the name, or "".
    std::string value(const std::string& name) const;
    // Every value sent under the name, in the order sent.
    std::vector<std::string> values(const std::string& name) const;

private:
    void endField();

    std::size_t limit_;
    std::size_t received_ = 0;
    std::size_t kept_ = 0;      // bytes of the body behind the fields kept
    std::string field_;         // the field being read, as sent ("name=value", encoded)
    bool dropping_ = false;     // the field being read does not fit
    std::multimap<std::string, std::string> fields_;
};

}  // namespace portal
