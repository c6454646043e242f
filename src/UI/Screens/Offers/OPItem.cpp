/*
 * Shows one step of the offer pass and keeps its look in line with the threshold behind it. Init
 * stores a new threshold and marks the view dirty; UpdateContentIfDirty then rebuilds the button
 * and prizes and applies the state at once, while UpdateState can play the change as an animation.
 * The state is worked out from the threshold, and the copy in _state decides both what is drawn
 * and whether a press may buy. Animated calls return promises driven by timed waits, and their
 * callbacks reach the view through handles, because it may be destroyed before the wait ends.
 */
#include "UI/Screens/Offers/OPItem.h"

#include "Static/Bank/UserBank.h"
#include "Static/Entities/Entities.h"
#include "Static/Entities/Entity.h"
#include "Static/Items/Item.h"
#include "Static/Items/ItemCount.h"
#include "Static/StaticData.h"
#include "Game.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/Hints/TextHintBubble.h"
#include "UI/Screens/Offers/OPPrizeItem.h"
#include "UI/Screens/Offers/OfferPassWindow.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/StandInLabel.h"
#include "UI/Utils/TweenUtils.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Offers/UserOfferPass.h"
#include "Utils/Utils.h"

#include "engine/core/Tween.h"
#include "engine/core/Unit.h"
#include "engine/core/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <string>
#include <utility>
#include <vector>

namespace {

// The distance between prizes side by side in a step.
constexpr float PRIZE_STEP = 84;

// Gives an already resolved promise, so that instant paths and animated paths can be chained by
// the caller in the same way.
engine::Promise<void> StepDone()
{
    engine::Promise<void> done;
    done.Resolve();
    return done;
}

// A wait that ends at once when the step view is gone by then.
engine::Promise<void> StepWait(float seconds) { return seconds > 0 ? engine::Waits::Seconds(seconds) : StepDone(); }

// Null when the static data or its entity table is not there, so callers must check the result
// before they read a name.
std::shared_ptr<Entity> StepEntity(int id)
{
    return Game::Static != nullptr && Game::Static->Entities != nullptr ? Game::Static->Entities->Get(id) : nullptr;
}

// A group's picture shows what holds its prizes (a chest, a bag), so that a
// chest of coins and more does not read as coins; a picture the texts do not
// name stands for its first prize.
std::string GroupName(const OfferPassItemGroup& group)
{
    std::string picture = StandInLabel::Of(group.Icon).Label;
    // A label that starts with '@' is the case of a picture without a name in the texts; the first
    // prize then gives the name.
    if (!picture.starts_with('@')) {
        return picture;
    }
    // Must come before front(), which is undefined on an empty list. The group then simply has no
    // name.
    if (group.Items.empty()) {
        return {};
    }
    const SubjectCount& first = group.Items.front();
    if (first.EntityId) {
        const auto entity = StepEntity(*first.EntityId);
        return entity != nullptr ? entity->Name() : std::string();
    }
    // A prize with neither an entity nor an item id is looked up as item 0; if nothing is found,
    // the name is empty.
    const auto item = ItemCount(first.ItemId.value_or(0), first.Count).GetItem();
    return item != nullptr ? item->Name() : std::string();
}

} // namespace

// The strings are moved into the callback, which keeps them for as long as the hint is set up, so
// the caller's entity or item is not needed when the player presses.
void OPItem::LoadHint(engine::GameObject& picture, std::string header, std::string text)
{
    // The picture takes the press itself; a prize's own button lies under it.
    if (auto* image = picture.GetComponent<engine::Image>()) {
        image->SetRaycastTarget(true);
    }
    HintBuilder::SetupOnClick<TextHintBubble>(picture,
        [data = std::pair{std::move(header), std::move(text)}](TextHintBubble& hint) { hint.SetData(data); }, nullptr,
        "TextHintBubble")
        .SetPosition(DisplayPosition::TransformGlobal)
        .SetDisplayPivot(0.5f, -0.2f);
}

// Looks the children up by name only when the component is first added. Later calls on the same
// node return that component with its threshold and state untouched.
OPItem& OPItem::On(engine::GameObject& node)
{
    if (auto* existing = node.GetComponent<OPItem>()) {
        return *existing;
    }
    auto& view = node.AddComponent<OPItem>();
    view._completeBackground = TrainLayout::Node(node, "_completeBackground");
    view._background = TrainLayout::Node(node, "_background");
    view._layoutContainer = TrainLayout::Node(node, "_layoutContainer");
    view._buyButton = TrainLayout::TextIconButton(node, "_buyButton");
    view._galka = TrainLayout::Node(node, "_galka");
    view._lockIcon = TrainLayout::Node(node, "_lockIcon");
    view._prizePrefab = WindowTemplates::Load(std::string(PRIZE_TEMPLATE));
    return view;
}

// Completed is tested before IsFirst, so a taken step shows its check mark even if it is still
// first in the track. A step neither taken nor first is Locked, and without a threshold the state
// is None.
OPStates OPItem::StateCalculate() const
{
    if (Threshold == nullptr) {
        return OPStates::None;
    }
    if (Threshold->Completed()) {
        return OPStates::Completed;
    }
    return Threshold->IsFirst() ? OPStates::Opened : OPStates::Locked;
}

// Passing the threshold already shown does nothing, even with updateContent set; call
// UpdateContentIfDirty or UpdateState to refresh the same step.
void OPItem::Init(OfferPassWindow& parent, std::shared_ptr<UserOfferPassThreshold> threshold, bool updateContent)
{
    if (threshold == Threshold) {
        return;
    }
    Threshold = std::move(threshold);
    Parent = &parent;
    // The state alone can't reveal a new threshold: when one Locked step replaces another, _state
    // still matches, yet the prizes and the price differ. The flag makes NeedUpdate true in that
    // case.
    Dirty = true;
    if (updateContent) {
        UpdateContentIfDirty();
    }
}

// Also runs when the flag is clear but the threshold's state has moved on from _state. The state
// is applied instantly here, so a caller who wants the unlock or completion animated must call
// UpdateState(false) first; after that the two states match and this does nothing.
void OPItem::UpdateContentIfDirty()
{
    if (!NeedUpdate()) {
        return;
    }
    Dirty = false;
    InitButton();
    UpdatePrize();
    UpdateState(true).Done([] {}, [](const std::exception_ptr&) {});
}

// An unchanged state is skipped only in the animated case. An instant call applies it again, which
// a reused view needs after its content was rebuilt.
engine::Promise<void> OPItem::UpdateState(bool instant)
{
    const OPStates state = StateCalculate();
    if (state == _state && !instant) {
        return StepDone();
    }
    _state = state;
    return UpdateByState(instant);
}

void OPItem::SetButtonLocked(bool locked)
{
    if (ButtonTextIcon* button = _buyButton.Get()) {
        button->SetLock(locked, false, false);
    }
}

// Each branch sets the backgrounds, button, check mark and lock itself, as the view may arrive
// from whatever state its previous step had. Instant calls return a resolved promise; animated
// ones resolve when the animation time is over.
engine::Promise<void> OPItem::UpdateByState(bool instant)
{
    ButtonTextIcon* button = _buyButton.Get();
    engine::GameObject* buttonNode = button != nullptr ? &button->GetGameObject() : nullptr;
    engine::Handle<OPItem> self(this);
    switch (_state) {
    case OPStates::Locked:
        WindowLayout::SetActive(_completeBackground.Get(), false);
        WindowLayout::SetActive(_background.Get(), true);
        WindowLayout::SetActive(buttonNode, true);
        SetButtonLocked(true);
        WindowLayout::SetActive(_galka.Get(), false);
        WindowLayout::SetActive(_lockIcon.Get(), true);
        _lockAnimation = LOCK_IDLE_STATE;
        return StepDone();
    case OPStates::Opened:
        WindowLayout::SetActive(buttonNode, true);
        SetButtonLocked(false);
        WindowLayout::SetActive(_galka.Get(), false);
        WindowLayout::SetActive(_completeBackground.Get(), true);
        if (instant) {
            SetCompleteLookAlpha(1);
            WindowLayout::SetActive(_background.Get(), false);
            WindowLayout::SetActive(_lockIcon.Get(), false);
            _lockAnimation = {};
            return StepDone();
        }
        // The closed background and the lock stay on while the open look fades in from 0 to 1
        // above them; they are switched off only after the wait of 0.5 seconds.
        WindowLayout::SetActive(_background.Get(), true);
        WindowLayout::SetActive(_lockIcon.Get(), true);
        _lockAnimation = LOCK_UNLOCK_STATE;
        if (engine::CanvasGroup* look = CompleteLook()) {
            look->SetAlpha(0);
            TweenUtils::FadeTo(*look, 1, OPEN_ANIM_TIME, engine::Ease::Linear);
        }
        return StepWait(OPEN_ANIM_TIME).Then([self] {
            // The state is checked again because the view may have been given another step during
            // the wait. If that step is Locked, hiding the lock now would make it look open.
            if (OPItem* view = self.Get(); view != nullptr && view->_state == OPStates::Opened) {
                WindowLayout::SetActive(view->_lockIcon.Get(), false);
                WindowLayout::SetActive(view->_background.Get(), false);
                view->_lockAnimation = {};
            }
        });
    case OPStates::Completed:
        SetCompleteLookAlpha(1);
        WindowLayout::SetActive(_completeBackground.Get(), true);
        WindowLayout::SetActive(_background.Get(), false);
        WindowLayout::SetActive(_lockIcon.Get(), false);
        _lockAnimation = {};
        // The button is locked before it starts to shrink, so it is not offered for a second press
        // while still visible.
        SetButtonLocked(true);
        if (instant) {
            WindowLayout::SetActive(buttonNode, false);
            WindowLayout::SetActive(_galka.Get(), true);
            return StepDone();
        }
        WindowLayout::SetActive(buttonNode, true);
        WindowLayout::SetActive(_galka.Get(), false);
        if (buttonNode != nullptr) {
            // The animation has two halves of 0.6 seconds: the button shrinks, then ShowCheckMark
            // lets the mark grow. The second wait is returned from the callback, so the whole
            // promise takes 1.2 seconds.
            _buttonShrink = TweenUtils::ScaleTo(buttonNode->GetTransform(), {0, 0, 0}, COMPLETE_ANIM_TIME / 2);
            _buttonShrink.SetEase(engine::Ease::InBack);
        }
        return StepWait(COMPLETE_ANIM_TIME / 2).Then([self] {
            if (OPItem* view = self.Get()) {
                view->ShowCheckMark();
            }
            return StepWait(COMPLETE_ANIM_TIME / 2);
        });
    // Without a threshold nothing is switched on or off, and the view keeps its last look.
    case OPStates::None:
        break;
    }
    return StepDone();
}

engine::CanvasGroup* OPItem::CompleteLook()
{
    engine::GameObject* look = _completeBackground.Get();
    if (look == nullptr) {
        return nullptr;
    }
    auto* group = look->GetComponent<engine::CanvasGroup>();
    return group != nullptr ? group : &look->AddComponent<engine::CanvasGroup>();
}

void OPItem::SetCompleteLookAlpha(float alpha)
{
    if (engine::CanvasGroup* look = CompleteLook()) {
        look->SetAlpha(alpha);
    }
}

void OPItem::ShowCheckMark()
{
    // The shrink must not outlive the step: the button comes back at full size for the next one.
    _buttonShrink.Kill();
    if (ButtonTextIcon* shrunk = _buyButton.Get()) {
        // The scale is put back here because the Locked and Opened branches only activate the
        // button and never set its size.
        shrunk->GetGameObject().GetTransform().SetLocalScale({1, 1, 1});
        shrunk->GetGameObject().SetActive(false);
    }
    if (engine::GameObject* mark = _galka.Get()) {
        // The mark is set to zero size before it is activated, so it does not appear at full size
        // before growing.
        mark->GetTransform().SetLocalScale({0, 0, 0});
        mark->SetActive(true);
        TweenUtils::ScaleTo(mark->GetTransform(), {1, 1, 1}, COMPLETE_ANIM_TIME / 2).SetEase(engine::Ease::OutBack);
    }
}

engine::Promise<void> OPItem::UpdateByPosition(engine::Vector2 position, bool instant, float delay)
{
    auto& rect = engine::RectTransform::Ensure(GetGameObject());
    if (instant) {
        rect.SetAnchoredPosition(position);
        return StepDone();
    }
    engine::Handle<engine::RectTransform> moved(&rect);
    engine::Tween::To([moved] { return moved ? moved->AnchoredPosition() : engine::Vector2{}; },
        [moved](engine::Vector2 at) {
            if (moved) {
                moved->SetAnchoredPosition(at);
            }
        },
        position, THRESHOLD_ANIM_IN_TIME)
        .SetDelay(delay)
        .SetEase(engine::Ease::InQuad)
        .SetLink(GetGameObject().LifeToken());
    engine::Handle<OPItem> self(this);
    // The tween and this wait run separately, so the target is written once more and the view
    // stands exactly on it when the promise resolves.
    return StepWait(delay + THRESHOLD_ANIM_IN_TIME).Then([self, position] {
        if (OPItem* view = self.Get()) {
            engine::RectTransform::Ensure(view->GetGameObject()).SetAnchoredPosition(position);
        }
    });
}

engine::Promise<void> OPItem::DoShowScaleAnim(float delay)
{
    GetGameObject().GetTransform().SetLocalScale({0.1f, 0.1f, 0.1f});
    return ScaleAnim({1, 1, 1}, delay, engine::Ease::OutBack);
}

// Leaves the view at zero scale but still active; DoShowScaleAnim brings it back, as it sets its
// own starting scale.
engine::Promise<void> OPItem::DoHideScaleAnim(float delay)
{
    GetGameObject().GetTransform().SetLocalScale({1, 1, 1});
    return ScaleAnim({0, 0, 0}, delay, engine::Ease::OutBack);
}

// The starting scale must be set by the caller. As with the move, the final scale is written again
// at the end of the wait.
engine::Promise<void> OPItem::ScaleAnim(engine::Vector3 to, float delay, engine::Ease ease)
{
    TweenUtils::ScaleTo(GetGameObject().GetTransform(), to, THRESHOLD_ANIM_IN_TIME).SetDelay(delay).SetEase(ease);
    engine::Handle<OPItem> self(this);
    return StepWait(delay + THRESHOLD_ANIM_IN_TIME).Then([self, to] {
        if (OPItem* view = self.Get()) {
            view->GetGameObject().GetTransform().SetLocalScale(to);
        }
    });
}

void OPItem::InitButton()
{
    ButtonTextIcon* button = _buyButton.Get();
    if (button == nullptr || Threshold == nullptr) {
        return;
    }
    // Views are reused, so the old listeners must go first; otherwise one press would run the
    // purchase once for each time the button was set up.
    button->RemoveAllClickListeners();
    engine::Handle<OPItem> self(this);
    auto click = [self] {
        if (OPItem* view = self.Get()) {
            view->OnBuyClick();
        }
    };
    if (Threshold->IsFree()) {
        button->SetText(Utils::Localize("free_btn"));
        WindowLayout::SetActive(button->Icon() != nullptr ? &button->Icon()->GetGameObject() : nullptr, false);
        button->onClick().Subscribe([click](engine::Unit) { click(); });
        return;
    }
    const auto bankItem = Threshold->BankItem();
    UserBank::MakeBuyButton(button, bankItem.get(), click);
}

// A press counts only for the Opened state and while the window is not locked; a view without a
// parent skips the second test. The look is not changed here: it follows when UpdateState or
// UpdateContentIfDirty finds the threshold's new state.
void OPItem::OnBuyClick()
{
    if (_state != OPStates::Opened || Threshold == nullptr || (Parent != nullptr && Parent->Locked)) {
        return;
    }
    Threshold->BuyThreshold();
}

void OPItem::UpdatePrize()
{
    engine::GameObject* container = _layoutContainer.Get();
    if (container == nullptr) {
        return;
    }
    for (engine::GameObject* child : container->Children()) {
        engine::Object::Destroy(child);
    }
    // Checked after the old prizes are cleared, so a view without a threshold ends with an empty
    // row and not with the last step's prizes.
    if (Threshold == nullptr || !_prizePrefab) {
        return;
    }
    const auto& groups = Threshold->ItemGroups;
    // Only a lone item with a count of exactly 1 gets the big picture, which has no number. One
    // group of 5 coins uses the small form, so that the count can be read.
    const bool singleItem = groups.size() == 1 && !groups.front().Items.empty()
        && groups.front().Items.front().ItemId.has_value() && groups.front().Items.front().Count == 1;
    engine::Handle<OPItem> self(this);
    // Centres the row on the container. Three groups start at -1 and stand at -84, 0 and 84; two
    // start at -0.5 and stand at -42 and 42. The size is cast before the subtraction, since an
    // unsigned 0 - 1 would wrap.
    float place = -(static_cast<float>(groups.size()) - 1) / 2;
    for (const OfferPassItemGroup& group : groups) {
        engine::GameObject& made = _prizePrefab->Instantiate(container);
        engine::RectTransform::Ensure(made).SetAnchoredPosition({place * PRIZE_STEP, 0});
        place += 1;
        OPPrizeItem& prize = OPPrizeItem::On(made);
        if (group.IsGroup()) {
            prize.SetBigItem(group.GetIconPath(), true, GroupName(group)).Done([] {}, [](const std::exception_ptr&) {});
            engine::Handle<OPPrizeItem> shown(&prize);
            const OfferPassItemGroup* bubbleGroup = &group;
            // A press on a group opens the window's bubble at this prize's hint position. Nothing
            // happens if the step or the prize is gone or the step has no parent.
            prize.SetOnPointerClickAction([self, shown, bubbleGroup] {
                OPItem* view = self.Get();
                OPPrizeItem* picture = shown.Get();
                if (view != nullptr && picture != nullptr && view->Parent != nullptr) {
                    view->Parent->TurnBubble(picture->PrizeHintPosition.Get(), *bubbleGroup);
                }
            });
            continue;
        }
        if (group.Items.empty()) {
            continue;
        }
        const SubjectCount& first = group.Items.front();
        if (first.EntityId) {
            const auto entity = StepEntity(*first.EntityId);
            prize.SetEntity(entity);
            if (entity != nullptr && prize.IconBig) {
                LoadHint(prize.IconBig->GetGameObject(), entity->Name(), entity->Description());
            }
            continue;
        }
        const ItemCount item(first.ItemId.value_or(0), first.Count);
        const auto known = item.GetItem();
        if (singleItem) {
            (known != nullptr ? prize.SetBigItem(*known) : prize.SetBigItem(std::string(), false, ""))
                .Done([] {}, [](const std::exception_ptr&) {});
        } else {
            prize.SetItemCount(item);
        }
        // The hint must sit on the picture that is showing: the big one for a single item, the
        // small one otherwise.
        engine::GameObject* picture = singleItem ? (prize.IconBig ? &prize.IconBig->GetGameObject() : nullptr)
                                                 : (prize.icon ? &prize.icon->GetGameObject() : nullptr);
        if (known != nullptr && picture != nullptr) {
            LoadHint(*picture, known->Name(), known->GetDescNeedFor());
        }
    }
}
