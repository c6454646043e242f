/*
 * Puts party dialogue lines, pointer hands and tap selectors on the screen and turns the player's
 * answers into promises. Three static handles, for the dialogue window, the hand and the selector,
 * hold what is shown now, so every tutorial and window that calls these helpers works on the same
 * elements. Hands and selectors arrive asynchronously, through WhenHand and WhenSelector, and the
 * shared handle changes only when the new element is there. A dialogue line reuses the open window
 * or opens one, and its promise resolves when the line is hidden.
 */
#include "Tutors/Party/PartyTutor.h"

#include "Core/AssetsManager/AssetsManager.h"
#include "Game.h"
#include "Tutors/TutorHand.h"
#include "Tutors/TutorUISelector.h"
#include "UI/HUD/HUD.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/Screens/DialogueWindow.h"
#include "User/UserCharacter.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <memory>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace {

// The party's own colour, as its guests have.
constexpr std::string_view PARTY_TUTOR_HOST_KIND = "party";

// A half turn about x has no 2D rotation of its own: it flips the picture top to bottom.
void ApplyHandRotation(engine::Transform& transform, engine::Vector3 rotation)
{
    transform.SetLocalRotation(rotation.z);
    // HandRotation gives x as 0 or 180, so a non-zero x means mirrored: for 270 degrees the hand
    // turns by 270 and its y scale changes sign.
    if (rotation.x != 0) {
        engine::Vector3 scale = transform.LocalScale();
        scale.y = -scale.y;
        transform.SetLocalScale(scale);
    }
}

void SwapSharedHand(const engine::Handle<::TutorHand>& hand)
{
    // The old hand has to close before the handle is overwritten, because RemoveTutorHand finds it
    // through that same handle.
    PartyTutor::RemoveTutorHand();
    PartyTutor::Hand = hand;
}

// A hand that cannot be made is reported as unhandled; the caller sees nothing.
template <class F>
void WhenHand(engine::Promise<engine::Handle<::TutorHand>> created, F onHand)
{
    created
        .Then([onHand = std::move(onHand)](const engine::Handle<::TutorHand>& hand) mutable {
            // An empty handle is dropped here, so the callbacks can dereference the hand without a
            // check of their own.
            if (hand) {
                onHand(hand);
            }
        })
        .Done();
}

// The new selector replaces the shared one; a failed one leaves `tapped` pending.
void WhenSelector(engine::Promise<engine::Handle<TutorUISelector>> created, std::function<void(TutorUISelector&)> onSelector)
{
    created
        .Then([onSelector = std::move(onSelector)](const engine::Handle<TutorUISelector>& selector) {
            // The previous selector closes only now, when its successor exists, and before the
            // handle that leads to it is replaced.
            PartyTutor::RemoveUISelector();
            PartyTutor::tutorUISelector = selector;
            if (onSelector && selector) {
                onSelector(*selector.Get());
            }
        })
        .Catch([](const std::exception_ptr&) {})
        .Done();
}

engine::Promise<void> TapSelector(engine::Promise<engine::Handle<TutorUISelector>> created)
{
    // The copy captured by the click handler and the one returned share their state, so a tap
    // settles the caller's promise even though the selector is created later.
    engine::Promise<void> tapped;
    WhenSelector(std::move(created), [tapped](TutorUISelector& selector) {
        selector.OnClick([tapped] { Utils::ResolveOnce(tapped); });
    });
    return tapped;
}

} // namespace

void PartyTutor::Dispose(bool needSave)
{
    if (DialogueWindow* window = currentDialogue.Get()) {
        window->Close();
    }
    currentDialogue = {};
    AbstractTutor::Dispose(needSave);
}

std::string PartyTutor::TutorPersIcon(const std::optional<std::string>& emotion) const
{
    return DialogueWindow::GetIconName(PERS_ICON() + "_" + emotion.value_or(EMO_JOY()));
}

engine::Promise<std::optional<engine::Sprite>> PartyTutor::LoadTutorPers(
    engine::Image& pers, const std::optional<std::string>& emotion) const
{
    return IconPlacer::LoadOrStandIn(
        &pers, TutorPersIcon(emotion), IconStandIn::PortraitOf(PARTY_TUTOR_HOST_KIND, Utils::Localize(PERS_NAME()), PERS_ICON()));
}

void PartyTutor::AssetsPreload() const
{
    AssetsManager* assets = AssetsManager::Instance();
    // Preloading is only a head start: without a loader it is skipped and the line is still shown.
    if (assets == nullptr || !assets->Loader) {
        return;
    }
    for (const std::string& emotion : {EMO_NORMAL(), EMO_JOY(), EMO_SAD(), EMO_PENSIVE(), EMO_SURPRISED()}) {
        // A portrait that fails to load is ignored, so missing art cannot stop the dialogue that
        // asked for the preload.
        assets->Loader->LoadAndCache<engine::Sprite>(TutorPersIcon(emotion)).Catch([](const std::exception_ptr&) {});
    }
}

engine::Promise<void> PartyTutor::ShowTutorDialogue(
    const std::string& message, const std::optional<std::string>& emotion, bool isLeft)
{
    return ShowDialogue(message, false, emotion.value_or(EMO_NORMAL()), isLeft);
}

engine::Promise<void> PartyTutor::ShowDialogue(
    const std::string& dialogue, bool showPlayerPers, const std::string& metaEmotion, bool isLeftActive)
{
    AssetsPreload();
    const Pers host{PERS_ICON() + "_" + metaEmotion, Utils::Localize(PERS_NAME())};
    Pers left;
    Pers right;
    if (showPlayerPers) {
        // The character's sex serves as both portrait name and localisation key. Without a user or
        // character the name is empty, which leaves the left side without a speaker.
        const std::string sex =
            Game::User != nullptr && Game::User->Character != nullptr ? Game::User->Character->Sex() : std::string();
        left = {sex, Utils::Localize(sex)};
        right = host;
    } else {
        if (isLeftActive) {
            left = host;
        }
        // The host takes the right side only when the left was not given to him, so he never
        // appears on both sides at once.
        if (left.first.empty()) {
            right = host;
        }
    }
    return ShowDialogue(dialogue, left, right, isLeftActive);
}

engine::Promise<void> PartyTutor::ShowDialogue(
    const std::string& dialogue, const Pers& leftPers, const Pers& rightPers, bool isLeftActive)
{
    engine::Promise<void> hidden;
    const std::string text = Utils::Localize(dialogue);
    auto onHide = [hidden] { Utils::ResolveOnce(hidden); };
    // A window that is still open takes the new line, so consecutive lines do not close and reopen
    // it.
    if (DialogueWindow* window = currentDialogue.Get()) {
        window->ShowDialogue(text, leftPers, rightPers, isLeftActive, onHide, nullptr);
    } else {
        currentDialogue = DialogueWindow::OfLocalized(text, leftPers, rightPers, isLeftActive, false, onHide, nullptr);
    }
    // Read again because either branch may have led here; a null now means that no window could be
    // opened, and the caller gets a rejection instead of a promise that never settles.
    DialogueWindow* window = currentDialogue.Get();
    if (window == nullptr) {
        return engine::Promise<void>::Rejected(
            std::make_exception_ptr(std::runtime_error("[PartyTutor] No dialogue window for " + dialogue)));
    }
    window->SetSkipBtn(false);
    return hidden;
}

engine::Vector3 PartyTutor::HandRotation(float angle, bool mirrorPastHalfTurn)
{
    // The comparison is strict: 180 gives (0, 0, 180) without a mirror, while 270 gives (180, 0,
    // 270) when mirroring is asked for.
    return {mirrorPastHalfTurn && angle > 180 ? 180.0f : 0.0f, 0.0f, angle};
}

void PartyTutor::CreateTurorHand(engine::Transform* parent, HandDirection direction, engine::Vector2 offset)
{
    CreateTurorHand(parent, static_cast<float>(direction), offset);
}

void PartyTutor::CreateTurorHand(engine::Transform* parent, float angle, engine::Vector2 offset)
{
    PlaceUIHand(parent, angle, offset, false);
}

void PartyTutor::CreateTurorHandOnParent(engine::Transform* parent, float angle, engine::Vector2 offset)
{
    PlaceUIHand(parent, angle, offset, true);
}

void PartyTutor::PlaceUIHand(engine::Transform* parent, float angle, engine::Vector2 offset, bool onParent)
{
    WhenHand(::TutorHand::CreateHandUI(parent, 0.0f), [angle, offset, onParent](const engine::Handle<::TutorHand>& hand) {
        SwapSharedHand(hand);
        if (angle != 0) {
            // Mirroring goes with the move to the top layer; a hand that stays on its parent is
            // only turned.
            ApplyHandRotation(hand->GetTransform(), HandRotation(angle, !onParent));
        }
        if (IsOffset(offset)) {
            hand->SetOffset(offset.x, offset.y);
        }
        engine::GameObject* topLayer = Game::HUD ? Game::HUD->hudTopLayer.Get() : nullptr;
        // Without a HUD the hand simply stays under its parent, so it still shows. Turn and offset
        // are applied before the move, while the hand is still under the element it points at.
        if (!onParent && topLayer != nullptr) {
            hand->GetGameObject().SetParent(topLayer, true);
        }
        hand->SetMaskable(false);
    });
}

void PartyTutor::CreateHand(MapObject* mapObject, engine::Vector2 offset, float showTime)
{
    RemoveTutorHand();
    // Zero or a negative time picks the overload without a duration, and the hand then stays until
    // something closes it.
    auto created = showTime > 0 ? ::TutorHand::CreateHand(mapObject, showTime) : ::TutorHand::CreateHand(mapObject);
    WhenHand(std::move(created), [offset](const engine::Handle<::TutorHand>& hand) {
        hand->SetOffset(offset.x, offset.y);
        Hand = hand;
    });
}

void PartyTutor::CreateUIHand(engine::Transform* target, engine::Vector2 /*offset*/)
{
    // The old hand closes at once here, unlike in PlaceUIHand, so no hand shows until the new one
    // has been created.
    RemoveTutorHand();
    WhenHand(::TutorHand::CreateHandUI(target, 0.0f), [](const engine::Handle<::TutorHand>& hand) { Hand = hand; });
}

void PartyTutor::RemoveTutorHand()
{
    // The handle yields null once its hand is gone, so calling this twice or with no hand does
    // nothing.
    if (::TutorHand* hand = Hand.Get()) {
        hand->Close();
    }
}

engine::Promise<void> PartyTutor::CreateBubbleUISelector(
    engine::GameObject* target, const std::string& text, engine::Vector2 bubbleOffset)
{
    return TapSelector(TutorUISelector::CreateBubbleUISelector(target, Utils::Localize(text), bubbleOffset));
}

engine::Promise<void> PartyTutor::CreateArrowUISelector(
    engine::GameObject* target, const std::string& text, engine::Vector2 arrowOffset)
{
    return TapSelector(TutorUISelector::CreateArrowUISelector(target, Utils::Localize(text), arrowOffset));
}

engine::Promise<void> PartyTutor::CreateButtonHandUISelector(engine::GameObject* targetBtn, std::function<void()> onClick,
    engine::Vector2 handOffset, HandDirection direction, bool alphaBack)
{
    engine::Promise<void> pressed;
    // The caller's action runs before the promise resolves, so whatever waits on the promise sees
    // its effects. A second press would run the action again but not resolve again.
    auto press = [onClick = std::move(onClick), pressed] {
        if (onClick) {
            onClick();
        }
        Utils::ResolveOnce(pressed);
    };
    // The press handler is already given to the selector at creation, so nothing is left to do
    // when it arrives.
    WhenSelector(TutorUISelector::CreateButtonHandUISelector(
                     targetBtn, std::move(press), handOffset, static_cast<float>(direction), alphaBack),
        nullptr);
    return pressed;
}

void PartyTutor::RemoveUISelector()
{
    if (TutorUISelector* selector = tutorUISelector.Get()) {
        selector->Close();
    }
}
