#pragma once
// The currency signs the game writes next to real-money prices, by ISO code.

#include <string>
#include <string_view>
#include <unordered_map>

class Currencies {
public:
    Currencies() = delete;

    struct Symbol {
        // May hold numeric character references ("&#36;"), turned into characters when a price is written.
        std::string_view Text;
        // Written before the number (else after it), with no space.
        bool Before = true;
    };
    using InfoMap = std::unordered_map<std::string, Symbol>;

    // Keyed by upper-case ISO currency code.
    static const InfoMap& Info();
};
