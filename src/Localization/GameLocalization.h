#pragma once
// The table of texts for the current language, filled from the localisation
// files, with numbered parameters filled in on lookup; and the switch to another
// language while the game runs. Main thread only.

#include "Localization/LocalizationServices.h"

#include "engine/core/Event.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class GameLocalization {
public:
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    using Texts = std::unordered_map<std::string, std::string, TextHash, std::equal_to<>>;

    // Raised once a language switch has finished.
    static inline engine::Event<> OnChangeLocaleEvent;
    // The current locale, a two-letter code; the start-up chain sets it before any text loads.
    static inline std::string Locale = "en";

    static bool IsLocaleEN() { return Locale == "en"; }
    static bool IsLocaleRU() { return Locale == "ru"; }
    static bool IsLocaleZH() { return Locale == "zh"; }
    static bool IsLocaleJA() { return Locale == "ja"; }

    // The names of the localisation files of a locale.
    static std::string MainFileName(std::string_view locale);
    static std::string IslandsFileName(std::string_view locale);
    static std::string IslandFileName(int areaId, std::string_view locale);

    // The services must outlive the object.
    explicit GameLocalization(LocalizationServices& services);
    GameLocalization(const GameLocalization&) = delete;
    GameLocalization& operator=(const GameLocalization&) = delete;

    const Texts& LocalizePairs() const { return _localizePairs; }

    // Writes every pair into the table, replacing texts stored under the same
    // keys; nothing for no map. The table is never emptied.
    void Load(const Texts* data);
    // A localisation file is a flat JSON object of key to text. A text that is
    // not a JSON object is logged, loads nothing and gives false; members whose
    // value is not text are logged and skipped.
    bool LoadFile(std::string_view fileText);
    // Loads the file once its text arrives (nothing when the object is gone by
    // then). Rejected when the text does not arrive or is not a localisation file.
    engine::Promise<void> LoadFile(engine::Promise<std::string> fileText);

    // The key's text with "@1".."@9" replaced by the parameters in one pass
    // (a mark without a parameter, or "@" and any other digit, is dropped; the
    // parameters' own text is kept as it is), and "<br>" and the two characters
    // "\n" turned into line breaks. A missing key gives "@" + key and is reported;
    // no key gives "@null" and logs an error with the stack; an empty key gives "".
    std::string Localize(std::optional<std::string_view> key, const std::vector<std::string>& parameters = {}) const;
    bool ContainsKey(std::string_view key) const;
    // How many keys prefix_1, prefix_2, ... exist without a gap from 1 on ("_"
    // is added to the prefix unless it ends with one). An empty prefix is refused
    // with std::invalid_argument.
    int GetKeysCount(std::string_view prefix) const;

    // Starts a switch to the language and returns true; false for the current
    // locale and for a language the game does not offer (after telling the
    // player). Locale, the stored locale and the texts change together, only once
    // all the new language's files have loaded; when a file fails nothing
    // changes. A newer switch replaces one still loading.
    bool TryChangeLocale(std::string_view lang);

private:
    struct LoadedLocale {
        std::string Locale;
        std::vector<Texts> Files;
    };

    // The locale a chosen language is served in; none when the game does not offer it.
    static std::optional<std::string> ServedLocale(std::string_view lang);
    // None (logged) for a text that is not a localisation file.
    static std::optional<Texts> ParseFile(std::string_view fileText);
    // Throws std::runtime_error for a text that is not a localisation file.
    static Texts ReadFile(std::string_view fileText);
    static std::string FillParameters(std::string_view text, const std::vector<std::string>& parameters);
    static std::string ReplaceLineBreaks(std::string text);

    // The main file, then the map's files; `isLatest` stops a replaced switch between the two.
    engine::Promise<LoadedLocale> LoadLocale(const std::string& locale, std::function<bool()> isLatest);
    void FinishSwitch(LoadedLocale loaded);
    void FailSwitch(const std::string& locale, const std::exception_ptr& error);

    LocalizationServices& _services;
    Texts _localizePairs;
    // Counts the switches started; a switch applies only while it is the latest.
    // Callbacks hold it weakly, so none reaches a destroyed object.
    std::shared_ptr<std::uint64_t> _latestSwitch;
};
