/*
 * Turns input bytes into a digest through OpenSSL's EVP interface and writes it as lowercase
 * hexadecimal text; the two public functions differ only in the algorithm they pass to one shared
 * helper.
 */
#include "engine/io/Crypt.h"

#include <openssl/evp.h>

#include <array>
#include <stdexcept>

namespace engine {

namespace {

std::string DigestHex(const EVP_MD* algorithm, std::string_view bytes)
{
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, algorithm, nullptr) != 1) {
        throw std::runtime_error("EVP_Digest failed");
    }
    static constexpr char digits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // The high four bits come first, so byte 0x3A becomes "3a".
        hex.push_back(digits[digest[i] >> 4]);
        hex.push_back(digits[digest[i] & 0x0F]);
    }
    return hex;
}

} // namespace

std::string Md5Hex(std::string_view bytes)
{
    return DigestHex(EVP_md5(), bytes);
}

std::string Sha256Hex(std::string_view bytes)
{
    return DigestHex(EVP_sha256(), bytes);
}

} // namespace engine
