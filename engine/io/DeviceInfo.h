#pragma once
// Facts about the device the game runs on, read from the system and the
// environment, and an identifier of the installation made once and kept in a file.

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// The engine's list of system languages; the game keys tables by these numbers.
enum class SystemLanguage {
    Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch,
    English, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic,
    Indonesian, Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian,
    Russian, SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese,
    ChineseSimplified, ChineseTraditional, Unknown,
};

// The language's English name as the engine spells it ("Russian", "SerboCroatian").
std::string_view EnglishName(SystemLanguage language);

class DeviceInfo {
public:
    // The system's description, e.g. "Debian GNU/Linux 12 (bookworm) (Linux 6.1.0 x86_64)".
    static std::string OperatingSystem();
    // "Linux", "MacOSX" or "Other".
    static std::string OperatingSystemFamily();
    // Vendor and product name of the machine, or "Unknown".
    static std::string DeviceModel();
    static std::string DeviceName();

    // The user's locale from LC_ALL, LC_MESSAGES or LANG (the first one set) as
    // "language-REGION", e.g. "ru-RU"; empty for the C locale.
    static std::string LocaleName();
    static SystemLanguage Language();
    // The language of a locale name such as "pt-BR", "pt_BR.UTF-8" or "zh-TW".
    static SystemLanguage LanguageOfLocale(std::string_view localeName);

    // 32 lower-case hex digits, random the first time and read back from
    // `idFile` afterwards. A file that is missing or does not hold such an id
    // gets a new one; when it cannot be written the id lasts for this run only.
    static std::string DeviceUniqueIdentifier(const std::filesystem::path& idFile);
};

} // namespace engine
