/*
 * Draws one market slot as empty, selling or sold, with different faces for the player's own
 * market and another player's. Init stores the slot, forgets the last drawn state and calls
 * Refresh, which derives the state, switches the panels and hands over to DrawSold or DrawSelling.
 * The remembered state lets a repeated Refresh stop early, and it also picks the click sound.
 * Icons and the item count keep their own last drawn values, which outlive Init, so a view reused
 * for the same goods does not load the picture again.
 */
#include "UI/Screens/Market/MarketSlotView.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Localization/GameLocalization.h"
#include "Static/GameLevels/GameLevel.h"
#include "Static/Items/Item.h"
#include "UI/ControlElements/BasicButtonLongClickDisable.h"
#include "UI/General/UserView.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/Hints/HintDisplayMouseDownWithDelayOrMovingClose.h"
#include "UI/Hints/ItemProductionHint.h"
#include "UI/HUD/WhereNeedPanel.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "User/Market/UserMarket.h"
#include "User/Market/UserMarketSlot.h"
#include "User/UserData.h"
#include "User/UserSettings.h"
#include "Utils/Utils.h"

#include "engine/core/Tween.h"
#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>
#include <utility>

namespace {

void SetSlotText(const engine::Handle<engine::Text>& field, const std::string& text)
{
    if (engine::Text* shown = field.Get()) {
        shown->SetText(text);
    }
}

// Takes a scene node or a component: a node is switched directly, a component through the node
// that carries it. An empty handle is skipped, so a layout may lack the part.
template <class T>
void ShowSlotPart(const engine::Handle<T>& field, bool shown)
{
    if (T* part = field.Get()) {
        if constexpr (std::is_same_v<T, engine::GameObject>) {
            part->SetActive(shown);
        } else {
            part->GetGameObject().SetActive(shown);
        }
    }
}

engine::Tween SlotScaleStep(engine::GameObject& object, engine::Vector3 end, float duration)
{
    // Both callbacks hold a handle instead of the reference, so a step that runs after the object
    // is gone reads a zero vector and writes nothing.
    engine::Handle<engine::GameObject> owner(&object);
    return engine::Tween::To([owner] { return owner ? owner->GetTransform().LocalScale() : engine::Vector3{}; },
        [owner](engine::Vector3 scale) {
            if (owner) {
                owner->GetTransform().SetLocalScale(scale);
            }
        },
        end, duration);
}

void PlaySlotSound(void (SoundManager::*play)())
{
    if (SoundManager* sound = Game::Sound.Get()) {
        (sound->*play)();
    }
}

} // namespace

void MarketSlotView::Awake()
{
    engine::GameObject& root = GetGameObject();
    engine::GameObject* button = TrainLayout::Node(root, "slotButton");
    // A layout without a "slotButton" node makes the whole tile the button.
    engine::GameObject& buttonNode = button != nullptr ? *button : root;
    auto* longClick = buttonNode.GetComponent<BasicButtonLongClickDisable>();
    slotButton = longClick != nullptr ? longClick : &buttonNode.AddComponent<BasicButtonLongClickDisable>();
    // The tile's texts and icons are its face: a press darkens them in their own colours, never paints them
    // white, and those colours are read at the first press, once the goods' icon has replaced the template's.
    slotButton->ColorMultiply = true;
    slotButton->GetGraphicOnFirstInteraction = true;
    emptyPanel = TrainLayout::Node(root, "emptyPanel");
    emptyText = TrainLayout::Text(root, "emptyText");
    soldPanel = TrainLayout::Node(root, "soldPanel");
    goldCountSold = TrainLayout::Text(root, "goldCountSold");
    teletypeIconSold = TrainLayout::Image(root, "teletypeIconSold");
    if (engine::GameObject* buyer = TrainLayout::Node(root, "userView")) {
        auto* view = buyer->GetComponent<UserView>();
        userView = view != nullptr ? view : &buyer->AddComponent<UserView>();
        userView->avatar = TrainLayout::Image(*buyer, "avatar");
        userView->userName = TrainLayout::Text(*buyer, "userName");
    }
    soldOtherPanel = TrainLayout::Node(root, "soldOtherPanel");
    soldText = TrainLayout::Text(root, "soldText");
    soldOtherItem = TrainLayout::Image(root, "soldOtherItem");
    sellingPanel = TrainLayout::Node(root, "sellingPanel");
    teletypeIcon = TrainLayout::Image(root, "teletypeIcon");
    itemIcon = TrainLayout::Image(root, "itemIcon");
    itemCount = TrainLayout::Text(root, "itemCount");
    goldCount = TrainLayout::Text(root, "goldCount");
    levelNeed = TrainLayout::Text(root, "levelNeed");
    if (engine::GameObject* marks = TrainLayout::Node(root, "whereNeed")) {
        auto* panel = marks->GetComponent<WhereNeedPanel>();
        whereNeed = panel != nullptr ? panel : &marks->AddComponent<WhereNeedPanel>();
        whereNeed->car = TrainLayout::Node(*marks, "car");
        whereNeed->train = TrainLayout::Node(*marks, "train");
        whereNeed->zip = TrainLayout::Node(*marks, "zip");
        whereNeed->copter = TrainLayout::Node(*marks, "copter");
        whereNeed->postman = TrainLayout::Node(*marks, "postman");
    }
}

void MarketSlotView::SetSlot(std::shared_ptr<UserMarketSlot> slot)
{
    _UserMarketSlot = std::move(slot);
    // Ownership is settled once per slot and steers each later redraw. A null slot, or one without
    // a market or an owner, counts as not the player's own.
    const UserMarket* market = _UserMarketSlot != nullptr ? _UserMarketSlot->Market : nullptr;
    _isCurrent = market != nullptr && market->User != nullptr && market->User->IsCurrent();
}

void MarketSlotView::Init(std::shared_ptr<UserMarketSlot> slot, ClickAction onClick)
{
    SetSlot(std::move(slot));
    InitOnce();
    // Refresh returns early on an unchanged state, so without this reset a view passed from one
    // selling slot to another would keep the old price and goods.
    lastState = SlotState::None;
    Refresh();
    const float delay = HintAppearDelay();
    baseScale = GetGameObject().GetTransform().LocalScale();
    _onClick = std::move(onClick);
    if (BasicButtonLongClickDisable* button = slotButton.Get()) {
        // Init can run again on the same view; clearing the earlier handlers keeps one tap from
        // running the action twice.
        button->onClick().Clear();
        _click = button->onClick().Subscribe([this](const engine::Unit&) {
            // The sound comes before the action because it is chosen from lastState, which a
            // refresh caused by the action may change: a sold slot that became empty would play
            // the ordinary click.
            SoundClickBasedOnState();
            if (_onClick) {
                _onClick(*this);
            }
        });
        button->LongClickDisableTime = delay;
        AttachHint(delay);
    }
}

float MarketSlotView::HintAppearDelay() const
{
    // A setting of 0 means the same as no setting, no user or no settings object: the constant
    // applies. Any other value, such as 0.4, is used as it is.
    const float setting = Game::User != nullptr && Game::User->Settings != nullptr
        ? Game::User->Settings->LongHintButtonClickDelayMarket()
        : 0.0f;
    return setting != 0 ? setting : HINT_APPEAR_DELAY_CONST;
}

// Needs a live slotButton, which Init checks before the call. The callback finds the slot when it
// runs, not when it is attached, so it reports the goods the view holds by then, or null if the
// view is gone or its slot is not selling.
void MarketSlotView::AttachHint(float delay)
{
    engine::Handle<MarketSlotView> self(this);
    auto& display = HintBuilder::SetupHintShower<HintDisplayMouseDownWithDelayOrMovingClose, ItemProductionHint>(
        "ItemProductionHint", slotButton->GetGameObject(), [self](ItemProductionHint& hint) {
            const MarketSlotView* view = self.Get();
            const UserMarketSlot* slot = view != nullptr ? view->Slot().get() : nullptr;
            hint.SetData(slot != nullptr && slot->IsSelling() ? slot->ItemCount->GetItem() : nullptr);
        });
    display.SetPosition(DisplayPosition::Mouse).SetPivotPosition(FixPosition::WidthAndHeight).SetDelayAppear(true);
    display.SetOpenTimerDelay(delay);
}

void MarketSlotView::InitOnce()
{
    // Init runs for each slot the view is given, but the locale subscription must be made once.
    if (initOnce) {
        return;
    }
    initOnce = true;
    LocalizeText();
    _locale = GameLocalization::OnChangeLocaleEvent.Subscribe([this] { LocalizeText(); });
}

void MarketSlotView::LocalizeText()
{
    SetSlotText(emptyText, Utils::Localize("to_sale_text"));
    SetSlotText(soldText, Utils::Localize("sold_label"));
}

// False without an item, and a missing user or level counts as level 0. Goods that need level 12
// fail at 11 and pass at 12.
bool MarketSlotView::IsEnoughLevel() const
{
    const UserMarketSlot* slot = _UserMarketSlot.get();
    const std::shared_ptr<Item> item = slot != nullptr && slot->ItemCount ? slot->ItemCount->GetItem() : nullptr;
    const int level = Game::User != nullptr && Game::User->Level != nullptr ? Game::User->Level->Id : 0;
    return item != nullptr && level >= item->NeedLevel;
}

// Returns true when the state was already the current one, which tells Refresh to stop; a real
// change is stored and gives false.
bool MarketSlotView::SetState(SlotState state)
{
    if (state == lastState) {
        return true;
    }
    lastState = state;
    return false;
}

void MarketSlotView::SoundClickBasedOnState() const
{
    switch (lastState) {
    case SlotState::Sold:
        PlaySlotSound(&SoundManager::PlayGetRewardFromMarket);
        break;
    case SlotState::Selling:
    case SlotState::Empty:
        PlaySlotSound(&SoundManager::PlaySoundMarketItemClick);
        break;
    case SlotState::None:
        break;
    }
}

void MarketSlotView::Refresh()
{
    const UserMarketSlot* slot = _UserMarketSlot.get();
    if (slot == nullptr) {
        // Going back to None makes the next slot count as a change whatever its state, so the
        // hidden tile is switched on and drawn again.
        lastState = SlotState::None;
        GetGameObject().SetActive(false);
        return;
    }
    const SlotState state = slot->IsSold() ? SlotState::Sold : slot->IsSelling() ? SlotState::Selling : SlotState::Empty;
    // Changes within one state end here: a new price on a slot that is still selling is drawn
    // through Init, which clears lastState first.
    if (SetState(state)) {
        return;
    }
    // Lifts the disabling that DrawSold puts on goods sold in another player's market, and resets
    // the flag so that a later sale can disable the tile again.
    if (state != SlotState::Sold) {
        Utils::SetEnabled(&GetGameObject(), true);
        _wasDisabled = false;
    }
    GetGameObject().SetActive(true);
    ShowSlotPart(emptyPanel, slot->IsEmpty() && _isCurrent);
    ShowSlotPart(soldPanel, slot->IsSold() && _isCurrent);
    ShowSlotPart(soldOtherPanel, slot->IsSold() && !_isCurrent);
    ShowSlotPart(sellingPanel, slot->IsSelling());
    ShowSlotPart(levelNeed, !_isCurrent && !IsEnoughLevel());
    ShowSlotPart(teletypeIcon, slot->WithPromotion() && _isCurrent);
    ShowSlotPart(teletypeIconSold, slot->WithPromotion() && _isCurrent);
    // The order marks belong to goods another player offers; the selling redraw shows them.
    ShowSlotPart(whereNeed, false);
    if (slot->IsSold()) {
        DrawSold();
    } else if (slot->IsSelling()) {
        DrawSelling();
    }
}

// Refresh has already ruled out a null slot. The own market shows the buyer and the amount earned
// and returns; another player's market gets a disabled tile with the sold goods' picture.
void MarketSlotView::DrawSold()
{
    const UserMarketSlot& slot = *_UserMarketSlot;
    if (_isCurrent) {
        if (UserView* buyer = userView.Get()) {
            buyer->Init(slot.BoughtUser, static_cast<UserView::UserDisplayOptions>(
                static_cast<int>(UserView::UserDisplayOptions::Avatar) | static_cast<int>(UserView::UserDisplayOptions::Name)));
        }
        SetSlotText(goldCountSold, std::to_string(slot.Cost));
        // The amount can change the label's width, as from 95 to 1250, so the parent's layout is
        // rebuilt.
        if (engine::Text* label = goldCountSold.Get(); label != nullptr && label->GetGameObject().Parent() != nullptr) {
            Utils::ForceRebuildLayoutOnNextFrame(engine::RectTransform::Ensure(*label->GetGameObject().Parent()));
        }
        return;
    }
    if (!_wasDisabled) {
        Utils::SetEnabled(&GetGameObject(), false);
        _wasDisabled = true;
    }
    // The picture is loaded only when the id differs from the last one loaded here: after item 7,
    // another sale of item 7 keeps it and item 9 replaces it. Without a LastItem the old picture
    // stays.
    const int itemId = slot.LastItem != nullptr ? slot.LastItem->Id : -1;
    if (engine::Image* icon = soldOtherItem.Get(); icon != nullptr && slot.LastItem != nullptr && itemId != _lastSoldItemId) {
        IconPlacer::LoadItemImage(icon, *slot.LastItem).Done();
        _lastSoldItemId = itemId;
    }
}

void MarketSlotView::DrawSelling()
{
    const UserMarketSlot& slot = *_UserMarketSlot;
    SetSlotText(goldCount, std::to_string(slot.Cost));
    // Relies on a selling slot having an ItemCount. The item itself may be null, in which case the
    // icon is left alone and the needed level is taken as 0.
    const std::shared_ptr<Item> item = slot.ItemCount->GetItem();
    if (engine::Image* icon = itemIcon.Get(); icon != nullptr && item != nullptr && item->Id != _lastItemId) {
        IconPlacer::LoadItemImage(icon, *item).Done();
        _lastItemId = item->Id;
    }
    // A count of 10 is written as "x10", and the text is rebuilt only when the number differs from
    // the last one drawn.
    if (slot.ItemCount->Count != _lastItemCount) {
        _lastItemCount = slot.ItemCount->Count;
        SetSlotText(itemCount, "x" + std::to_string(_lastItemCount));
    }
    if (WhereNeedPanel* marks = whereNeed.Get()) {
        marks->GetGameObject().SetActive(!_isCurrent);
        if (!_isCurrent) {
            marks->UpdateVisual(item.get());
        }
    }
    const int needLevel = item != nullptr ? item->NeedLevel : 0;
    // For a level 5 player and goods that need level 8, the text is built with "8"; once the level
    // is enough it is emptied.
    SetSlotText(levelNeed, IsEnoughLevel() ? std::string() : Utils::Localize("need_user_level", {std::to_string(needLevel)}));
}

void MarketSlotView::OnSelectAnimation()
{
    selectTween.Kill();
    engine::GameObject& object = GetGameObject();
    // A killed run may have stopped partway, so the tile returns to its rest scale before the next
    // one starts.
    object.GetTransform().SetLocalScale(baseScale);
    const engine::Vector3 b = baseScale;
    constexpr float step = 0.07f;
    // Four steps of 0.07 take 0.28 seconds: wide, tall, wide, then rest. The targets are multiples
    // of the rest scale, so a tile resting at 2 by 2 first goes to 2.2 by 1.9. The closing
    // callback drops the finished sequence.
    selectTween = engine::Sequence::Create()
                      .Append(SlotScaleStep(object, {1.1f * b.x, 0.95f * b.y, b.z}, step))
                      .Append(SlotScaleStep(object, {0.95f * b.x, 1.05f * b.y, b.z}, step))
                      .Append(SlotScaleStep(object, {1.1f * b.x, 0.95f * b.y, b.z}, step))
                      .Append(SlotScaleStep(object, b, step))
                      .AppendCallback([this] { selectTween = engine::Sequence(); });
}

void MarketSlotView::OnDestroy()
{
    // The sequence and both subscriptions hold callbacks that capture this view, so they must end
    // before it is gone.
    selectTween.Kill();
    _click.Dispose();
    _locale.Dispose();
}
