#pragma once

#include <string>

namespace portal {

// Whether an Authorization header carries basic credentials, and whether they are the expected
// user and password (compared in constant time).
bool hasBasicCredentials(const std::string& header);
bool basicCredentialsMatch(const std::string& header, const std::string& user, const std::string& password);

}  // namespace portal
