/*
 * Shows one contract slot as two sides that take turns: the needed items with the start button,
 * and the timer with the speed-up button. The slot's time left decides the state, and SetState
 * fades one side out and the other in. Starting and speeding up are done by the functions given to
 * Init; once their promises resolve, UpdateState reads the slot again. During a start,
 * lockCheckItems keeps the needed items from being redrawn until the reward window has closed.
 */
#include "UI/Screens/MiniGames/ForestGame/MainWindow/Bariga/ForestKeyItemClip.h"

#include "Core/Controllers/ForestEventController.h"
#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Static/Bank/UserBank.h"
#include "Static/Contracts/Contracts.h"
#include "Static/Contracts/FarmContract.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/General/ItemCountView.h"
#include "UI/Hints/HeaderTextHint.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/Hints/HintDisplayMouseDown.h"
#include "UI/Hints/ItemProductionHint.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "User/GameChecks.h"
#include "User/MiniGames/UserMiniGameBarigaSlot.h"
#include "User/UserData.h"
#include "Utils/AnimationController/AnimHelper.h"
#include "Utils/TextFormatting.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <utility>

namespace {

constexpr float KEY_NEED_STEP = 115;
constexpr int NEED_HINT_WIDTH = 450;

} // namespace

void ForestKeyItemClip::Init(ForestMainWindow* window, std::shared_ptr<UserMiniGameBarigaSlot> slot, int index,
    SlotAction onStart, SlotAction onSpeedUp)
{
    // The slot and both actions are stored before the base Init, because that call already draws
    // the chest and reads its state from the slot.
    _barigaSlot = std::move(slot);
    _index = index;
    onStartContract = std::move(onStart);
    onSpeedUpContract = std::move(onSpeedUp);
    // Forgets the price drawn for an earlier slot, in case Init is called again with another one.
    _wasSpeedUp = -1;
    ForestKeyAbstractItemClip::Init(window, CHEST_TYPE_KEY);
}

std::vector<ItemCount> ForestKeyItemClip::rewardItems() const
{
    return _barigaSlot != nullptr ? _barigaSlot->OutItems : std::vector<ItemCount>{};
}

std::int64_t ForestKeyItemClip::GetTimeLeft() const { return _barigaSlot != nullptr ? _barigaSlot->TimeLeft() : 0; }

// One unit of time left still means waiting; 0 means ready. A missing slot counts as 0 and so as
// ready, but OnBtnClick does nothing without one.
int ForestKeyItemClip::State() const { return GetTimeLeft() > 0 ? STATE_PAUSE : STATE_CAN_GET; }

void ForestKeyItemClip::Draw()
{
    ForestKeyAbstractItemClip::Draw();
    DrawNeedItems();
    // Comes after the base Draw, which writes the free keys' caption into this same text.
    if (engine::Text* desc = timeleftDesc.Get()) {
        desc->SetText(Utils::Localize(ForestEventController::EVENT_NAME() + "_keys_process_desc"));
    }
    _clicks.Clear();
    if (ButtonTextIcon* start = btnStart.Get()) {
        start->SetText(Utils::Localize("offer_change_btn"));
        _clicks.Add(start->onClick().Subscribe([this](const engine::Unit&) { OnBtnClick(); }));
    }
    if (ButtonTextIcon* speedUp = btnSpeedup.Get()) {
        DrawSpeedUpPrice();
        speedUp->SetOnDoubleClick([this] { OnSpeedupClick(); });
    }
    // On the first Init this returns at once, as the state is still STATE_NONE; on a later Draw
    // while waiting it refreshes the time.
    OnTimer();
}

void ForestKeyItemClip::DrawNeedItems()
{
    engine::GameObject* panel = itemsPanel.Get();
    if (panel == nullptr || _barigaSlot == nullptr) {
        return;
    }
    // The row is rebuilt from nothing each time, so the old views go first or they would lie under
    // the new ones.
    for (engine::GameObject* child : panel->Children()) {
        engine::Object::DestroyImmediate(child);
    }
    const std::optional<engine::Template> counter = WindowTemplates::Load(itemTemplate);
    const std::vector<ItemCount>& needs = _barigaSlot->InItems;
    // Centres the row on the panel. With three needs middle is 1 and the views stand at -115, 0
    // and 115; with two it is 0.5 and they stand at -57.5 and 57.5.
    const float middle = (static_cast<float>(needs.size()) - 1) / 2;
    for (std::size_t i = 0; counter && i < needs.size(); ++i) {
        engine::GameObject& view = counter->Instantiate(panel);
        engine::RectTransform::Ensure(view).SetAnchoredPosition({(static_cast<float>(i) - middle) * KEY_NEED_STEP, 0});
        const auto item = needs[i].GetItem();
        // An unknown item keeps its place in the row, but gets no count and no hint.
        if (item == nullptr) {
            continue;
        }
        TrainLayout::Cell(view).SetItemCount(needs[i]);
        const auto contract = Game::Static != nullptr && Game::Static->Contracts != nullptr
            ? Game::Static->Contracts->GetFirstByResultItem(item.get())
            : nullptr;
        if (contract != nullptr) {
            SetupNeedHint(view, item, *contract);
        }
    }
}

void ForestKeyItemClip::SetupNeedHint(engine::GameObject& view, const std::shared_ptr<Item>& item, const Contract& contract)
{
    // An available contract leads to the production hint, any other to the level it needs. The
    // callbacks capture the item pointer and the level by value, so they do not refer back to the
    // contract.
    HintDisplayMouseDown& display = contract.IsAvailable()
        ? HintBuilder::SetupOnMouseEnterOrDownHint<ItemProductionHint>(
              view, [item](ItemProductionHint& hint) { hint.SetData(item); }, nullptr, "ItemProductionHint")
        : HintBuilder::SetupOnMouseEnterOrDownHint<HeaderTextHint>(view, [level = contract.MinPlayerLevel](HeaderTextHint& hint) {
              hint.SetData(HeaderTextHintData(Utils::Localize("need_level_desc", {std::to_string(level)}), {}, NEED_HINT_WIDTH));
          });
    display.SetPosition(DisplayPosition::Mouse)
        .SetPivotPosition(FixPosition::WidthAndHeight)
        .SetDisplayOffset(0.8f, 0.6f)
        .SetDelayHide(true);
}

void ForestKeyItemClip::DrawSpeedUpPrice()
{
    ButtonTextIcon* button = btnSpeedup.Get();
    const auto money2 = Game::Static != nullptr && Game::Static->Items != nullptr ? Game::Static->Items->Money2() : nullptr;
    if (button == nullptr || money2 == nullptr || _barigaSlot == nullptr) {
        return;
    }
    // Remembers the price now on the button; OnTimer compares the slot's price with it and redraws
    // only when they differ.
    _wasSpeedUp = _barigaSlot->SpeedUp();
    TextFormatting::CheckAsianStringPrice(*button, ItemCount(money2->Id, _wasSpeedUp), "speed_up");
}

void ForestKeyItemClip::OnTimer()
{
    if (_curState != STATE_PAUSE || _barigaSlot == nullptr) {
        return;
    }
    if (_barigaSlot->SpeedUp() != _wasSpeedUp) {
        DrawSpeedUpPrice();
    }
    const std::int64_t left = GetTimeLeft();
    if (engine::Text* text = timeleftText.Get()) {
        text->SetText(TextFormatting::GetCharNumericTime(left, true, -1));
    }
    // The text has already been written for the last tick when the state changes, which swaps the
    // timer side for the needed items.
    if (left <= 0) {
        SetState(State());
    }
}

std::vector<engine::GameObject*> ForestKeyItemClip::ItemsSide() const
{
    return {itemsPanel.Get(), btnStart ? &btnStart->GetGameObject() : nullptr};
}

std::vector<engine::GameObject*> ForestKeyItemClip::TimerSide() const
{
    return {timerPanel.Get(), btnSpeedup ? &btnSpeedup->GetGameObject() : nullptr};
}

void ForestKeyItemClip::SetState(int state)
{
    if (state == _curState) {
        return;
    }
    const int previous = _curState;
    _curState = state;
    const bool ready = state == STATE_CAN_GET;
    AnimateChest(ready, READY_ANIMATION);
    // The first state appears without a fade, since there is no earlier look to change from. Both
    // sides are still set, so whatever the layout left visible is corrected.
    if (previous == STATE_NONE) {
        ShowHideItems(ready ? TimerSide() : ItemsSide(), ready ? ItemsSide() : TimerSide(), true).Done();
        return;
    }
    // The wait is over: the hint and, unless locked, the needed items are brought up to date
    // before they fade in.
    if (previous == STATE_PAUSE) {
        OnContractUpdated();
        ShowHideItems(TimerSide(), ItemsSide(), false).Done();
        return;
    }
    ShowHideItems(ItemsSide(), TimerSide(), false).Done();
    // Works only because _curState is already STATE_PAUSE; it fills in time and price now instead
    // of leaving old values until the next tick.
    OnTimer();
}

engine::Promise<void> ForestKeyItemClip::ShowHideItems(
    const std::vector<engine::GameObject*>& toHide, const std::vector<engine::GameObject*>& toShow, bool instant)
{
    std::vector<engine::GameObject*> hidden;
    std::vector<engine::GameObject*> shown;
    for (engine::GameObject* node : toHide) {
        if (node != nullptr) {
            // A node to hide is switched on first so that its fade can be seen; one to show starts
            // at alpha 0 so that it does not flash at full strength.
            node->SetActive(true);
            hidden.push_back(node);
        }
    }
    for (engine::GameObject* node : toShow) {
        if (node != nullptr) {
            Utils::SetAlpha(*node, 0);
            node->SetActive(true);
            shown.push_back(node);
        }
    }
    const float time = instant ? 0 : FADE_TIME;
    // Both fades run side by side, and the returned promise follows only the showing one.
    AnimHelper::HideAlphaArray(hidden, time, true).Done();
    return AnimHelper::ShowAlphaArray(shown, time);
}

void ForestKeyItemClip::OnBtnClick()
{
    if (!onStartContract || _barigaSlot == nullptr) {
        return;
    }
    ForestKeyAbstractItemClip::OnBtnClick();
    // Locked before the start is sent, since the slot may change while the request and the reward
    // window are running.
    lockCheckItems = true;
    // Copied now so that the window shows what this start gave, even if the slot holds other items
    // by then.
    const std::vector<ItemCount> shown = _barigaSlot->OutItems;
    const engine::Handle<ForestKeyItemClip> self(this);
    onStartContract(_barigaSlot)
        .Then([self, shown] {
            if (SoundManager* sound = Game::Sound.Get()) {
                sound->PlaySoundPurchase();
            }
            ForestKeyItemClip* clip = self.Get();
            if (clip == nullptr) {
                return engine::Promise<void>::Resolved();
            }
            clip->UpdateState();
            // Returning the window's promise makes Finally wait until it closes. No query or
            // advert is passed, as the start has already been made.
            return clip->ShowChestWindow(shown, nullptr, nullptr);
        })
        .Finally([self] {
            // A refused start shows nothing either: the needed items follow the slot again.
            if (ForestKeyItemClip* clip = self.Get()) {
                // Unlocked first, or OnContractUpdated would skip the needed items.
                clip->lockCheckItems = false;
                clip->OnContractUpdated();
            }
        })
        .Done([] {}, [](const std::exception_ptr&) {});
}

void ForestKeyItemClip::OnContractUpdated()
{
    RedrawHint();
    if (!lockCheckItems) {
        DrawNeedItems();
    }
}

void ForestKeyItemClip::OnSpeedupClick()
{
    if (_barigaSlot == nullptr || !onSpeedUpContract) {
        return;
    }
    // When the player is short of money, the bank only gets the reference for this purchase and
    // the slot is left as it is.
    if (Game::Checks == nullptr || !Game::Checks->EnoughMoney2(_barigaSlot->SpeedUp())) {
        if (Game::User != nullptr && Game::User->Bank != nullptr) {
            Game::User->Bank->SetRef(SPEED_UP_REF);
        }
        return;
    }
    const engine::Handle<ForestKeyItemClip> self(this);
    onSpeedUpContract(_barigaSlot).Done(
        [self] {
            if (SoundManager* sound = Game::Sound.Get()) {
                sound->PlaySoundPurchase();
            }
            if (ForestKeyItemClip* clip = self.Get()) {
                // If the slot now has no time left, this brings back the needed items; otherwise
                // the state is unchanged and nothing moves.
                clip->UpdateState();
            }
        },
        [](const std::exception_ptr&) {});
}
