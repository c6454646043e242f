/*
 * Runs one product cell: Attach builds it, Init ties its lock to the pass stars, and Select
 * switches its look and plays the wobble and sound. One flag, isSelectAnimationPlaying, governs
 * the feedback: it is true until Start and again during a wobble, and while it is true a selection
 * changes the look only. Awake fetches the party that Init needs for following the stars.
 */
#include "UI/Screens/Party/Workshops/PartyKitchenBoardElement.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Static/Items/Item.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/HUD/HUD.h"
#include "UI/OffersController.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/Utils/FloatingText.h"
#include "User/Offers/Party/BattlePass.h"
#include "User/Offers/UserStoryOfferParty.h"
#include "Utils/Utils.h"

#include "engine/core/Sequence.h"
#include "engine/core/Tween.h"
#include "engine/core/Unit.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

PartyKitchenBoardElement& PartyKitchenBoardElement::Attach(engine::GameObject& root)
{
    auto& element = root.AddComponent<PartyKitchenBoardElement>();
    element.icon = TrainLayout::Image(root, "icon");
    element.btn = TrainLayout::PlainButton(root, "btn");
    element.selector = TrainLayout::Node(root, "selector");
    element.back = TrainLayout::Node(root, "back");
    element.rotor = TrainLayout::Node(root, "rotor");
    element.count = TrainLayout::Text(root, "count");
    element.pin = TrainLayout::Image(root, "pin");
    element.locker = TrainLayout::PlainButton(root, "locker");
    // The template's own canvas group is preferred and one is added only if missing, so Lock has
    // something to fade.
    element.cg = root.GetComponent<engine::CanvasGroup>();
    if (!element.cg) {
        element.cg = &root.AddComponent<engine::CanvasGroup>();
    }
    return element;
}

// Must run before Init: with party still null, Init skips the star subscription and the lock never
// follows the pass.
void PartyKitchenBoardElement::Awake() { party = OffersController::GetStoryOfferParty(); }

void PartyKitchenBoardElement::Start() { isSelectAnimationPlaying = false; }

void PartyKitchenBoardElement::OnDestroy() { _subscriptions.Dispose(); }

// Subscriptions are added to those already held, not swapped for them, so an element expects a
// single Init.
void PartyKitchenBoardElement::Init(const std::shared_ptr<Item>& item)
{
    if (item == nullptr) {
        return;
    }
    if (locker) {
        // Taken by value, so the message keeps this number for the locker's life. An item without
        // party data needs 0 stars.
        const int need = item->Party ? item->Party->NeedStarsLock : 0;
        _subscriptions.Add(locker->onClick().Subscribe([this, need](const engine::Unit&) {
            if (FloatingText* text = Utils::ShowFloatingFromPosLocalText(GetTransform(),
                    Utils::Localize("party_kitchen_need_stars", {std::to_string(need)}), {})) {
                text->SetDuration(2.0f);
            }
        }));
    }
    if (party != nullptr && party->BattlePass != nullptr) {
        // The captured shared pointer keeps the item alive as long as the subscription, since Lock
        // reads it on every star change.
        _subscriptions.Add(party->BattlePass->Stars.Subscribe([this, item](int stars) { Lock(stars, *item); }));
    }
}

void PartyKitchenBoardElement::Lock(int stars, const Item& item)
{
    // Reaching the number is enough: with 5 needed, 4 stars lock the product and 5 open it. An
    // item without party data is open from 0 stars.
    const bool locked = stars < (item.Party ? item.Party->NeedStarsLock : 0);
    if (locker) {
        locker->GetGameObject().SetActive(locked);
    }
    if (count) {
        count->GetGameObject().SetActive(!locked);
    }
    if (cg) {
        cg->SetAlpha(locked ? 0.5f : 1.0f);
    }
}

void PartyKitchenBoardElement::Select(bool selected)
{
    if (selector) {
        selector->SetActive(selected);
    }
    if (back) {
        back->SetActive(!selected);
    }
    if (pin) {
        pin->SetColor(selected ? selectPinColor : engine::Color{1, 1, 1, 1});
    }
    // Placed after the frame, background and pin, so these are right even when the feedback is
    // skipped. It also keeps a second wobble from starting during the first.
    if (!selected || isSelectAnimationPlaying) {
        return;
    }
    PlaySelectAnimation();
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundClickBookmark();
    }
}

void PartyKitchenBoardElement::PlaySelectAnimation()
{
    isSelectAnimationPlaying = true;
    // The end callback goes through a handle, so it touches the flag only if the element still
    // exists.
    engine::Handle<PartyKitchenBoardElement> self(this);
    const auto done = [self] {
        if (self) {
            self->isSelectAnimationPlaying = false;
        }
    };
    // With nothing to rotate the flag is released at once; left set, it would silence every later
    // selection.
    if (!rotor) {
        done();
        return;
    }
    engine::Transform& transform = rotor->GetTransform();
    // The resting angle, to which the last step returns. Reading it in mid-wobble would take a
    // tilted angle as the rest, which the flag checked in Select prevents.
    const float start = transform.LocalRotation();
    // Each step is linked to the rotor's life, because its callbacks refer to the rotor's
    // transform, while the sequence as a whole is linked to this element.
    const auto rotate = [&transform](float to, float seconds) {
        return engine::Tween::To([&transform] { return transform.LocalRotation(); },
            [&transform](float angle) { transform.SetLocalRotation(angle); }, to, seconds)
            .SetLink(transform.GetGameObject().LifeToken());
    };
    // From a rest of 0 the rotor goes to -5, then 4, then back to 0, in 0.665 seconds altogether.
    engine::Sequence::Create()
        .Append(rotate(start - 5, 0.175f))
        .Append(rotate(start + 4, 0.315f))
        .Append(rotate(start, 0.175f))
        .SetLink(LifeToken())
        .OnComplete(done);
}

void PartyKitchenBoardElement::SetCount(int n)
{
    if (count) {
        count->SetText("x" + std::to_string(n));
    }
}
