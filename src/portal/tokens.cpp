/*
 * Makes the portal's random tokens and derives two values from each with HMAC-SHA256 under the
 * installation's secret. keyedHash() gives the raw digest that the database is searched by, and
 * formKey() gives a printable one for the page's form. A changed secret changes both, so tokens
 * already issued would no longer match their stored hashes.
 */
#include "tokens.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <algorithm>
#include <stdexcept>

namespace portal {

namespace {

constexpr std::size_t kTokenBytes = 32;
constexpr std::size_t kTokenLength = 43;  // base64url of 32 bytes, without padding

std::string hmac(const std::string& key, const std::string& message)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
              reinterpret_cast<const unsigned char*>(message.data()), message.size(), digest, &length))
        throw std::runtime_error("HMAC failed");
    // The length is passed because a digest may hold zero bytes.
    return std::string(reinterpret_cast<const char*>(digest), length);
}

std::string base64url(const std::string& bytes)
{
    // For 32 bytes this is 4 * 11 + 1 = 45: 44 characters and the zero byte EVP_EncodeBlock writes
    // after them. The resize drops that byte and the loop one "=", which leaves 43.
    std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                                       reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(length));
    while (!text.empty() && text.back() == '=')
        text.pop_back();
    std::replace(text.begin(), text.end(), '+', '-');
    std::replace(text.begin(), text.end(), '/', '_');
    return text;
}

}  // namespace

Tokens::Tokens(std::string secret)
    : secret_(std::move(secret))
{
}

std::string Tokens::newToken()
{
    std::string bytes(kTokenBytes, '\0');
    // RAND_bytes gives 1 on success; on anything else no token is made.
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(bytes.size())) != 1)
        throw std::runtime_error("no random bytes for a token");
    return base64url(bytes);
}

// The prefixes "token:" and "form:" keep the two digests apart, so the key written into a page is
// not the stored hash.
std::string Tokens::keyedHash(const std::string& token) const { return hmac(secret_, "token:" + token); }

std::string Tokens::formKey(const std::string& token) const { return base64url(hmac(secret_, "form:" + token)); }

// Tests length and alphabet alone; a text that passes may still be no issued token.
bool Tokens::wellFormed(const std::string& token)
{
    return token.size() == kTokenLength && std::all_of(token.begin(), token.end(), [](char c) {
               return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
           });
}

bool sameSecret(const std::string& a, const std::string& b)
{
    // Compares digests, so that neither the length nor the first difference shows in the time.
    const std::string key = "compare";
    const std::string da = hmac(key, a);
    const std::string db = hmac(key, b);
    // Both digests are 32 bytes long, so the size of one serves for both.
    return CRYPTO_memcmp(da.data(), db.data(), da.size()) == 0;
}

}  // namespace portal
