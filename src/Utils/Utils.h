#pragma once
// The game's class-wide helpers: promises and waits on the main loop, digests,
// escaping and encodings, version texts, time conversions, small files, the
// device's language code, and generic operations on lists and maps.

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/Sequence.h"
#include "engine/core/Tween.h"
#include "engine/json/Mapper.h"
#include "engine/scene/AsyncOperation.h"

#include <algorithm>
#include <chrono>
#include <concepts>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <iterator>
#include <optional>
#include <ranges>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <type_traits>
#include <unordered_set>
#include <utility>
#include <vector>

namespace engine {
class Http;
}

class Utils {
public:
    Utils() = delete;

    // A span of time in ticks of 100 nanoseconds.
    using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    // A UTC date and time.
    using DateTime = std::chrono::sys_time<TimeSpan>;

    static constexpr std::string_view CharsToEscape = "!*'()";

    // --- Routine host, waits and streams (main thread only; waits and streams
    // need a current engine::Application)

    // Game.Init registers the host; it must stay alive while registered.
    static void setMainContainer(engine::RoutineRunner* host);
    // Without a host: logs the warning "_mb is null" and does nothing else.
    static void StartRoutine(engine::Routine routine);
    // Resolved once the operation is done, checked now and on every frame; never
    // rejected, even when the operation failed.
    static engine::Promise<void> AsyncOperationToPromise(const engine::AsyncOperation& operation);
    // Whether `thread` is the one Game was created on.
    static bool IsMain(std::thread::id thread);
    // Resolved after that many seconds of scaled time; at once for exactly 0;
    // never without a host (logs "_mb is null").
    static engine::Promise<void> Wait(float seconds);
    // Resolved on the count-th frame after the call; at once for a count below 1.
    static engine::Promise<void> NextFrame(int count = 1);
    static engine::Disposable ForEachFrame(std::function<void()> action);
    static engine::Disposable ForEachTime(float period, std::function<void()> action);
    static engine::Disposable ForEachSecond(std::function<void()> action);
    // Maps a progress p from 0 to 1 into [min, max], clamped.
    static float GetPercent(float p, float min, float max);

    // Settle the promise only while it is pending, so two events racing to settle
    // it settle it once, by the first.
    static void ResolveOnce(engine::Promise<void> promise);
    template <typename T>
    static void RejectOnce(engine::Promise<T> promise, std::exception_ptr error = nullptr)
    {
        if (promise.IsPending()) {
            promise.Reject(std::move(error));
        }
    }

    // Settles one frame after the tween completes (resolved) or is killed
    // (resolved when `alwaysComplete`, else rejected); replaces the tween's
    // completion callback.
    static engine::Promise<void> ToPromise(engine::Tween tween, bool alwaysComplete = true);
    // The same for a sequence, whose completion callback still runs first.
    static engine::Promise<void> ToPromise(engine::Sequence sequence, bool alwaysComplete = false);

    // --- Digest, escaping and encodings

    // MD5 of the text's bytes as 32 lowercase hexadecimal digits.
    static std::string Hash(std::string_view text);
    // Percent-encodes every byte except the unreserved characters of RFC 3986.
    static std::string Escape(std::string_view text);
    // baseUrl + "?" + name=Escape(value) pairs joined with "&", in the parameters' order.
    template <typename Parameters>
    static std::string GetURL(std::string_view baseUrl, const Parameters& parameters);
    static std::string Base64Encode(std::string_view text);
    // Throws std::invalid_argument for text that is not Base64.
    static std::string Base64Decode(std::string_view base64);

    // --- Versions

    // Parts weighted by powers of 1000 from the right ("1.2.3" is 1002003). Throws
    // std::invalid_argument for a part that is not a decimal integer and
    // std::out_of_range for a value beyond 32 bits.
    static int GetIntVersion(std::string_view text);
    // The first three parts as major, minor and patch ("1.2" is 1002000); logs a
    // bad part and returns the sum of the parts before it.
    static int ConvertVersion(std::optional<std::string_view> text);
    // Negative, zero or positive as `left` is older than, equal to or newer than
    // `right`, part by part; missing parts count as 0. Throws as GetIntVersion.
    static int CompareVersions(std::string_view left, std::string_view right);
    // False when the running app (Game::AppVersion) is older than the version,
    // compared part by part ("2.10" is newer than "1.9.5"); a version text that
    // cannot be read that way is compared as ConvertVersion reads it. The last
    // accepted text is remembered.
    static bool CheckValidVersion(std::string_view version);

    // --- Time

    static std::int64_t ConvertToTimeStamp(DateTime dateTime);
    // Throws std::out_of_range beyond the years 1 to 9999.
    static DateTime ConvertToDateTime(std::int64_t seconds);
    static double Divide(TimeSpan t1, TimeSpan t2);
    // Throws std::overflow_error when the result does not fit.
    static TimeSpan Multiply(TimeSpan span, int number);
    // Ticks rounded half to even. Throws std::invalid_argument for NaN and
    // std::overflow_error when the result does not fit.
    static TimeSpan Multiply(TimeSpan span, double factor);
    static float Percent(float percent) { return percent / 100.0f; }
    static float Percent(int percent) { return static_cast<float>(percent) / 100.0f; }
    static float ToPercent(float factor) { return factor * 100.0f; }
    static float ToPercent(int factor) { return static_cast<float>(factor) * 100.0f; }

    // --- Small files in the data folder, written as JSON (any type the JSON
    // mapper reads and writes). A name must be a plain file name: names come from
    // server answers, so one with a folder part, "." or ".." is refused with
    // std::invalid_argument.

    // The persistent data folder; set once at start-up.
    static void SetDataFolder(std::filesystem::path folder);
    // Replaces the file. Throws std::filesystem::filesystem_error when it cannot be written.
    template <typename T>
    static void SaveFile(std::string_view name, const T& object)
    {
        WriteDataFile(name, engine::json::ToText(object));
    }
    // The object stored under the name; T's default when there is no such file.
    // Throws std::runtime_error for a file that cannot be read back as T.
    template <typename T>
    static T ReadFile(std::string_view name)
    {
        auto text = ReadDataFile(name);
        if (!text) {
            return T{};
        }
        auto object = engine::json::FromText<T>(*text);
        if (!object) {
            throw std::runtime_error("[ReadFile] " + std::string(name) + " can't be read back");
        }
        return std::move(*object);
    }
    static bool IsFileExists(std::string_view name);
    // The text at the URL or local path; no text when the download fails. Never rejected.
    static engine::Promise<std::optional<std::string>> GetFileWWW(engine::Http& http, std::string url);

    // --- Records

    // True for no object and for a number, flag, enumeration or plain value equal
    // to its zero; false for anything held in an optional, and for texts,
    // containers and records.
    template <typename T>
    static bool IsDefault(const T& value)
    {
        if constexpr (requires { value == nullptr; } && !std::is_arithmetic_v<T>) {
            return value == nullptr;
        } else if constexpr (requires { value.has_value(); }) {
            return false;
        } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
            return value == T{};
        } else if constexpr (std::ranges::range<T> || engine::json::Record<T>) {
            return false;
        } else if constexpr (std::equality_comparable<T> && std::default_initializable<T>) {
            return value == T{};
        } else {
            return false;
        }
    }

    // Copies every mapped member of the reference that is not the default (see
    // IsDefault) to the target; nothing when either is missing.
    template <engine::json::Record T>
    static void UpdateFields(const T* reference, T* target)
    {
        if (reference == nullptr || target == nullptr) {
            return;
        }
        std::apply(
            [&](const auto&... field) {
                auto copy = [&](const auto& member) {
                    if (!IsDefault(reference->*member.Pointer)) {
                        target->*member.Pointer = reference->*member.Pointer;
                    }
                };
                (copy(field), ...);
            },
            engine::json::Mapping<T>::Fields);
    }

    // Fills the existing target from JSON: members present are set, the others keep their values.
    template <typename T>
    static void Populate(const engine::json::Value& json, T& target)
    {
        engine::json::ReadContext context;
        engine::json::Codec<T>::Read(engine::json::Node(json), target, context);
    }

    // --- Language

    // Two upper-case letters for the engine's system-language number; "EN" outside 0 to 39.
    static std::string To2LetterISOCode(int systemLanguage);
    // The key's text (Game::Localize): the key itself while no texts are loaded.
    static std::string Localize(std::optional<std::string_view> key, const std::vector<std::string>& parameters = {});
    static bool HasLocalize(std::string_view key);
    // The current map's text-rewriting rule, when it has one: set by the map for
    // its lifetime; a rule that gives no text leaves the text as it is.
    static inline std::function<std::optional<std::string>(const std::string&)> MapTextRewriter;
    static std::string RegexString(const std::string& text);
    // The key rewritten for the current map, localised, and the text rewritten again.
    static std::string LocalizeByRegex(const std::string& key);

    // --- Texts (Utils.Text.cpp)

    // Rounded to that many decimals, half to even, with '.' as the point, no
    // grouping and no trailing zeros. Throws std::out_of_range for digits outside 0 to 15.
    static std::string ToString(float number, int digits);
    // A word starts at an upper-case letter after anything but one: "myXMLFile"
    // gives "my" and "XMLFile"; the empty text gives one empty word.
    static std::vector<std::string> SplitCamelCase(std::string_view text);
    static std::string SplitAndJoinCamelCase(std::string_view text, char separator = ' ');

    // --- Lists, maps and sequences

    template <typename T>
    static void AddOnce(std::vector<T>& list, const T& item)
    {
        if (std::find(list.begin(), list.end(), item) == list.end()) {
            list.push_back(item);
        }
    }

    template <typename T>
    static std::vector<T> Clone(const std::vector<T>& list)
    {
        return list;
    }

    template <std::ranges::range Sequence>
    static bool Empty(const Sequence& sequence)
    {
        return std::ranges::begin(sequence) == std::ranges::end(sequence);
    }

    // For anything that may hold no sequence: a pointer, a smart pointer, an optional.
    template <typename MaybeSequence>
    static bool IsNullOrEmpty(const MaybeSequence& sequence)
    {
        return !sequence || Empty(*sequence);
    }

    // The action takes an element, or an element and its index.
    template <std::ranges::range Sequence, typename Action>
    static void ForEach(Sequence&& sequence, Action action)
    {
        int index = 0;
        for (auto&& element : sequence) {
            if constexpr (std::is_invocable_v<Action&, decltype(element), int>) {
                action(element, index++);
            } else {
                action(element);
            }
        }
    }

    template <typename T, typename Predicate>
    static int IndexOf(const std::vector<T>& list, Predicate predicate)
    {
        auto found = std::find_if(list.begin(), list.end(), predicate);
        return found == list.end() ? -1 : static_cast<int>(found - list.begin());
    }

    // The predicate takes one (key, value) entry of the map.
    template <typename Map, typename Predicate>
    static typename Map::mapped_type FirstOrDefaultValue(const Map& map, Predicate predicate)
    {
        auto found = std::find_if(map.begin(), map.end(), predicate);
        return found == map.end() ? typename Map::mapped_type{} : found->second;
    }

    template <typename Map>
    static typename Map::mapped_type GetValue(
        const Map& map, const typename Map::key_type& key, const typename Map::mapped_type& defaultValue)
    {
        auto found = map.find(key);
        return found == map.end() ? defaultValue : found->second;
    }

    // Elements as text (by their own text form, or by `converter`) joined with `separator`.
    template <std::ranges::range Sequence>
    static std::string Join(const Sequence& sequence, std::string_view separator)
    {
        return Join(sequence, separator, [](const auto& element) { return TextOf(element); });
    }

    template <std::ranges::range Sequence, typename Converter>
    static std::string Join(const Sequence& sequence, std::string_view separator, Converter converter)
    {
        std::string text;
        bool first = true;
        for (const auto& element : sequence) {
            if (!first) {
                text += separator;
            }
            first = false;
            text += converter(element);
        }
        return text;
    }

    template <typename T>
    static void MoveUp(std::vector<T>& list, const T& element)
    {
        auto found = std::find(list.begin(), list.end(), element);
        if (found != list.end() && found != list.begin()) {
            std::iter_swap(found, std::prev(found));
        }
    }

    template <typename T>
    static void MoveDown(std::vector<T>& list, const T& element)
    {
        auto found = std::find(list.begin(), list.end(), element);
        if (found != list.end() && std::next(found) != list.end()) {
            std::iter_swap(found, std::next(found));
        }
    }

    template <std::ranges::range Sequence>
    static std::ranges::range_value_t<Sequence> RandomElement(const Sequence& sequence)
    {
        auto count = static_cast<int>(std::ranges::distance(sequence));
        if (count == 0) {
            return {};
        }
        return *std::ranges::next(std::ranges::begin(sequence), RandomIndex(count));
    }

    template <typename T>
    static T RandomElement(std::vector<T>& list, bool remove = false)
    {
        if (list.empty()) {
            return T{};
        }
        auto place = list.begin() + RandomIndex(static_cast<int>(list.size()));
        T element = *place;
        if (remove) {
            list.erase(place);
        }
        return element;
    }

    template <typename T>
    static T Shift(std::vector<T>& list)
    {
        if (list.empty()) {
            return T{};
        }
        T first = std::move(list.front());
        list.erase(list.begin());
        return first;
    }

    template <typename T>
    static T ShiftCycle(std::vector<T>& list)
    {
        if (list.empty()) {
            return T{};
        }
        std::rotate(list.begin(), list.begin() + 1, list.end());
        return list.back();
    }

    template <typename T>
    static void Shuffle(std::vector<T>& list)
    {
        for (auto a = static_cast<int>(list.size()); a >= 2; --a) {
            std::swap(list[static_cast<std::size_t>(RandomIndex(a))], list[static_cast<std::size_t>(a - 1)]);
        }
    }

    template <std::ranges::range Sequence, typename Hash = std::hash<std::ranges::range_value_t<Sequence>>,
        typename Equal = std::equal_to<std::ranges::range_value_t<Sequence>>>
    static std::unordered_set<std::ranges::range_value_t<Sequence>, Hash, Equal> ToHashSet(
        const Sequence& sequence, Hash hash = {}, Equal equal = {})
    {
        std::unordered_set<std::ranges::range_value_t<Sequence>, Hash, Equal> set(0, hash, equal);
        set.insert(std::ranges::begin(sequence), std::ranges::end(sequence));
        return set;
    }

    template <typename Object, typename Function>
    static decltype(auto) Safe(Object&& object, Function function)
    {
        return function(std::forward<Object>(object));
    }

    template <typename Pointer>
    static bool NotNull(const Pointer& object)
    {
        return object != nullptr;
    }

    template <typename Pointer>
    static bool IsNull(const Pointer& object)
    {
        return object == nullptr;
    }

private:
    static inline engine::RoutineRunner* _mb = nullptr;
    static inline std::optional<std::filesystem::path> _dataFolder;

    static std::filesystem::path DataFile(std::string_view name);
    static void WriteDataFile(std::string_view name, const std::string& text);
    // None (and a warning) when there is no such file.
    static std::optional<std::string> ReadDataFile(std::string_view name);

    // Uniform in [0, count).
    static int RandomIndex(int count);

    template <typename T>
    static std::string TextOf(const T& value)
    {
        if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return std::string(std::string_view(value));
        } else {
            std::ostringstream text;
            text << value;
            return text.str();
        }
    }
};

template <typename Parameters>
std::string Utils::GetURL(std::string_view baseUrl, const Parameters& parameters)
{
    std::string url(baseUrl);
    url += '?';
    bool first = true;
    for (const auto& [name, value] : parameters) {
        if (!first) {
            url += '&';
        }
        first = false;
        url += name;
        url += '=';
        url += Escape(value);
    }
    return url;
}
