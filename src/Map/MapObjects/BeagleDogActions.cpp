/*
 * Moves the beagle to a target, plays its single animations and manages its speech bubble. The
 * movement helpers are static and accept a null logic, so both dogs can pass whatever they have.
 * The bubble's state lives in one optional promise: pending from the request until the bubble is
 * closed by a tap, by its timer or by the owner. The panel comes later and is matched against that
 * promise.
 */
#include "Map/MapObjects/BeagleDogActions.h"

#include "Game.h"
#include "IsoEngine/IsoObject.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "Map/MapObjects/Pers/BeagleMoveLogic.h"
#include "Map/ObjectAnimHelper.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <utility>

namespace {

// An empty path counts as no path, so RunTo goes on to its next fallback.
bool BeagleHasSteps(const std::optional<PathFinder::Path>& path) { return path.has_value() && !path->empty(); }

} // namespace

std::vector<MapObject*> BeagleDogActions::ObjectsOf(const MapBase* map)
{
    std::vector<MapObject*> live;
    if (map == nullptr) {
        return live;
    }
    for (MapObject* object : map->MapObjects()) {
        if (!object->Disposed) {
            live.push_back(object);
        }
    }
    return live;
}

engine::Promise<void> BeagleDogActions::RunTo(MapObject& dog, PlayerMoveLogic* logic, const IsoObject& target, int pathToTp)
{
    const IsoCell cell = target.Position();
    std::optional<PathFinder::Path> path;
    if (logic != nullptr) {
        // For a target at (4, 7) the first try is (4, 8), the second (5, 7), and then any point
        // near the target.
        path = logic->FindPath(IsoCell{cell.x, cell.y + 1});
        if (!BeagleHasSteps(path)) {
            path = logic->FindPath(IsoCell{cell.x + 1, cell.y});
        }
        if (!BeagleHasSteps(path)) {
            path = logic->GetPathToNearPoints(target);
        }
    }
    if (BeagleHasSteps(path)) {
        return logic->FastMoveByPath(std::move(path), pathToTp);
    }
    // Reached without logic as well as without a path. With no free cell nearby the dog is put on
    // the target's own cell.
    const std::vector<IsoCell> near = logic != nullptr ? logic->GetNearAvailablePositionsByTarget(target) : std::vector<IsoCell>{};
    dog.SetPosition(near.empty() ? cell : Utils::RandomElement(near), true, true);
    return ObjectAnimHelper::ShowAnim(dog, APPEAR_SECONDS);
}

engine::Promise<void> BeagleDogActions::DigTo(PlayerMoveLogic* logic, IsoCell cell)
{
    if (logic == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    // The turn comes first so that the dig plays facing the cell.
    logic->SetDirection(cell);
    return logic->PlayAnim(BeagleMoveLogic::DIG, false);
}

engine::Promise<void> BeagleDogActions::PlayOnce(PlayerMoveLogic* logic, const std::string& anim)
{
    return logic != nullptr ? logic->PlayAnim(anim, false) : engine::Promise<void>::Resolved();
}

void BeagleDogActions::ShowDialogue(MapObject& dog, const std::string& text, float time)
{
    if (IsBubbleShown()) {
        return;
    }
    // Set before the panel is requested, so a second request made while the first panel is still
    // loading is dropped too.
    _bubblePromise = engine::Promise<void>();
    MapObjectPanels::Instance().SpawnTextPanel(dog).Then(_alive.Wrap([this, text, time](const MapObjectPanels::Panel& bubble) {
        OnBubbleCame(bubble, text, time);
    }));
}

void BeagleDogActions::OnBubbleCame(const MapObjectPanels::Panel& bubble, const std::string& text, float time)
{
    if (!bubble.IsAlive()) {
        return;
    }
    if (!IsBubbleShown()) {
        // The dog closed its bubble while this one was on its way.
        engine::Object::Destroy(bubble.Get());
        return;
    }
    _bubble = bubble;
    if (engine::GameObject* label = bubble->Find("text")) {
        if (auto* textComponent = label->GetComponent<engine::Text>()) {
            textComponent->SetText(Game::Localize(text));
        }
    }
    engine::Button* button = bubble->GetComponent<engine::Button>();
    // The panel may come without a button; one is added so that a tap can close the bubble.
    if (button == nullptr) {
        button = &bubble->AddComponent<engine::Button>();
    }
    _bubbleTap = button->OnClick().Subscribe(_alive.Wrap([this](const engine::Unit&) { DestroyBubble(); }));
    if (auto* rect = bubble->GetComponent<engine::RectTransform>()) {
        rect->SetAnchoredPosition({0.0f, BUBBLE_Y});
    }
    // This copy identifies the bubble the timer belongs to. If a 5 second bubble is tapped away
    // after 2 seconds and another opens at 3, the first timer ends at 5, finds a different id and
    // leaves the new bubble alone.
    const engine::Promise<void> shown = *_bubblePromise;
    Utils::Wait(time).Then(_alive.Wrap([this, shown] {
        // Only the bubble that this wait was started for.
        if (_bubblePromise.has_value() && _bubblePromise->Id() == shown.Id()) {
            DestroyBubble();
        }
    }));
}

// May run while the panel is still on its way: there is nothing to destroy then, and clearing the
// promise is what makes OnBubbleCame discard the late panel.
void BeagleDogActions::DestroyBubble()
{
    _bubbleTap.Dispose();
    if (_bubble.IsAlive()) {
        engine::Object::Destroy(_bubble.Get());
    }
    _bubble = {};
    if (_bubblePromise.has_value() && _bubblePromise->IsPending()) {
        _bubblePromise->Resolve();
    }
    _bubblePromise.reset();
}
