/*
 * Checks an HTTP Authorization header against one expected user and password, by decoding its
 * Base64 part and comparing the whole "user:password" text through sameSecret.
 */
#include "basic_auth.h"

#include "tokens.h"

#include <openssl/evp.h>

namespace portal {

namespace {

constexpr char kScheme[] = "Basic ";

std::string decoded(const std::string& text)
{
    // Base64 comes in groups of four characters. Failure gives an empty string, which cannot equal
    // the expected text, as that holds at least the colon.
    if (text.empty() || text.size() % 4 != 0 || text.size() > 1024)
        return {};
    std::string bytes(text.size() / 4 * 3, '\0');
    const int length = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                                       reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (length < 0)
        return {};
    std::size_t size = static_cast<std::size_t>(length);
    for (auto c = text.rbegin(); c != text.rend() && *c == '='; ++c)
        --size;  // EVP_DecodeBlock counts the padding as bytes
    bytes.resize(size);
    return bytes;
}

}  // namespace

bool hasBasicCredentials(const std::string& header) { return header.rfind(kScheme, 0) == 0; }

bool basicCredentialsMatch(const std::string& header, const std::string& user, const std::string& password)
{
    if (!hasBasicCredentials(header))
        return false;
    // sizeof counts the closing null, hence the minus one.
    return sameSecret(decoded(header.substr(sizeof kScheme - 1)), user + ":" + password);
}

}  // namespace portal
