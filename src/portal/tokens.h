#pragma once

#include <string>

namespace portal {

// The portal's tokens: 32 random bytes written in base64url (43 characters, safe in an address).
// The database keeps only keyedHash(token); the key is the installation's token secret.
class Tokens {
public:
    explicit Tokens(std::string secret);

    static std::string newToken();
    // HMAC-SHA256 of the token under the secret (32 bytes), as stored.
    std::string keyedHash(const std::string& token) const;
    // The CSRF field of the page a token opens: only the portal can make it.
    std::string formKey(const std::string& token) const;
    // Whether a text has a token's shape (checked before any database work).
    static bool wellFormed(const std::string& token);

private:
    std::string secret_;
};

// Equality that takes the same time wherever the texts differ.
bool sameSecret(const std::string& a, const std::string& b);

}  // namespace portal
