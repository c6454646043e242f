/*
 * Shows a guest's current task as a small bubble that a tap swaps for a big one, and floats
 * emotion icons over the guest. The guest's script plays while the bubble is small and stops while
 * it is big. A tap sends an event heard by the components of other guests, which then close their
 * big bubbles. Panels arrive asynchronously: a spawning flag per size keeps to one request at a
 * time, and a generation counter per size, raised on removal, tells a late panel that it is no
 * longer wanted.
 */
#include "Map/Components/MapObjectPartyGuestBubbleComponent.h"

#include "Core/AssetsManager/AssetsManager.h"
#include "Events/EventController.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/MapBase.h"
#include "Map/MapObjects/MapObjectPartyGuest.h"
#include "UI/Floating/Party/GuestBubbleBig.h"
#include "UI/Floating/Party/GuestBubbleSmall.h"
#include "User/Offers/Party/PartyGuest.h"
#include "User/Offers/UserStoryOfferParty.h"
#include "Utils/Utils.h"

#include "engine/core/Easing.h"
#include "engine/core/Random.h"
#include "engine/core/Tween.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteRenderer.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

// The icon is fully faded halfway through its rise; the rest of the rise only delays its end.
constexpr float EMOTION_FADE_SECONDS = 1.5f;
constexpr float EMOTION_RISE_SECONDS = 3.0f;
constexpr int EMOTION_MAX = 4;

void DestroyPanel(const MapObjectPanels::Panel& panel)
{
    if (engine::GameObject* node = panel.Get()) {
        engine::Object::Destroy(node);
    }
}

} // namespace

MapObjectPartyGuest* MapObjectPartyGuestBubbleComponent::GuestMapObject() const
{
    return dynamic_cast<MapObjectPartyGuest*>(MapObject);
}

std::shared_ptr<const PartyGuest> MapObjectPartyGuestBubbleComponent::PartyGuest() const
{
    const MapObjectPartyGuest* guest = GuestMapObject();
    return guest != nullptr ? guest->PartyGuest : nullptr;
}

std::shared_ptr<GuestTask> MapObjectPartyGuestBubbleComponent::CurrentTask() const
{
    const auto guest = PartyGuest();
    return guest != nullptr ? guest->ActiveTask() : nullptr;
}

void MapObjectPartyGuestBubbleComponent::Create()
{
    // The flag keeps a repeated Create from registering twice, and lets Destroy remove only a
    // listener that was added.
    if (EventController::Instance() != nullptr && !_listening) {
        EventController::AddListener(EventController::EventDelegate<PartyEvents::BubbleClicked>(
            this, &MapObjectPartyGuestBubbleComponent::BubbleClick));
        _listening = true;
    }
    MapObjectAbstractComponent::Create();
}

void MapObjectPartyGuestBubbleComponent::Destroy()
{
    if (_listening && EventController::Instance() != nullptr) {
        EventController::RemoveListener(EventController::EventDelegate<PartyEvents::BubbleClicked>(
            this, &MapObjectPartyGuestBubbleComponent::BubbleClick));
    }
    _listening = false;
    RemoveBubble(true);
    MapObjectAbstractComponent::Destroy();
}

void MapObjectPartyGuestBubbleComponent::Init(bool isFirstInit)
{
    const float delay = isFirstInit
        ? static_cast<float>(FIRST_BUBBLE_MIN_SECONDS + engine::Random::Index(FIRST_BUBBLE_MAX_SECONDS - FIRST_BUBBLE_MIN_SECONDS + 1))
        : REBUILT_FIRST_BUBBLE_SECONDS;
    // The delay starts only once the content is loaded. The script lock is read after it, so a
    // guest locked in the meantime gets no bubble.
    MapObject->LoadContentPromise.Then([delay] { return Utils::Wait(delay); }).Then(_alive.Wrap([this] {
        const MapObjectPartyGuest* guest = GuestMapObject();
        if (guest != nullptr && !guest->IsScriptLocked) {
            ToggleToSmall();
        }
    }));
}

void MapObjectPartyGuestBubbleComponent::ToggleToSmall()
{
    MapObjectPartyGuest* guest = GuestMapObject();
    if (guest == nullptr || guest->Disposed) {
        return;
    }
    // Set before any spawn, because the arriving panel is checked against it. The big bubble is
    // not removed here: BubbleClick does that before calling this method, and the big bubble
    // itself gets this method as a callback.
    _isBig = false;
    guest->SetScriptPlay(true);
    // A guest without a task gets its script back but no bubble.
    if (CurrentTask() != nullptr) {
        ShowSmallBubble();
    }
}

void MapObjectPartyGuestBubbleComponent::ToggleToBig()
{
    MapObjectPartyGuest* guest = GuestMapObject();
    if (guest == nullptr || guest->Disposed) {
        return;
    }
    _isBig = true;
    guest->SetScriptPlay(false);
    // Also turns away a small panel that is still loading, as the removal raises its generation.
    RemoveSmallBubble(false);
    if (!bigBubblePanel.IsAlive() && CurrentTask() != nullptr) {
        ShowBigBubble();
    }
}

void MapObjectPartyGuestBubbleComponent::ShowSmallBubble()
{
    // A live bubble is set up again with the current task, without spawning another.
    if (smallBubblePanel.IsAlive()) {
        SetUpSmall(smallBubblePanel);
        return;
    }
    if (_smallSpawning) {
        return;
    }
    _smallSpawning = true;
    // If this is 3 and a removal makes the counter 4 before the panel arrives, the callback sees
    // the mismatch and destroys the panel.
    const int generation = _smallGeneration;
    const engine::Handle<::MapObject> owner(MapObject);
    MapObject->LoadContentPromise
        .Then([this, owner]() -> engine::Promise<MapObjectPanels::Panel> {
            // The guest or its task may have gone while the content loaded. The empty panel still
            // passes through the next step, which clears the spawning flag.
            if (!owner.IsAlive() || PartyGuest() == nullptr || CurrentTask() == nullptr) {
                return engine::Promise<MapObjectPanels::Panel>::Resolved(MapObjectPanels::Panel());
            }
            return MapObjectPanels::Instance().SpawnPartyGuestSmallPanel(*owner.Get());
        })
        .Then(_alive.Wrap([this, generation](const MapObjectPanels::Panel& panel) {
            // Cleared before the checks, so a rejected panel does not block the next spawn; the
            // Catch below does the same for a failed one.
            _smallSpawning = false;
            if (generation != _smallGeneration || _isBig) {
                DestroyPanel(panel);
                return;
            }
            SetUpSmall(panel);
        }))
        .Catch(_alive.Wrap([this](const std::exception_ptr&) { _smallSpawning = false; }));
}

void MapObjectPartyGuestBubbleComponent::SetUpSmall(const MapObjectPanels::Panel& panel)
{
    auto* bubble = panel.IsAlive() ? panel->GetComponent<GuestBubbleSmall>() : nullptr;
    // A panel without the expected component cannot be set up, so it is destroyed and never
    // stored.
    if (bubble == nullptr) {
        DestroyPanel(panel);
        return;
    }
    const auto guest = PartyGuest();
    // A tap on the bubble takes the same path as a tap on the guest.
    bubble->Init(CurrentTask(), _alive.Wrap([this] { OnClick(); }), guest != nullptr && guest->IsMainGuest);
    smallBubblePanel = panel;
}

void MapObjectPartyGuestBubbleComponent::ShowBigBubble()
{
    if (bigBubblePanel.IsAlive()) {
        SetUpBig(bigBubblePanel);
        return;
    }
    if (_bigSpawning || MapObject == nullptr) {
        return;
    }
    _bigSpawning = true;
    const int generation = _bigGeneration;
    MapObjectPanels::Instance()
        .SpawnPartyGuestBigPanel(*MapObject)
        .Then(_alive.Wrap([this, generation](const MapObjectPanels::Panel& panel) {
            _bigSpawning = false;
            // Mirrors the small bubble's test: the panel is dropped if the guest has gone back to
            // small while it loaded.
            if (generation != _bigGeneration || !_isBig) {
                DestroyPanel(panel);
                return;
            }
            SetUpBig(panel);
        }))
        .Catch(_alive.Wrap([this](const std::exception_ptr&) { _bigSpawning = false; }));
}

void MapObjectPartyGuestBubbleComponent::SetUpBig(const MapObjectPanels::Panel& panel)
{
    auto* bubble = panel.IsAlive() ? panel->GetComponent<GuestBubbleBig>() : nullptr;
    if (bubble == nullptr) {
        DestroyPanel(panel);
        return;
    }
    bubble->Init(CurrentTask(), _alive.Wrap([this] { Apply(); }), _alive.Wrap([this] { Search(); }),
        _alive.Wrap([this] { ToggleToSmall(); }));
    bigBubblePanel = panel;
}

void MapObjectPartyGuestBubbleComponent::Apply()
{
    // The local pointer keeps the task alive through the call, even if completing it makes the
    // guest drop it.
    if (const auto task = CurrentTask()) {
        task->TryComplete();
    }
    RemoveSmallBubble(false);
}

void MapObjectPartyGuestBubbleComponent::Search() const
{
    const auto guest = PartyGuest();
    const auto task = CurrentTask();
    if (guest != nullptr && guest->Party != nullptr && task != nullptr) {
        guest->Party->SearchItem(task->TaskItem());
    }
}

bool MapObjectPartyGuestBubbleComponent::OnClick()
{
    // A tap expands the guest only while the small bubble is the sole one shown.
    if (!smallBubblePanel.IsAlive() || bigBubblePanel.IsAlive()) {
        return false;
    }
    const auto task = CurrentTask();
    // With no open task there is nothing to expand, so the base handling takes the tap.
    if (task == nullptr || task->IsCompleted) {
        return MapObjectAbstractComponent::OnClick();
    }
    // Carries the task so that this component, which listens as well, can recognise its own event
    // and ignore it.
    EventController::TriggerEvent(PartyEvents::BubbleClicked(task));
    const MapBase* map = Map();
    if (IsoViewPort* viewPort = map != nullptr ? map->ViewPort.Get() : nullptr) {
        // A failed camera move is ignored; the big bubble opens without waiting for the camera.
        viewPort->ZoomAndMoveTo(MapObject, {}, FOCUS_SECONDS).Catch([](const std::exception_ptr&) {});
    }
    ToggleToBig();
    return false;
}

void MapObjectPartyGuestBubbleComponent::BubbleClick(const PartyEvents::BubbleClicked& event)
{
    // The null test matters: without it an event with no task would match a guest that has none
    // either, and its big bubble would stay.
    if (event.Task != nullptr && event.Task == CurrentTask()) {
        return;
    }
    RemoveBigBubble();
    if (!smallBubblePanel.IsAlive()) {
        ToggleToSmall();
    }
}

// The generation goes up even when no bubble is shown, which disowns a panel still on its way.
void MapObjectPartyGuestBubbleComponent::RemoveSmallBubble(bool /*force*/)
{
    // The small bubble has no closing of its own: both ways it goes at once.
    ++_smallGeneration;
    DestroyPanel(smallBubblePanel);
    smallBubblePanel = {};
}

void MapObjectPartyGuestBubbleComponent::RemoveBigBubble()
{
    ++_bigGeneration;
    // Taken out of the field first, so that code run by the closing already finds no big bubble
    // here.
    const MapObjectPanels::Panel panel = std::exchange(bigBubblePanel, MapObjectPanels::Panel());
    auto* bubble = panel.IsAlive() ? panel->GetComponent<GuestBubbleBig>() : nullptr;
    // A real bubble closes itself; a panel lacking the component is destroyed directly.
    if (bubble != nullptr) {
        bubble->Close();
    } else {
        DestroyPanel(panel);
    }
}

void MapObjectPartyGuestBubbleComponent::RemoveBubble(bool force)
{
    RemoveSmallBubble(force);
    RemoveBigBubble();
}

engine::Promise<void> MapObjectPartyGuestBubbleComponent::ShowEmotionChange(int value)
{
    if (GuestMapObject() == nullptr || MapObject->Disposed) {
        return engine::Promise<void>::Resolved();
    }
    // Out-of-range values use the nearest icon: 7 becomes "em_4" and -1 becomes "em_0".
    const std::string asset = "em_" + std::to_string(std::clamp(value, 0, EMOTION_MAX));
    std::vector<engine::Promise<void>> icons;
    for (int i = 0; i < EMOTION_ICONS; ++i) {
        // Icon 0 starts at once and each further one an interval later; the returned promise
        // covers them all.
        icons.push_back(ShowEmotionIcon(asset, static_cast<float>(i) * EMOTION_ICON_INTERVAL));
    }
    return engine::Promise<void>::All(icons);
}

engine::Promise<void> MapObjectPartyGuestBubbleComponent::ShowEmotionIcon(const std::string& asset, float delay) const
{
    const engine::Handle<::MapObject> owner(MapObject);
    return Utils::Wait(delay)
        .Then([owner, asset]() -> engine::Promise<engine::Handle<engine::GameObject>> {
            // The guest may leave during the delay. The rejection skips the icon step and reaches
            // the caller as a failure.
            if (!owner.IsAlive() || owner->Disposed) {
                return engine::Promise<engine::Handle<engine::GameObject>>::Rejected(
                    std::make_exception_ptr(std::runtime_error("the guest is gone")));
            }
            return AssetsManager::Create().Create("Entities/party/" + asset, &owner->GetGameObject());
        })
        .Then([](const engine::Handle<engine::GameObject>& made) -> engine::Promise<void> {
            engine::GameObject* icon = made.Get();
            // A missing icon counts as finished, so it does not hold up the others.
            if (icon == nullptr) {
                return engine::Promise<void>::Resolved();
            }
            engine::Transform& transform = icon->GetTransform();
            transform.SetPosition(transform.Position() + engine::Vector3{0.0f, 1.0f, 0.0f});
            // The tweens below keep raw references to the sprite and transform; linking them to
            // the icon's life stops them before those dangle.
            const std::weak_ptr<const void> life = icon->LifeToken();
            if (auto* sprite = icon->GetComponentInChildren<engine::SpriteRenderer>(true)) {
                engine::Tween::To([sprite] { return sprite->GetColor().a; },
                    [sprite](float alpha) {
                        engine::Color color = sprite->GetColor();
                        color.a = alpha;
                        sprite->SetColor(color);
                    },
                    0.0f, EMOTION_FADE_SECONDS)
                    .SetLink(life);
            }
            transform.SetLocalScale({0.6f, 0.6f, 0.0f});
            // Grows from 0.6 to full size over the same time as the fade.
            engine::Tween::To([&transform] { return transform.LocalScale(); },
                [&transform](engine::Vector3 scale) { transform.SetLocalScale(scale); }, {1.0f, 1.0f, 0.0f},
                EMOTION_FADE_SECONDS)
                .SetLink(life);
            engine::Promise<void> ended;
            const engine::Handle<engine::GameObject> alive(icon);
            // In the guest's local space: a random value of 0.25 ends the icon at x -0.25, so the
            // icons drift apart as they rise.
            const engine::Vector3 end{engine::Random::Unit() - 0.5f, 2.0f, 0.0f};
            engine::Tween::To([&transform] { return transform.LocalPosition(); },
                [&transform](engine::Vector3 position) { transform.SetLocalPosition(position); }, end, EMOTION_RISE_SECONDS)
                .SetEase(engine::Ease::Linear)
                .SetLink(life)
                .OnComplete([alive] {
                    // The end of the rise removes the icon, looked up through a handle in case it
                    // has already gone.
                    if (engine::GameObject* done = alive.Get()) {
                        engine::Object::Destroy(done);
                    }
                })
                .OnKill([ended]() mutable {
                    // Resolved on kill, not on completion, so a rise cut short by the icon's
                    // destruction also ends the wait.
                    if (ended.IsPending()) {
                        ended.Resolve();
                    }
                });
            return ended;
        });
}
