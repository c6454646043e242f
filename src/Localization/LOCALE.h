/*
 * A fixed set of locale codes as compile-time constants, with one test that picks out the locales
 * needing a separate font. The two are not linked: a code added to the list counts as needing no
 * special font until the test names it too.
 */
#pragma once
// The locale codes the game knows, as two-letter texts.

#include <string_view>

class LOCALE {
public:
    // Holds constants and a static test only, so no instance can be made.
    LOCALE() = delete;

    static constexpr std::string_view RU = "ru";
    static constexpr std::string_view EN = "en";
    static constexpr std::string_view DE = "de";
    static constexpr std::string_view ES = "es";
    static constexpr std::string_view FR = "fr";
    static constexpr std::string_view PL = "pl";
    static constexpr std::string_view PT = "pt";
    static constexpr std::string_view NL = "nl";
    static constexpr std::string_view BE = "be";
    static constexpr std::string_view TG = "tg";
    static constexpr std::string_view UA = "ua";
    static constexpr std::string_view UK = "uk";
    static constexpr std::string_view KA = "ka";
    static constexpr std::string_view KK = "kk";
    static constexpr std::string_view KY = "ky";
    static constexpr std::string_view TK = "tk";
    static constexpr std::string_view UZ = "uz";
    static constexpr std::string_view TT = "tt";
    static constexpr std::string_view BA = "ba";
    static constexpr std::string_view HY = "hy";
    static constexpr std::string_view AZ = "az";
    static constexpr std::string_view JA = "ja";
    static constexpr std::string_view IT = "it";
    static constexpr std::string_view ZH = "zh";
    static constexpr std::string_view KO = "ko";
    static constexpr std::string_view TH = "th";

    // Whether the locale's script needs a font of its own.
    static constexpr bool NeedSpecialFont(std::string_view locale)
    {
        // Compares whole texts, case included: "ja" gives true, while "JA", "ja-JP" and an empty
        // text give false.
        return locale == JA || locale == ZH || locale == KO || locale == TH;
    }
};
