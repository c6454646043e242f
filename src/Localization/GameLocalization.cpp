/*
 * Fills one table of texts from JSON files, answers lookups from it and runs the switch to another
 * language. TryChangeLocale numbers each attempt, LoadLocale fetches and parses the main file and
 * then the map files, and FinishSwitch or FailSwitch ends the attempt if it is still the latest.
 * Nothing touches the table until every file has been parsed. The attempt counter doubles as a
 * sign of life: callbacks hold it weakly and check it before they use the object.
 */
#include "Localization/GameLocalization.h"

#include "BuildSettings/GameConsts.h"

#include "engine/core/Log.h"
#include "engine/json/Mapper.h"

#include <boost/stacktrace.hpp>

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>

namespace {

constexpr std::string_view Tag = "[GameLocalization] ";

bool Offers(const auto& locales, std::string_view lang)
{
    return std::find(locales.begin(), locales.end(), lang) != locales.end();
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// An exception_ptr can't be read directly, so the error is thrown again and caught here to get its
// text.
std::string ErrorText(const std::exception_ptr& error)
{
    if (!error) {
        return "no reason given";
    }
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "unknown error";
    }
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to)
{
    // The search goes on behind the inserted text, so a replacement that contained the searched
    // text could not loop forever.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

} // namespace

std::string GameLocalization::MainFileName(std::string_view locale)
{
    return "lang_main_" + std::string(locale) + ".json";
}

std::string GameLocalization::IslandsFileName(std::string_view locale)
{
    return "lang_islands_" + std::string(locale) + ".json";
}

std::string GameLocalization::IslandFileName(int areaId, std::string_view locale)
{
    return "lang_island_" + std::to_string(areaId) + "_" + std::string(locale) + ".json";
}

// The counter must have no other lasting owner, or callbacks would take a destroyed object for a
// living one.
GameLocalization::GameLocalization(LocalizationServices& services)
    : _services(services), _latestSwitch(std::make_shared<std::uint64_t>(0))
{
}

void GameLocalization::Load(const Texts* data)
{
    if (data == nullptr) {
        return;
    }
    for (const auto& [key, text] : *data) {
        _localizePairs.insert_or_assign(key, text);
    }
}

bool GameLocalization::LoadFile(std::string_view fileText)
{
    auto texts = ParseFile(fileText);
    Load(texts ? &*texts : nullptr);
    return texts.has_value();
}

engine::Promise<void> GameLocalization::LoadFile(engine::Promise<std::string> fileText)
{
    std::weak_ptr<std::uint64_t> alive = _latestSwitch;
    return fileText.Then([this, alive](const std::string& text) {
        // Tested before anything uses the captured this, which may dangle by the time the text
        // arrives.
        if (alive.expired()) {
            return;
        }
        // ReadFile throws where ParseFile returns none, and that throw is what rejects the
        // returned promise.
        auto texts = ReadFile(text);
        Load(&texts);
    });
}

std::optional<GameLocalization::Texts> GameLocalization::ParseFile(std::string_view fileText)
{
    // Values that are not text read as none, so they can be left out.
    auto members = engine::json::FromText<std::unordered_map<std::string, std::optional<std::string>>>(fileText);
    if (!members) {
        engine::Log::Write(engine::LogLevel::Error, std::string(Tag) + "A localisation file is not a JSON object");
        return std::nullopt;
    }
    Texts texts;
    texts.reserve(members->size());
    for (auto& [key, text] : *members) {
        if (text) {
            texts.insert_or_assign(key, std::move(*text));
        }
    }
    return texts;
}

std::string GameLocalization::Localize(
    std::optional<std::string_view> key, const std::vector<std::string>& parameters) const
{
    if (!key) {
        engine::Log::Write(engine::LogLevel::Error,
            "Localize key is null\n" + boost::stacktrace::to_string(boost::stacktrace::stacktrace()));
        return "@null";
    }
    if (key->empty()) {
        return "";
    }
    auto found = _localizePairs.find(*key);
    std::string text;
    if (found != _localizePairs.end()) {
        text = found->second;
    } else {
        text = "@" + std::string(*key);
        _services.ReportMissingKey(*key);
    }
    // Line breaks are turned last, so a "<br>" that came in with a parameter becomes a break as
    // well.
    return ReplaceLineBreaks(FillParameters(text, parameters));
}

// Only one digit is read after "@": with parameters "3" and "10", "@1 of @2" gives "3 of 10", "@7"
// vanishes and "@12" gives "32". An "@" before anything but a digit, or at the end of the text,
// stays. Inserted text is not scanned again, so a parameter containing "@2" is not expanded.
std::string GameLocalization::FillParameters(std::string_view text, const std::vector<std::string>& parameters)
{
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '@' || i + 1 >= text.size() || !IsDigit(text[i + 1])) {
            result += text[i];
            continue;
        }
        auto number = static_cast<std::size_t>(text[i + 1] - '0');
        if (number >= 1 && number <= parameters.size()) {
            result += parameters[number - 1];
        }
        // Steps over the digit, whether or not a parameter was found for it.
        ++i;
    }
    return result;
}

std::string GameLocalization::ReplaceLineBreaks(std::string text)
{
    ReplaceAll(text, "<br>", "\n");
    ReplaceAll(text, "\\n", "\n");
    return text;
}

bool GameLocalization::ContainsKey(std::string_view key) const
{
    return _localizePairs.find(key) != _localizePairs.end();
}

int GameLocalization::GetKeysCount(std::string_view prefix) const
{
    if (prefix.empty()) {
        throw std::invalid_argument("GetKeysCount needs a prefix");
    }
    std::string start(prefix);
    if (start.back() != '_') {
        start += '_';
    }
    int count = 0;
    // With tip_1, tip_2 and tip_4 in the table, the prefix "tip" gives 2, since the count ends at
    // the first gap.
    while (ContainsKey(start + std::to_string(count + 1))) {
        ++count;
    }
    return count;
}

std::optional<std::string> GameLocalization::ServedLocale(std::string_view lang)
{
    // This list is asked first, so a language found in both lists is served in "ru".
    if (Offers(GameConsts::RU_LANG_AVAILABLE, lang)) {
        return "ru";
    }
    if (Offers(GameConsts::LANG_AVAILABLE, lang)) {
        return std::string(lang);
    }
    return std::nullopt;
}

bool GameLocalization::TryChangeLocale(std::string_view lang)
{
    if (lang == Locale) {
        return false;
    }
    auto locale = ServedLocale(lang);
    if (!locale) {
        _services.OpenInfoWindow("not_available", "language_is_not_available", Localize("ok"));
        return false;
    }
    auto attempt = ++*_latestSwitch;
    std::weak_ptr<std::uint64_t> latest = _latestSwitch;
    // If a second switch starts while the first loads, the counter goes from 1 to 2 and the first
    // one's test turns false. It is false as well once the object, and with it the counter, is
    // gone.
    auto isLatest = [latest, attempt] {
        auto current = latest.lock();
        return current && *current == attempt;
    };
    LoadLocale(*locale, isLatest).Done(
        [this, isLatest](LoadedLocale loaded) {
            if (isLatest()) {
                FinishSwitch(std::move(loaded));
            }
        },
        [this, isLatest, target = *locale](const std::exception_ptr& error) {
            // A replaced switch that fails ends here silently, without an error in the log.
            if (isLatest()) {
                FailSwitch(target, error);
            }
        });
    return true;
}

engine::Promise<GameLocalization::LoadedLocale> GameLocalization::LoadLocale(
    const std::string& locale, std::function<bool()> isLatest)
{
    // The callbacks capture the services and not this. The services are promised to outlive only
    // the object, so isLatest, which also proves the object alive, is tested before they are used
    // again.
    auto& services = _services;
    return services.LoadMainFile(locale).Then([&services, locale, isLatest](const std::string& mainFile) {
        if (!isLatest()) {
            throw std::runtime_error("replaced by a newer switch");
        }
        return services.LoadIslandAreaLocalization(locale).Then([locale, mainFile](const std::vector<std::string>& mapFiles) {
            // One unreadable file throws here, before the table has been touched, so the old
            // language stays complete.
            LoadedLocale loaded{locale, {ReadFile(mainFile)}};
            for (const auto& file : mapFiles) {
                loaded.Files.push_back(ReadFile(file));
            }
            return loaded;
        });
    });
}

GameLocalization::Texts GameLocalization::ReadFile(std::string_view fileText)
{
    auto texts = ParseFile(fileText);
    if (!texts) {
        throw std::runtime_error("a file is not a localisation file");
    }
    return std::move(*texts);
}

void GameLocalization::FinishSwitch(LoadedLocale loaded)
{
    // The main file comes first, so a map file's text wins where both hold the same key.
    for (const auto& texts : loaded.Files) {
        Load(&texts);
    }
    // Set after the texts and before the calls below, so whatever they or the event's listeners
    // look up is already in the new language. The event comes last, when the locale has been
    // handed over for saving and the screens have been told to close.
    Locale = loaded.Locale;
    _services.SaveLocale(Locale);
    _services.SendLocale();
    _services.CloseAllScreens("GameLocalization");
    _services.ResetNotifications();
    OnChangeLocaleEvent.Invoke();
}

void GameLocalization::FailSwitch(const std::string& locale, const std::exception_ptr& error)
{
    engine::Log::Write(engine::LogLevel::Error,
        std::string(Tag) + "The switch to \"" + locale + "\" failed, the locale stays \"" + Locale
            + "\": " + ErrorText(error));
}
