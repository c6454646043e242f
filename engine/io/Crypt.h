#pragma once
// Hashes over UTF-8 bytes, written as lowercase hexadecimal text. MD5 signs
// requests to the game server; SHA-256 is for values that must not be kept in
// clear (credentials at rest).

#include <string>
#include <string_view>

namespace engine {

// 32 lowercase hexadecimal digits.
std::string Md5Hex(std::string_view bytes);

// 64 lowercase hexadecimal digits.
std::string Sha256Hex(std::string_view bytes);

} // namespace engine
