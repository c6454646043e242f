/*
 * Draws one reward card and can be run again on the same card whenever its state changes. The Init
 * variants share one path: InitCommon sets texts and images and renews the click subscriptions,
 * then ShowControls settles the lock, the take button and its hand. A press on the take button is
 * passed on through ButtonClickEvent, so the card itself knows nothing of how a reward is given.
 */
#include "UI/Screens/Offers/Meta4/Meta4Reward.h"

#include "Tutors/TutorHand.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/Screens/Offers/Meta4/Meta4CampProgress.h"
#include "UI/WindowsSystem/WindowLayout.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <exception>

namespace {

// The take button's hand comes from beside it: the reward's name is written just above.
constexpr float TAKE_HAND_FROM_THE_RIGHT = -90.0f;

} // namespace

void Meta4Reward::InitCommon(const std::string& name, const std::string& desc, const Sprite& back, const Sprite& middle)
{
    if (backImage.Get() != nullptr) {
        backImage->SetSprite(back);
    }
    if (middleImage.Get() != nullptr) {
        middleImage->SetSprite(middle);
    }
    WindowLayout::SetText(rewardText, name);
    // Closed on each set-up, so a card that is reused does not start with its description open.
    WindowLayout::SetActive(descBubble, false);
    WindowLayout::SetText(descBubbleText, desc);
    // Old subscriptions go first, otherwise a card set up twice would answer one press twice.
    _clicks.Clear();
    if (rewardDescButton != nullptr) {
        _clicks.Add(rewardDescButton->onClick().Subscribe([this](const engine::Unit&) { OnInfoClick(); }));
    }
}

// A taken card and a target card have the same controls, neither lock nor button; only the sprites
// passed in tell them apart.
void Meta4Reward::InitTaken(const std::string& name, const std::string& desc, const Sprite& back, const Sprite& middle)
{
    InitCommon(name, desc, back, middle);
    ShowControls(false, false);
}

void Meta4Reward::InitTarget(const std::string& name, const std::string& desc, const Sprite& back, const Sprite& middle)
{
    InitCommon(name, desc, back, middle);
    ShowControls(false, false);
}

void Meta4Reward::InitLocked(const std::string& name, const std::string& desc, const Sprite& back, const Sprite& middle)
{
    InitCommon(name, desc, back, middle);
    ShowControls(true, false);
}

void Meta4Reward::InitTakeIt(const std::string& name, const std::string& desc, const Sprite& back, const Sprite& middle,
    const std::string& takeText)
{
    InitCommon(name, desc, back, middle);
    if (takeButton != nullptr) {
        takeButton->SetText(takeText);
        // Has to follow InitCommon, which clears _clicks and would drop this subscription.
        _clicks.Add(takeButton->onClick().Subscribe([this](const engine::Unit&) { ButtonClickEvent(); }));
    }
    ShowControls(false, true);
}

void Meta4Reward::ShowControls(bool locked, bool takeable)
{
    WindowLayout::SetActive(lockIcon, locked);
    if (takeButton != nullptr) {
        takeButton->GetGameObject().SetActive(takeable);
    }
    if (TutorHand* hand = _tutorHand.Get(); hand != nullptr && !takeable) {
        hand->Close();
        // The handle is emptied so that the card can get a new hand when it becomes takeable
        // again.
        _tutorHand = {};
    }
    // A card that is set up as takeable again keeps the hand it already has.
    if (!takeable || takeButton == nullptr || _tutorHand.Get() != nullptr) {
        return;
    }
    // Made on the cards' row, so that it is drawn over the next card it
    // reaches into rather than under it.
    engine::GameObject* row = GetGameObject().Parent();
    engine::Transform& button = takeButton->GetGameObject().GetTransform();
    // The hand arrives through a promise, when the card or its button may be gone, so the callback
    // holds handles and checks them instead of using raw pointers.
    const engine::Handle<Meta4Reward> self(this);
    // A card without a parent row puts the hand on the button itself.
    TutorHand::CreateHandUI(row != nullptr ? &row->GetTransform() : &button, 0.0f)
        .Done(
            [self, aim = engine::Handle<engine::GameObject>(&button.GetGameObject())](const engine::Handle<TutorHand>& hand) {
                if (self.Get() == nullptr || hand.Get() == nullptr) {
                    return;
                }
                self->_tutorHand = hand;
                if (engine::GameObject* target = aim.Get()) {
                    hand->AimAt(target->GetTransform());
                }
                hand->GetTransform().SetLocalRotation(TAKE_HAND_FROM_THE_RIGHT);
            },
            [](const std::exception_ptr&) {});
}

// The sequence is a member so that OnDestroy can stop a bubble that is still showing.
void Meta4Reward::OnInfoClick() { Meta4CampProgress::ShowInfoBubble(descBubble, _sequenceInfoBubble, LifeToken()); }

void Meta4Reward::OnDestroy()
{
    // The hand lives on the row, which may outlast the card.
    if (TutorHand* hand = _tutorHand.Get()) {
        hand->Close();
    }
    _clicks.Dispose();
    _sequenceInfoBubble.Kill(false);
}
