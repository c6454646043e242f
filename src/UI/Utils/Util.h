#pragma once
// Scene-tree walks and searches, null-safe show and hide, and the pointer tests
// that decide whether a touch belongs to the UI or to the map. The raycast
// tests share one result list, valid until the next raycast (main thread only).

#include "Utils/Utils.h"

#include "engine/core/Vector.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RaycastResult.h"

#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class IPointerInput;

namespace engine {
class Camera;
class ScrollRect;
} // namespace engine

class Util {
public:
    Util() = delete;

    // The kind of device the game runs on, as the pointer test needs it.
    enum class DeviceType { Unknown, Handheld, Console, Desktop };
    static inline DeviceType CurrentDeviceType = DeviceType::Desktop;
    // UI elements on this layer never block the map's controls.
    static constexpr int NON_BLOCKING_LAYER = 8;

    template <typename T>
    static bool Has(const std::vector<T>& target, const T& element)
    {
        for (const T& item : target) {
            if ((item <=> element) == 0) {
                return true;
            }
        }
        return false;
    }
    static bool IsNullOrEmpty(const std::optional<std::string_view>& s) { return !s || s->empty(); }

    // Direct children whose names match, each with every match in its name.
    static std::vector<std::pair<engine::GameObject*, std::vector<std::string>>> FindInChildrenByName(
        const engine::GameObject& t, const std::regex& regularEx);
    // Breadth-first: the first node under which the name (or slash path) is found.
    static engine::GameObject* FindInChildrenRecursively(engine::GameObject* t, std::string_view name);
    // The node and its descendants, parent first, whose (changed) name matches.
    static std::vector<std::pair<engine::GameObject*, std::string>> FindAllInChildrenRecursivelyByRegEx(
        engine::GameObject* t, const std::regex& regularEx,
        const std::function<std::optional<std::string>(const std::string&)>& nameChanger = nullptr);

    // The first T on the node or its ancestors, inactive ones included.
    template <typename T>
    static T* GetComponentInParents(const engine::GameObject* start)
    {
        for (const engine::GameObject* node = start; node != nullptr; node = node->Parent()) {
            if (T* found = node->GetComponent<T>()) {
                return found;
            }
        }
        return nullptr;
    }
    template <typename T>
    static T* GetOrAddComponent(engine::GameObject* object)
    {
        if (object == nullptr) {
            return nullptr;
        }
        T* found = object->GetComponent<T>();
        return found != nullptr ? found : &object->AddComponent<T>();
    }
    static std::vector<engine::GameObject*> GetChildren(const engine::GameObject& node) { return node.Children(); }
    static void ForeachChildrenRecursively(engine::GameObject* t, const std::function<void(engine::GameObject&)>& action);
    static void ForeachParentRecursively(const engine::GameObject& t, const std::function<void(engine::GameObject&)>& action);
    static void ForeachChild(const engine::GameObject& t, const std::function<void(engine::GameObject&)>& a);
    // The children go at the end of the frame.
    static engine::GameObject& DestroyAllChildren(engine::GameObject& target);
    static void SetActive(engine::Component* m, bool active);
    // Removes editor-only objects; at run time there are none.
    static void EditorDestroy(engine::GameObject*) {}
    static Utils::TimeSpan SecondsToTimeSpan(std::int64_t seconds) { return std::chrono::seconds(seconds); }

    // Pairs the lists by index; with `invokeIfNone` unmatched elements of either
    // list are paired with a default, else only the common prefix is visited.
    template <typename T, typename V>
    static void Pairwise(const std::vector<T>& listT, const std::vector<V>& listV,
        const std::function<void(const T&, const V&)>& action, bool invokeIfNone = true)
    {
        std::size_t i = 0;
        for (; i < listT.size() && (invokeIfNone || i < listV.size()); ++i) {
            if (action) {
                action(listT[i], i < listV.size() ? listV[i] : V{});
            }
        }
        if (!invokeIfNone) {
            return;
        }
        for (; i < listV.size(); ++i) {
            if (action) {
                action(T{}, listV[i]);
            }
        }
    }

    static bool CheckIfUIBlocksControls();
    static bool CheckIfUIBlocksControlsIgnoreNonBlocking() { return IsPointerOverUIObject(true); }
    // Needs a current event system; results on the non-blocking layer count
    // only without `ignoreNonBlocking`.
    static bool IsPointerOverUIObject(bool ignoreNonBlocking = false);
    static const std::vector<engine::RaycastResult>& RaycastAllAtMousePos();
    static engine::Vector3 MousePosition(const engine::Camera& camera);
    // The pointer in the UI's screen space (origin bottom-left, y up).
    static engine::Vector2 PointerScreenPosition();
    static void SetPlatformSetting(engine::ScrollRect& scrollRect, bool needElastic = true);

    // Where the pointer is read; the engine-fed shared state unless a test sets one.
    static const IPointerInput& Input();
    static void SetInput(const IPointerInput* input) { _input = input; }

private:
    static inline const IPointerInput* _input = nullptr;
    static inline std::vector<engine::RaycastResult> raycastResults;
};
