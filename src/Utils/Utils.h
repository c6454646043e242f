#pragma once
// The game's class-wide helpers: promises and waits on the main loop, digests,
// escaping and encodings, version texts, time conversions, small files, the
// device's language code, and generic operations on lists and maps.

#include "IsoEngine/TileBase.h"
#include "Utils/MethodAction.h"

#include "engine/core/Color.h"
#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/Sequence.h"
#include "engine/core/Tween.h"
#include "engine/json/Mapper.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <chrono>
#include <concepts>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <iterator>
#include <map>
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

// Used by the scene and UI operations.
namespace engine {
class Animator;
class Button;
class CanvasGroup;
class RectTransform;
class ScrollRect;
} // namespace engine
class FloatingText;
class IsoObject;
struct ItemCount;
struct SubjectCount;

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
    // Calls `action` once, after that many seconds of scaled time (on the next
    // frame for a time that is not positive), unless disposed first.
    static engine::Disposable TimerOnce(float seconds, std::function<void()> action);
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

    // --- Item and subject counts (Utils.Counts.cpp)

    // Adds each count into the list: into the first entry of the same item
    // (ItemCount::IsSameItem), else as a clone at the end. No counts add nothing.
    static void MergeWith(std::vector<ItemCount>& list, const std::optional<std::vector<ItemCount>>& counts);
    static void MergeWith(std::vector<ItemCount>& list, const ItemCount& count);
    // The same keyed by the subject: the same item id and entity id.
    static void MergeWith(std::vector<SubjectCount>& list, const std::vector<SubjectCount>& counts);
    static void MergeWith(std::vector<SubjectCount>& list, const SubjectCount& count);
    // Position by position the same item and count; false without a second list.
    static bool IsEqualContent(const std::vector<ItemCount>& list, const std::optional<std::vector<ItemCount>>& other);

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
    // As the platform's string split: n separators give n + 1 parts, empty ones kept.
    static std::vector<std::string_view> Split(std::string_view text, char separator);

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

    // --- Scene and UI (Utils.Scene.cpp; main thread only; the timed ones need
    // a current engine::Application)

    // The registered routine host; null without one.
    static engine::RoutineRunner* MainContainer() { return _mb; }

    static constexpr float MIN_DROP_LAY_TIME = 0.1f;
    static constexpr float MAX_DROP_LAY_TIME = 0.2f;

    // Floating texts made from the HUD's template; none without a HUD. A text
    // of none shows the localised "second_tap_to_continue".
    static FloatingText* ShowFloatingText(engine::Transform& transform, std::optional<std::string> text);
    static FloatingText* ShowFloatingText(
        engine::Transform& transform, std::optional<std::string> text, engine::Vector3 worldPosition);
    // Under the HUD's top layer, at the transform's world position + offset.
    static FloatingText* ShowFloatingFromPosText(
        engine::Transform& transform, std::optional<std::string> text, engine::Vector3 offset);
    // Under the HUD's top layer, at the transform's local position + offset.
    static FloatingText* ShowFloatingFromPosLocalText(
        engine::Transform& transform, std::optional<std::string> text, engine::Vector3 offset);

    // The normal look when `value`, else the grey one; nothing for no object.
    static void SetEnabled(engine::GameObject* object, bool value, bool alpha = true);
    // Every UI image of the object and its active descendants loses its grey material.
    static void SetEnabled(engine::GameObject* object);
    // Every UI image of the object and its active descendants gets the grey
    // material of the base templates: the alpha one when asked, else the one
    // the settings record picks.
    static void SetDisabled(engine::GameObject* object, bool alpha = true);
    // The interactable flag, and the look without alpha.
    static void SetEnabled(engine::Button& button, bool enabled);

    // The first click floats `text` over the button (when `needText`) and opens
    // a one-second window of real time; a click inside it runs the callback.
    static void SetOnDoubleClick(engine::Button& button, std::function<void()> callback,
        std::optional<std::string> text = std::nullopt, bool needText = true, bool needRemoveListeners = true);
    // Runs `second` when the previous call named the same action less than
    // `invokeDeltaTime` seconds of real time ago, else `first` (when given).
    static void InvokeOnDouble(
        const MethodAction& second, std::function<void()> first = nullptr, float invokeDeltaTime = 2.0f);

    // Fades the object in (activating it first) or out (deactivating it after)
    // through its canvas group, made when missing unless `createCanvas` is false
    // (then nothing changes). Resolved at once when the object's own active flag
    // is already `active`; never rejected.
    static engine::Promise<void> FadeAndDisable(
        engine::GameObject& object, bool active, float duration = 0.5f, bool createCanvas = true);
    template <typename T>
        requires std::is_base_of_v<engine::Component, T>
    static engine::Promise<void> FadeAndDisable(T& component, bool active, float duration = 0.5f, bool createCanvas = true)
    {
        return FadeAndDisable(component.GetGameObject(), active, duration, createCanvas);
    }
    // The fade of the element's canvas group (made when missing), from
    // `startAlpha` when given.
    static engine::Tween DOFade(
        engine::RectTransform& rect, float endAlpha, float duration, std::optional<float> startAlpha = std::nullopt);
    static void SetAlpha(engine::RectTransform& rect, float alpha);
    static void SetAlpha(engine::GameObject& object, float alpha);
    // Endless pulses between `min` and `max`, `time` seconds each way; the
    // caller kills the sequence.
    static engine::Sequence StartScaleAnimation(
        engine::Transform& transform, float min = 0.9f, float max = 1.0f, float time = 0.5f);
    static engine::Sequence StartFadeAnimation(
        engine::CanvasGroup& group, float min = 0.5f, float max = 1.0f, float time = 0.5f);
    // The flight of a reward from `from` to `to` (local points), with a first
    // hop when `needUp` and random timings when `needRandTime`.
    static engine::Sequence DropTransform(engine::Transform& item, engine::Vector3 from, engine::Vector3 to,
        bool needUp = true, bool needRandTime = true, std::function<void()> onComplete = nullptr);
    static engine::Vector3 Bezier2(engine::Vector3 start, engine::Vector3 control, engine::Vector3 end, float t);
    // The main camera's world point under the mouse; the zero point while the
    // mouse is off the screen.
    static engine::Vector3 GetMouseWorldPoint();
    // Plays the state and resolves once the animator has left it; resolved at
    // once when the animator has no parameter of that name.
    static engine::Promise<void> PlayAnimation(engine::Animator& animator, const std::string& name);

    static void ForceRebuildLayoutOnNextFrame(engine::RectTransform& rect);
    // Scrolls so that the item's centre is at the viewport's centre.
    static void CenterToItem(engine::RectTransform& item, engine::ScrollRect& scrollView);
    // The world position of the rectangle's centre.
    static engine::Vector3 GetWidgetWorldPoint(const engine::RectTransform& rect);
    static engine::Vector3 GetWorldPointInWidget(const engine::RectTransform& rect, engine::Vector3 worldPoint);
    static engine::Vector2 WithoutY2(engine::Vector3 vector) { return {vector.x, vector.z}; }
    // An opaque colour from 0xRRGGBB.
    static engine::Color GetColorFromRGB(int rgb);

    // Detaches and destroys every child.
    static void RemoveAllChilds(engine::GameObject& object);
    static void RemoveAllChilds(engine::Transform& transform);
    // Name to object for the object and its descendants whose names begin
    // with `prefix` (all for an empty one), added to `map`. Throws
    // std::invalid_argument when two of them share a name.
    static std::map<std::string, engine::GameObject*> GetAllObjectsInTransform(engine::GameObject& object,
        std::string_view prefix = "_", std::map<std::string, engine::GameObject*> map = {});
    // The first T in the object or its children, inactive ones included, on an
    // object of that name; null when there is none.
    template <typename T>
    static T* GetChildComponentByName(const engine::GameObject& object, std::string_view name)
    {
        for (T* component : object.GetComponentsInChildren<T>(true)) {
            if (component->GetGameObject().Name() == name) {
                return component;
            }
        }
        return nullptr;
    }
    // Tiles' names, kept once read until ClearTilesCache.
    static const std::string& Name(const Tile& tile);
    static bool IsTilesEquals(const Tile& first, const Tile& second);
    static void ClearTilesCache() { cachedNames.clear(); }

    // Sounds placed at a map object, through the positional sound pool.
    static void PlaySound(const IsoObject& mapObject, const std::string& soundClass);
    // Plays until `loopPromise` settles.
    static void PlaySoundLoop(const IsoObject& mapObject, const std::string& soundClass, engine::Promise<void> loopPromise);

private:
    static inline engine::RoutineRunner* _mb = nullptr;
    static inline std::map<Tile, std::string> cachedNames;
    static inline std::optional<MethodAction> _lastDoubleAction;
    static inline double _lastDoubleActionTime = 0;

    // Uniform in [from, to).
    static float RandomRange(float from, float to);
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
