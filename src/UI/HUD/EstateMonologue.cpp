/*
 * Queues speech lines and plays them one at a time in a bubble that tracks a map character. Of
 * hands a line to the single live instance, Init appends it, and StartNext shows the front one; a
 * timer tween then removes that line and calls StartNext again until the queue is empty and the
 * bubble shrinks away. Positions are compared in the monologue's own local space: LateUpdate
 * brings the speaker's point there, picks the nearest corner and moves the window so that this
 * corner meets the point.
 */
#include "UI/HUD/EstateMonologue.h"

#include "Game.h"
#include "GameLogger.h"
#include "Map/Editor/EditorController.h"
#include "Map/MapBase.h"
#include "Map/MapLoader.h"
#include "Map/MapObject.h"
#include "UI/HUD/HUD.h"
#include "UI/HUD/HudContent.h"
#include "Utils/Utils.h"

#include "engine/scene/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace {

engine::Vector2 MonologueFlat(engine::Vector3 point) { return {point.x, point.y}; }

// The template's parts by name: the window, its label and its corner anchors (the window's other children).
void BindMonologueParts(EstateMonologue& monologue)
{
    engine::GameObject* window = monologue.GetGameObject().Find("monologueWindow");
    if (window == nullptr) {
        return;
    }
    monologue.monologueWindow = &engine::RectTransform::Ensure(*window);
    for (engine::GameObject* child : window->Children()) {
        if (child->Name() == "Text") {
            monologue.Text = child->GetComponent<engine::Text>();
        } else {
            // Any child not named "Text" becomes a corner candidate, so a plain decoration added
            // to the window would be hidden here and could be picked as a pointer. All start
            // hidden; SwitchCorner turns one on.
            monologue.Corners.emplace_back(child);
            child->SetActive(false);
        }
    }
}

} // namespace

void EstateMonologue::Of(MapObject* target, const std::string& message, float showDuration)
{
    if (EstateMonologue* monologue = Instance()) {
        monologue->Init(target, message, showDuration);
    }
}

EstateMonologue* EstateMonologue::Instance()
{
    if (current.IsAlive()) {
        return current.Get();
    }
    ::HUD* hud = Game::HUD.Get();
    HudContent* content = hud != nullptr ? hud->Content.Get() : nullptr;
    if (content == nullptr || !content->EstateMonologue) {
        GameLogger::error("[EstateMonologue] No monologue template in the HUD content");
        return nullptr;
    }
    engine::GameObject& made = content->EstateMonologue->Instantiate(&content->GetGameObject());
    // The estate editor hides the bubble while the player edits; one made meanwhile starts hidden too.
    const MapBase* map = Game::Map();
    made.SetActive(map == nullptr || map->Editor == nullptr || !map->Editor->IsWorking());
    auto* monologue = made.GetComponent<EstateMonologue>();
    if (monologue == nullptr) {
        monologue = &made.AddComponent<EstateMonologue>();
    }
    // Parts already set on the template are kept; the lookup by name runs only when the window is
    // unset.
    if (!monologue->monologueWindow) {
        BindMonologueParts(*monologue);
    }
    current = monologue;
    return monologue;
}

void EstateMonologue::Init(MapObject* target, const std::string& message, float showDuration)
{
    // The line being shown stays at the front of the queue, so the limit of 10 is one on screen
    // and nine waiting. An overflowing line is logged and dropped.
    if (Queue.size() >= QUEUE_MAX_COUNT) {
        GameLogger::error(QUEUE_FULL_ERROR);
        return;
    }
    Queue.push_back({target, message, showDuration});
    // A size of 1 after the push means nothing was playing. With more, the running timer reaches
    // this line by itself.
    if (Queue.size() == 1) {
        StartNext();
    }
}

void EstateMonologue::StartNext()
{
    if (Queue.empty()) {
        Hide(false);
        return;
    }
    const ItemModel& line = Queue.front();
    GetGameObject().SetAsFirstSibling();
    if (monologueWindow) {
        monologueWindow->SetAnchoredPosition({0.0f, 0.0f});
    }
    Target = line.target;
    if (Text) {
        Text->SetText(Utils::Localize(line.message));
    }
    Show();
    // The line's time runs as a tween linked to the monologue, so its end does nothing once it is gone.
    float elapsed = 0.0f;
    // Only the duration matters: the getter stays at 0 and the setter does nothing, so the tween
    // is a plain delay.
    _lineTimer.Kill();
    _lineTimer = engine::Tween::To([elapsed] { return elapsed; }, [](float) {}, 1.0f, line.showDuration)
                     .SetLink(LifeToken())
                     .OnComplete([this] {
                         // The finished line leaves the queue here and not when it starts, which
                         // keeps Init from starting a second line over it. The queue can already
                         // be empty, since OnMapChange clears it.
                         if (!Queue.empty()) {
                             Queue.pop_front();
                         }
                         StartNext();
                     });
}

void EstateMonologue::Show()
{
    if (!monologueWindow) {
        return;
    }
    // Full scale is needed while the corners are measured: at scale 0 they would all collapse onto
    // one point and GetCorner could not tell them apart. The corner is chosen before the position
    // because GetCornerPosition uses the current corner's offset. Only then does the window shrink
    // to 0 and grow.
    monologueWindow->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    SwitchCorner(GetCorner());
    monologueWindow->SetAnchoredPosition(GetCornerPosition(TargetPosition()));
    monologueWindow->GetTransform().SetLocalScale({0.0f, 0.0f, 1.0f});
    ScaleTo(1.0f, fadeDuration, true);
}

void EstateMonologue::Hide(bool force)
{
    if (monologueWindow) {
        ScaleTo(0.0f, force ? 0.0f : fadeDuration, false);
    }
}

// The active flag changes when the tween completes, not when it starts: a first bubble begins to
// follow its speaker once fully grown, and a hiding one follows until it is gone. Killing the
// previous tween keeps a show and a hide from driving the scale together. Callers check that the
// window exists.
void EstateMonologue::ScaleTo(float scale, float duration, bool activeAtEnd)
{
    _scaleTween.Kill();
    engine::Transform& window = monologueWindow->GetTransform();
    _scaleTween = engine::Tween::To([&window] { return window.LocalScale(); },
        [&window](engine::Vector3 value) { window.SetLocalScale(value); }, engine::Vector3(scale, scale, 1.0f), duration)
                      .SetLink(LifeToken())
                      .OnComplete([this, activeAtEnd] { _isActive = activeAtEnd; });
}

engine::Vector2 EstateMonologue::LocalPointOf(const engine::GameObject& object) const
{
    return MonologueFlat(GetGameObject().GetTransform().InverseTransformPoint(object.GetTransform().Position()));
}

// Once the speaker is gone the last known point is returned, so the bubble keeps its place for the
// rest of the line. The point also carries over to a following line whose speaker is already gone.
engine::Vector2 EstateMonologue::TargetPosition()
{
    if (Target.IsAlive()) {
        engine::Vector3 mouth = Target->GetGameObject().GetTransform().Position();
        mouth.y += TARGET_RAISE;
        LastTargetPosition = LocalPointOfMapPoint(mouth);
    }
    return LastTargetPosition;
}

// The speaker stands on the map and the bubble on the HUD: the map's camera
// takes the speaker's point to the screen, and the HUD's canvas from there.
engine::Vector2 EstateMonologue::LocalPointOfMapPoint(engine::Vector3 world) const
{
    const engine::Camera* map = engine::Camera::Main();
    const auto* own = GetGameObject().GetComponent<engine::RectTransform>();
    if (map == nullptr || own == nullptr) {
        // Without a main camera or an own rectangle, the world point is converted directly, as if
        // map and HUD shared one space.
        return MonologueFlat(GetGameObject().GetTransform().InverseTransformPoint(world));
    }
    const auto* canvas = GetComponentInParent<engine::Canvas>();
    return own->ScreenPointToLocalPoint(map->WorldToScreenPoint(world).XY(), canvas != nullptr ? canvas->EventCamera() : nullptr);
}

// Returns the living corner closest to the speaker, the earlier one on a tie, or null when none is
// left.
engine::GameObject* EstateMonologue::GetCorner()
{
    const engine::Vector2 target = TargetPosition();
    engine::GameObject* nearest = nullptr;
    float nearestDistance = 0.0f;
    for (const engine::Handle<engine::GameObject>& corner : Corners) {
        if (!corner.IsAlive()) {
            continue;
        }
        const float distance = engine::Vector2::Distance(LocalPointOf(*corner), target);
        if (nearest == nullptr || distance < nearestDistance) {
            nearest = corner.Get();
            nearestDistance = distance;
        }
    }
    return nearest;
}

void EstateMonologue::SwitchCorner(engine::GameObject* corner)
{
    // A null corner keeps the present pointer instead of hiding them all.
    if (corner == nullptr || corner == currentCorner.Get()) {
        return;
    }
    currentCorner = corner;
    for (const engine::Handle<engine::GameObject>& each : Corners) {
        if (each.IsAlive()) {
            each->SetActive(each.Get() == corner);
        }
    }
}

engine::Vector2 EstateMonologue::GetCornerPosition(engine::Vector2 targetPos) const
{
    const auto* own = GetGameObject().GetComponent<engine::RectTransform>();
    const engine::Vector2 r = own != nullptr ? own->Size() : engine::Vector2();
    const engine::Vector2 w = monologueWindow ? monologueWindow->Size() : engine::Vector2();
    const engine::Vector2 c = currentCorner ? MonologueFlat(currentCorner->GetTransform().LocalPosition()) : engine::Vector2();
    const auto limit = [this](float value, float rSize, float wSize) {
        // The lower bound goes first, so a bubble wider than the room keeps to its upper side.
        return std::min(std::max(value, wSize / 2 - rSize / 2 + padding), rSize / 2 - wSize / 2 - padding);
    };
    // Subtracting the corner's offset puts the corner, not the window's centre, on the target.
    // With a room 1000 wide, a window of 300 and padding 50, x is held within -300 to 300: a
    // target at 400 with a corner at -100 asks for 500 and gets 300.
    return {limit(targetPos.x - c.x, r.x, w.x), limit(targetPos.y - c.y, r.y, w.y)};
}

void EstateMonologue::CheckCorner()
{
    engine::GameObject* corner = GetCorner();
    if (corner == nullptr || corner == currentCorner.Get()) {
        return;
    }
    SwitchCorner(corner);
    // A corner change would make the window jump, so a tween glides it over. An inactive monologue
    // skips the glide, and LateUpdate places it directly.
    moveTween.Kill();
    if (!GetGameObject().ActiveInHierarchy()) {
        return;
    }
    float progress = 0.0f;
    moveTween = engine::Tween::To([progress] { return progress; },
        [this](float value) {
            // Each step starts from where the window is now and aims at a freshly computed goal,
            // so a walking speaker is still met. The steps compound: from 0 towards 100, progress
            // 0.5 gives 50 and a next 0.6 gives 80; progress 1 lands exactly. moveSpeed is the
            // duration, so a larger value is slower.
            const engine::Vector2 from = monologueWindow->AnchoredPosition();
            monologueWindow->SetAnchoredPosition(
                engine::Vector2::Lerp(from, GetCornerPosition(TargetPosition()), std::clamp(value, 0.0f, 1.0f)));
        },
        1.0f, moveSpeed)
                    .SetLink(LifeToken())
                    .OnComplete([this] { moveTween = {}; });
}

void EstateMonologue::Awake()
{
    if (Game::MapLoader != nullptr) {
        _mapChangeSub = Game::MapLoader->MapChangeEvent.Subscribe([this](const UserMap*) { OnMapChange(); });
    }
}

void EstateMonologue::LateUpdate()
{
    if (!_isActive || !Target.IsAlive() || !monologueWindow) {
        return;
    }
    CheckCorner();
    // While the glide runs it owns the position; writing it here too would snap the window to the
    // goal.
    if (!IsMoving()) {
        monologueWindow->SetAnchoredPosition(GetCornerPosition(TargetPosition()));
    }
}

void EstateMonologue::OnMapChange()
{
    Queue.clear();
    Hide(true);
    // The shared handle is released before the destruction, so the next call to Instance makes a
    // new bubble instead of returning this one.
    if (current.Get() == this) {
        current = {};
    }
    _mapChangeSub.Dispose();
    engine::Object::Destroy(&GetGameObject());
}

void EstateMonologue::OnDestroy()
{
    _mapChangeSub.Dispose();
    moveTween.Kill();
    _scaleTween.Kill();
    _lineTimer.Kill();
    // Cleared only if it still points here, since a newer monologue may have taken its place.
    if (current.Get() == this) {
        current = {};
    }
}
