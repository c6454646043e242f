/*
 * Fills the postman's order panel from the current record and reports how the order ended. Init
 * sets up the slots, timer and cancel button at once but leaves the progress row to the next
 * frame. A finished sale comes back through OnSellAction, which raises the touch locker, plays the
 * success mark, and only then raises the served event and closes the panel. Giving up raises the
 * fail event and closes. Callbacks that may outlive the panel hold a handle and copies instead of
 * a bare this.
 */
#include "UI/Floating/Estate/EstatePostmanOrderPanel.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "GameLogger.h"
#include "Network/Queries/ServerObjects/Estate2/ServerEstate2Order.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/Floating/Estate/EstatePostmanMapView.h"
#include "UI/Floating/Estate/EstatePostmanModel.h"
#include "UI/Floating/Estate/EstatePostmanOrderProgress.h"
#include "UI/Floating/Estate/EstatePostmanOrderTimer.h"
#include "UI/Floating/Estate/EstatePostmanPanelWithOrder.h"
#include "UI/Floating/Estate/EstatePostmanRewardPresent.h"
#include "UI/Floating/VariablePanelLoader.h"
#include "Utils/Utils.h"

#include "engine/core/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <string>

engine::GameObject& EstatePostmanOrderPanel::Init(::MapObject* obj)
{
    // Drops the timer and button subscriptions of an earlier Init; otherwise one click on the
    // cancel button would be handled twice.
    _subscriptions.Clear();
    if (engine::GameObject* locker = _touchLocker.Get()) {
        locker->SetActive(false);
    }
    if (engine::Text* title = _titleTextField.Get()) {
        title->SetText(Utils::Localize("estate_postman_orderpanel_title"));
    }
    const ServerEstate2Order* record = EstatePostmanModel::Record();
    if (record == nullptr) {
        GameLogger::warning("[EstatePostmanOrderPanel] No postman order");
    } else {
        InitSlots(*record);
        InitTimer(*record);
        if (EstatePostmanRewardPresent* present = _estatePostmanRewardPresent.Get()) {
            present->Init(record->Rewards.value_or(std::vector<ItemCount>{}));
        }
        InitProgressNextFrame(*record);
    }
    // Runs without a record too: isTutor is then false, so the cancel button shows and the player
    // can still leave the panel.
    InitCancelButton(record != nullptr && record->IsTutor);
    return UiPanelBase::Init(obj);
}

void EstatePostmanOrderPanel::InitSlots(const ServerEstate2Order& record)
{
    static const std::vector<ServerEstate2Slot> noSlots;
    const std::vector<ServerEstate2Slot>& slots = record.ServerEstate2Slots ? *record.ServerEstate2Slots : noSlots;
    if (slots.size() > _estatePostmanPanelWithOrders.size()) {
        GameLogger::warning("[EstatePostmanOrderPanel] " + std::to_string(slots.size()) + " slots but "
            + std::to_string(_estatePostmanPanelWithOrders.size()) + " slot views");
    }
    // The handler outlives the panel: a sale may end after the panel went.
    auto sold = [self = engine::Handle<EstatePostmanOrderPanel>(this), served = OnOrderSuccessfullySellAction](
                    const std::vector<ItemCount>& rewards) {
        // While the panel lives, the reward waits for the success animation; once it is gone there
        // is nothing to animate, so the reward goes straight to the captured event.
        if (EstatePostmanOrderPanel* panel = self.Get()) {
            panel->OnSellAction(rewards);
        } else {
            served.Invoke(rewards);
        }
    };
    for (std::size_t index = 0; index < _estatePostmanPanelWithOrders.size(); ++index) {
        EstatePostmanPanelWithOrder* view = _estatePostmanPanelWithOrders[index].Get();
        if (view == nullptr) {
            continue;
        }
        // Hides views beyond the record's slots: with two slots and three views, index 2 fails 2 <
        // 2 and goes inactive.
        view->GetGameObject().SetActive(index < slots.size());
        if (index >= slots.size()) {
            continue;
        }
        const ServerEstate2Slot& slot = slots[index];
        // The position in the record doubles as the slot id that SellOrder receives later, so
        // slots must not be filtered or reordered before this loop.
        const int slotId = static_cast<int>(index);
        // The last argument asks for the tutor's hand, which only slot 0 of a tutor order gets.
        view->Init(slot.inItems.value_or(std::vector<ItemCount>{}), slot.outItems.value_or(std::vector<ItemCount>{}),
            slotId, record.IsTutor, record.IsTutor && slotId == 0);
        // A series out of time takes no more deals (the server refuses them):
        // its deals still show, and only giving it up is left.
        if (ButtonText* sell = view->_orderSellButton.Get()) {
            sell->GetGameObject().SetActive(!record.OrderFailed());
        }
        // Removing first keeps a single handler per view when Init runs again; two would hand the
        // same reward on twice.
        view->OnSellAction.Remove(this);
        view->OnSellAction.Add(sold, this);
    }
}

void EstatePostmanOrderPanel::InitTimer(const ServerEstate2Order& record)
{
    EstatePostmanOrderTimer* timer = _orderTimer.Get();
    if (timer == nullptr) {
        return;
    }
    if (!record.NeedOrderTimer()) {
        timer->Disable();
        return;
    }
    // Must come before timer->Init, which updates at once: an end time already past raises the
    // event inside that call, and a later subscriber would miss it.
    _subscriptions.Add(timer->OnTimerEndAction.Subscribe([this] { VariablePanelLoader::CloseThroughHost(*this); }));
    timer->Init(record.OrderTime.value_or(0));
}

void EstatePostmanOrderPanel::InitProgressNextFrame(const ServerEstate2Order& record)
{
    const engine::Handle<EstatePostmanOrderPanel> self(this);
    // The record is captured by value because the caller's reference may be gone by the next
    // frame, and the panel by handle because it may be closed by then.
    engine::Waits::NextFrame().Done([self, record] {
        EstatePostmanOrderPanel* panel = self.Get();
        EstatePostmanOrderProgress* progress = panel != nullptr ? panel->_estatePostmanOrderProgress.Get() : nullptr;
        if (progress != nullptr) {
            progress->MoveUnderAndInit(panel->GetGameObject(), record);
        }
    });
}

void EstatePostmanOrderPanel::InitCancelButton(bool isTutor)
{
    ButtonText* button = _cancelOrderButton.Get();
    if (button == nullptr) {
        return;
    }
    button->GetGameObject().SetActive(!isTutor);
    button->SetText(Utils::Localize("remove_pers_order"));
    _subscriptions.Add(button->onClick().Subscribe([this](engine::Unit) { OnCancelOrderButton(); }));
}

void EstatePostmanOrderPanel::OnSellAction(const std::vector<ItemCount>& rewards)
{
    // Nothing here lowers the locker again: it stays up through the animation until the panel
    // closes, and the next Init resets it.
    if (engine::GameObject* locker = _touchLocker.Get()) {
        locker->SetActive(true);
    }
    EstatePostmanOrderProgress* progress = _estatePostmanOrderProgress.Get();
    // Without a progress row a resolved promise takes the animation's place, so the reward and the
    // closing still follow.
    engine::Promise<void> shown = progress != nullptr ? progress->SetCurrentAsSuccess() : engine::Promise<void>::Resolved();
    shown.Done([self = engine::Handle<EstatePostmanOrderPanel>(this), served = OnOrderSuccessfullySellAction, rewards] {
        // Uses the captured event, so the reward arrives even if the panel went during the
        // animation. The handle is checked only afterwards, because a listener may close the panel
        // itself.
        served.Invoke(rewards);
        if (EstatePostmanOrderPanel* panel = self.Get()) {
            VariablePanelLoader::CloseThroughHost(*panel);
        }
    });
}

void EstatePostmanOrderPanel::OnCancelOrderButton()
{
    OnOrderFailAction.Invoke();
    // The handler may have opened the next panel, which closed this one already.
    if (!IsClosing()) {
        VariablePanelLoader::CloseThroughHost(*this);
    }
}

void EstatePostmanOrderPanel::PlaySoundCancel()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundCancel();
    }
}

void EstatePostmanOrderPanel::MoveToObject() { EstatePostmanMapView::MoveTo(MapObject(), CameraOffset); }

void EstatePostmanOrderPanel::OnDestroy()
{
    // These handlers capture a bare this, so they have to be cut off before the panel is gone.
    _subscriptions.Dispose();
    UiPanelBase::OnDestroy();
}
