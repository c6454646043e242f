/*
 * Answers questions about the machine from uname, /etc/os-release, the DMI files in sysfs, the
 * host name and the locale variables, and keeps a random identifier in a file the caller names.
 * Nothing is cached: a call reads its source again, and the id file alone carries the identifier
 * from one call to the next. Locale text goes through one splitter on its way to a locale name,
 * and again on its way to a language. A missing source gives empty text or a fallback value
 * instead of an error.
 */
#include "engine/io/DeviceInfo.h"

#include "engine/core/Log.h"

#include <openssl/rand.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <random>
#include <utility>

namespace engine {

namespace {

// Indexed by the enum's numeric value, so the order here must match SystemLanguage exactly. A name
// left out would shift those after it and leave the last entry empty.
constexpr std::array<std::string_view, 43> LanguageNames = {
    "Afrikaans", "Arabic", "Basque", "Belarusian", "Bulgarian", "Catalan", "Chinese", "Czech", "Danish", "Dutch",
    "English", "Estonian", "Faroese", "Finnish", "French", "German", "Greek", "Hebrew", "Hungarian", "Icelandic",
    "Indonesian", "Italian", "Japanese", "Korean", "Latvian", "Lithuanian", "Norwegian", "Polish", "Portuguese",
    "Romanian", "Russian", "SerboCroatian", "Slovak", "Slovenian", "Spanish", "Swedish", "Thai", "Turkish",
    "Ukrainian", "Vietnamese", "ChineseSimplified", "ChineseTraditional", "Unknown",
};

// ISO 639 codes, old ones included ("iw", "in", "no", "sh").
constexpr std::array<std::pair<std::string_view, SystemLanguage>, 47> LanguageCodes = {{
    {"af", SystemLanguage::Afrikaans}, {"ar", SystemLanguage::Arabic}, {"eu", SystemLanguage::Basque},
    {"be", SystemLanguage::Belarusian}, {"bg", SystemLanguage::Bulgarian}, {"ca", SystemLanguage::Catalan},
    {"zh", SystemLanguage::Chinese}, {"cs", SystemLanguage::Czech}, {"da", SystemLanguage::Danish},
    {"nl", SystemLanguage::Dutch}, {"en", SystemLanguage::English}, {"et", SystemLanguage::Estonian},
    {"fo", SystemLanguage::Faroese}, {"fi", SystemLanguage::Finnish}, {"fr", SystemLanguage::French},
    {"de", SystemLanguage::German}, {"el", SystemLanguage::Greek}, {"he", SystemLanguage::Hebrew},
    {"iw", SystemLanguage::Hebrew}, {"hu", SystemLanguage::Hungarian}, {"is", SystemLanguage::Icelandic},
    {"id", SystemLanguage::Indonesian}, {"in", SystemLanguage::Indonesian}, {"it", SystemLanguage::Italian},
    {"ja", SystemLanguage::Japanese}, {"ko", SystemLanguage::Korean}, {"lv", SystemLanguage::Latvian},
    {"lt", SystemLanguage::Lithuanian}, {"no", SystemLanguage::Norwegian}, {"nb", SystemLanguage::Norwegian},
    {"nn", SystemLanguage::Norwegian}, {"pl", SystemLanguage::Polish}, {"pt", SystemLanguage::Portuguese},
    {"ro", SystemLanguage::Romanian}, {"ru", SystemLanguage::Russian}, {"sh", SystemLanguage::SerboCroatian},
    {"sr", SystemLanguage::SerboCroatian}, {"hr", SystemLanguage::SerboCroatian},
    {"bs", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak}, {"sl", SystemLanguage::Slovenian},
    {"es", SystemLanguage::Spanish}, {"sv", SystemLanguage::Swedish}, {"th", SystemLanguage::Thai},
    {"tr", SystemLanguage::Turkish}, {"uk", SystemLanguage::Ukrainian}, {"vi", SystemLanguage::Vietnamese},
}};

// Digits in an id; NewDeviceId draws half as many bytes, 16, because each byte gives two digits.
constexpr std::size_t IdLength = 32;

std::string Lower(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

std::string Trim(std::string text)
{
    auto isSpace = [](unsigned char c) { return std::isspace(c); };
    text.erase(text.begin(), std::find_if_not(text.begin(), text.end(), isSpace));
    // base() of the reverse iterator points just past the last character that is not a space. For
    // blank text the first erase has already emptied the string and this one removes nothing.
    text.erase(std::find_if_not(text.rbegin(), text.rend(), isSpace).base(), text.end());
    return text;
}

// A file that cannot be opened gives an empty string, the same as a blank first line, so callers
// have one case to handle for both.
std::string ReadFirstLine(const std::filesystem::path& path)
{
    std::ifstream file(path);
    std::string line;
    std::getline(file, line);
    return Trim(line);
}

std::string OsReleaseName()
{
    std::ifstream file("/etc/os-release");
    std::string line;
    const std::string key = "PRETTY_NAME=";
    while (std::getline(file, line)) {
        if (line.rfind(key, 0) == 0) {
            std::string value = line.substr(key.size());
            value.erase(std::remove(value.begin(), value.end(), '"'), value.end());
            return value;
        }
    }
    return {};
}

// "ll_RR.codeset@modifier" or "ll-Script-RR": the parts before the codeset, lower-case language first.
std::pair<std::string, std::string> SplitLocale(std::string_view locale)
{
    locale = locale.substr(0, locale.find_first_of(".@"));
    auto separator = locale.find_first_of("_-");
    std::string language = Lower(locale.substr(0, separator));
    std::string rest = separator == std::string_view::npos ? "" : std::string(locale.substr(separator + 1));
    return {language, rest};
}

// Chooses by the region or script part: "TW" and "Hant-HK" give ChineseTraditional, "CN" gives
// ChineseSimplified, and no part at all gives plain Chinese.
SystemLanguage ChineseOf(const std::string& rest)
{
    std::string tail = Lower(rest);
    for (std::string_view traditional : {"tw", "hk", "mo", "hant"}) {
        if (tail.find(traditional) != std::string::npos) {
            return SystemLanguage::ChineseTraditional;
        }
    }
    return tail.empty() ? SystemLanguage::Chinese : SystemLanguage::ChineseSimplified;
}

// Uppercase digits and other lengths are refused, so a damaged file counts as holding no id.
bool IsDeviceId(const std::string& text)
{
    return text.size() == IdLength && std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
    });
}

std::string NewDeviceId()
{
    std::array<unsigned char, IdLength / 2> bytes{};
    // When OpenSSL's generator reports failure, the bytes are all drawn again from
    // std::random_device, one call for each byte.
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
        std::random_device device;
        std::generate(bytes.begin(), bytes.end(), [&] { return static_cast<unsigned char>(device()); });
    }
    static constexpr char digits[] = "0123456789abcdef";
    std::string id;
    for (unsigned char byte : bytes) {
        id += digits[byte >> 4];
        id += digits[byte & 0x0f];
    }
    return id;
}

// Written beside the target and renamed over it, so a crash never leaves half an id.
bool StoreDeviceId(const std::filesystem::path& idFile, const std::string& id)
{
    std::error_code error;
    if (idFile.has_parent_path()) {
        std::filesystem::create_directories(idFile.parent_path(), error);
    }
    auto temporary = idFile;
    temporary += ".tmp";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file << id;
        // Flushing here brings a full disk or an unopened file to light before the rename, so an
        // existing id file is not replaced by a broken one. The end of the block then closes the
        // stream.
        if (!file.flush()) {
            return false;
        }
    }
    std::filesystem::rename(temporary, idFile, error);
    return !error;
}

} // namespace

std::string_view EnglishName(SystemLanguage language)
{
    // A value outside the enum falls back to "Unknown", negative ones included, since the cast
    // turns them into huge indexes.
    auto index = static_cast<std::size_t>(language);
    return index < LanguageNames.size() ? LanguageNames[index] : "Unknown";
}

std::string DeviceInfo::OperatingSystem()
{
    utsname system{};
    uname(&system);
    std::string kernel = std::string(system.sysname) + " " + system.release + " " + system.machine;
    std::string release = OsReleaseName();
    return release.empty() ? kernel : release + " (" + kernel + ")";
}

std::string DeviceInfo::OperatingSystemFamily()
{
    utsname system{};
    uname(&system);
    std::string name = system.sysname;
    if (name == "Linux") {
        return "Linux";
    }
    return name == "Darwin" ? "MacOSX" : "Other";
}

std::string DeviceInfo::DeviceModel()
{
    const std::filesystem::path dmi = "/sys/devices/virtual/dmi/id";
    // With one of the two files missing, Trim removes the leftover space; with both missing only
    // that space is left, and the result is "Unknown".
    std::string model = Trim(ReadFirstLine(dmi / "sys_vendor") + " " + ReadFirstLine(dmi / "product_name"));
    return model.empty() ? "Unknown" : model;
}

std::string DeviceInfo::DeviceName()
{
    std::array<char, 256> name{};
    // Offering one byte less than the array holds keeps the last zero in place, since a truncated
    // host name need not be terminated.
    if (gethostname(name.data(), name.size() - 1) != 0) {
        return "Unknown";
    }
    return name.data();
}

std::string DeviceInfo::LocaleName()
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // An empty variable counts as unset. The first one with a value decides, even when it
        // names the C locale: LC_ALL=C gives an empty name whatever LANG holds, while
        // "ru_RU.UTF-8" gives "ru-RU".
        if (value && *value) {
            auto [language, rest] = SplitLocale(value);
            if (language == "c" || language == "posix") {
                return {};
            }
            return rest.empty() ? language : language + "-" + rest;
        }
    }
    return {};
}

SystemLanguage DeviceInfo::Language()
{
    return LanguageOfLocale(LocaleName());
}

SystemLanguage DeviceInfo::LanguageOfLocale(std::string_view localeName)
{
    auto [language, rest] = SplitLocale(localeName);
    // Chinese is settled before the table is searched, because the code "zh" alone does not tell
    // traditional from simplified.
    if (language == "zh") {
        return ChineseOf(rest);
    }
    for (const auto& [code, value] : LanguageCodes) {
        if (code == language) {
            return value;
        }
    }
    return SystemLanguage::Unknown;
}

std::string DeviceInfo::DeviceUniqueIdentifier(const std::filesystem::path& idFile)
{
    std::string stored = ReadFirstLine(idFile);
    if (IsDeviceId(stored)) {
        return stored;
    }
    std::string id = NewDeviceId();
    if (!StoreDeviceId(idFile, id)) {
        Log::Write(LogLevel::Warning, "[DeviceInfo] Cannot store the device id in " + idFile.string());
    }
    return id;
}

} // namespace engine
