/*
 * Walks the scene tree up, down and breadth-first, and works out whether the pointer is over the
 * UI. The searches return bare node pointers, and the recursive regex search is a callback on the
 * recursive walk. The pointer tests form a chain: Input supplies the raw position,
 * PointerScreenPosition flips it, RaycastAllAtMousePos refills the one shared result list and
 * IsPointerOverUIObject reads that list.
 */
#include "UI/Utils/Util.h"

#include "Utils/Gestures/PointerInputState.h"

#include "engine/core/Screen.h"
#include "engine/scene/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollRect.h"

#include <deque>

// The iterator yields matches that do not overlap, from left to right: the pattern [0-9]+ on
// "slot12_3" gives "12" and "3". A child without a match is left out.
std::vector<std::pair<engine::GameObject*, std::vector<std::string>>> Util::FindInChildrenByName(
    const engine::GameObject& t, const std::regex& regularEx)
{
    std::vector<std::pair<engine::GameObject*, std::vector<std::string>>> found;
    for (engine::GameObject* child : t.Children()) {
        const std::string& name = child->Name();
        std::vector<std::string> matches;
        for (auto it = std::sregex_iterator(name.begin(), name.end(), regularEx); it != std::sregex_iterator(); ++it) {
            matches.push_back(it->str());
        }
        if (!matches.empty()) {
            found.emplace_back(child, std::move(matches));
        }
    }
    return found;
}

engine::GameObject* Util::FindInChildrenRecursively(engine::GameObject* t, std::string_view name)
{
    // A null `t` is queued like a node and dropped by the test in the loop, so the result is then
    // null.
    std::deque<engine::GameObject*> queue{t};
    while (!queue.empty()) {
        engine::GameObject* node = queue.front();
        queue.pop_front();
        if (node == nullptr) {
            continue;
        }
        if (engine::GameObject* found = node->Find(name)) {
            return found;
        }
        // Children go to the back of the queue, so every node of one depth is searched under
        // before the next depth starts.
        for (engine::GameObject* child : node->Children()) {
            queue.push_back(child);
        }
    }
    return nullptr;
}

std::vector<std::pair<engine::GameObject*, std::string>> Util::FindAllInChildrenRecursivelyByRegEx(
    engine::GameObject* t, const std::regex& regularEx,
    const std::function<std::optional<std::string>(const std::string&)>& nameChanger)
{
    std::vector<std::pair<engine::GameObject*, std::string>> found;
    ForeachChildrenRecursively(t, [&](engine::GameObject& node) {
        // A changer that returns nullopt keeps the node's own name, while an empty string counts
        // as a changed name. The text returned comes from the changed name and is its first match
        // only.
        std::optional<std::string> changed = nameChanger ? nameChanger(node.Name()) : std::nullopt;
        const std::string& name = changed ? *changed : node.Name();
        std::smatch match;
        if (std::regex_search(name, match, regularEx)) {
            found.emplace_back(&node, match.str());
        }
    });
    return found;
}

void Util::ForeachChildrenRecursively(engine::GameObject* t, const std::function<void(engine::GameObject&)>& action)
{
    if (t == nullptr) {
        return;
    }
    // The action runs before the children are read, so children it adds under this node are walked
    // too.
    action(*t);
    for (engine::GameObject* child : t->Children()) {
        ForeachChildrenRecursively(child, action);
    }
}

void Util::ForeachParentRecursively(const engine::GameObject& t, const std::function<void(engine::GameObject&)>& action)
{
    // The walk starts at the parent, so `t` itself is not visited. Each next parent is read after
    // the action has run.
    for (engine::GameObject* node = t.Parent(); node != nullptr; node = node->Parent()) {
        action(*node);
    }
}

void Util::ForeachChild(const engine::GameObject& t, const std::function<void(engine::GameObject&)>& a)
{
    for (engine::GameObject* child : t.Children()) {
        a(*child);
    }
}

engine::GameObject& Util::DestroyAllChildren(engine::GameObject& target)
{
    // Destruction is deferred, so code that fills the target again in the same frame still meets
    // the old children.
    for (engine::GameObject* child : target.Children()) {
        engine::Object::Destroy(child);
    }
    return target;
}

void Util::SetActive(engine::Component* m, bool active)
{
    if (m != nullptr) {
        // This switches the whole object that holds the component, not the component alone.
        m->GetGameObject().SetActive(active);
    }
}

bool Util::CheckIfUIBlocksControls()
{
    engine::EventSystem* events = engine::EventSystem::Current();
    if (events == nullptr) {
        return false;
    }
    switch (CurrentDeviceType) {
    // The touch count is tested first, so no raycast is made while nothing touches the screen.
    case DeviceType::Handheld: return Input().TouchCount() > 0 && IsPointerOverUIObject(false);
    case DeviceType::Desktop: return events->IsPointerOverUI(PointerScreenPosition());
    default: return false;
    }
}

bool Util::IsPointerOverUIObject(bool ignoreNonBlocking)
{
    const auto& results = RaycastAllAtMousePos();
    if (!ignoreNonBlocking) {
        return !results.empty();
    }
    for (const engine::RaycastResult& result : results) {
        // One hit on another layer is enough: hits on layers 8 and 5 give true, a hit on layer 8
        // alone gives false.
        if (result.GameObject() != nullptr && result.GameObject()->Layer() != NON_BLOCKING_LAYER) {
            return true;
        }
    }
    return false;
}

const std::vector<engine::RaycastResult>& Util::RaycastAllAtMousePos()
{
    // Clearing comes before the event system test, so without an event system callers get an empty
    // list and not the hits of an earlier call.
    raycastResults.clear();
    if (engine::EventSystem* events = engine::EventSystem::Current()) {
        events->RaycastAll(PointerScreenPosition(), raycastResults);
    }
    return raycastResults;
}

engine::Vector3 Util::MousePosition(const engine::Camera& camera)
{
    engine::Vector2 screen = PointerScreenPosition();
    return camera.ScreenToWorldPoint({screen.x, screen.y, 0});
}

engine::Vector2 Util::PointerScreenPosition()
{
    // The input counts y downwards from the top, the UI upwards from the bottom.
    engine::Vector2 position = Input().MousePosition();
    // On a screen 1080 high, an input y of 100 becomes 980.
    return {position.x, static_cast<float>(engine::Screen::Height()) - position.y};
}

void Util::SetPlatformSetting(engine::ScrollRect& scrollRect, bool needElastic)
{
    scrollRect.SetInertia(true);
    // Without `needElastic` the movement type stays as it was set before.
    if (needElastic) {
        scrollRect.SetMovementType(engine::ScrollRect::MovementType::Elastic);
    }
}

const IPointerInput& Util::Input()
{
    // The pointer is borrowed, so an input that is set must outlive its use; setting null brings
    // back the shared state.
    return _input != nullptr ? *_input : PointerInputState::Shared();
}
