#pragma once
// UTF-8 text as Unicode code points and back.

#include <string>
#include <string_view>
#include <vector>

class Utf8 {
public:
    Utf8() = delete;

    // The code points of the text; a broken or cut sequence reads as one U+FFFD
    // for its first byte, so no character is ever split.
    static std::vector<char32_t> CodePoints(std::string_view text);
    static void Append(std::string& text, char32_t code);
};
