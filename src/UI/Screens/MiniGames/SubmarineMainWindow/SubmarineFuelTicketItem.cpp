/*
 * Runs one exchange slot, where the player gives items and gets fuel, then waits for a timer that
 * can be sped up. The slot's time left is the one source of the state: UpdateState compares it
 * with the state on show and switches between the exchange side and the timer side. Starting and
 * speeding up are done by callbacks given to Init, which return promises; when these succeed,
 * UpdateState is called again. OnTimer keeps the countdown and the price current and ends the
 * processing state. Callbacks that may outlive the ticket hold a handle to it instead of a plain
 * pointer.
 */
#include "UI/Screens/MiniGames/SubmarineMainWindow/SubmarineFuelTicketItem.h"

#include "Game.h"
#include "Static/Bank/UserBank.h"
#include "Static/Contracts/Contracts.h"
#include "Static/Contracts/FarmContract.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/DropController.h"
#include "UI/General/ItemCountView.h"
#include "UI/Hints/HeaderTextHint.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/Hints/HintDisplayMouseDown.h"
#include "UI/Hints/ItemProductionHint.h"
#include "UI/Screens/MiniGames/SubmarineMainWindow/SubmarineMainWindow.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "User/GameChecks.h"
#include "User/MiniGames/UserMiniGameBarigaSlot.h"
#include "User/UserData.h"
#include "Utils/TextFormatting.h"
#include "Utils/Utils.h"

#include "engine/core/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <utility>

namespace {

constexpr float TICKET_NEED_STEP = 84;

void TicketShow(engine::Component* part, bool shown)
{
    if (part != nullptr) {
        part->GetGameObject().SetActive(shown);
    }
}

void TicketShow(engine::GameObject* node, bool shown)
{
    if (node != nullptr) {
        node->SetActive(shown);
    }
}

} // namespace

void SubmarineFuelTicketItem::Init(SubmarineMainWindow* window, std::shared_ptr<UserMiniGameBarigaSlot> slot,
    SlotAction onStartContract, SlotAction onSpeedUpContract)
{
    _window = window;
    UserFuelSlot = std::move(slot);
    _onStartContract = std::move(onStartContract);
    _onSpeedUpContract = std::move(onSpeedUpContract);
    // With no state on show, the UpdateState at the end of Init is sure to draw, and does so
    // without a fade.
    _curState = STATE_NONE;
    _wasSpeedUp = -1;
    // Init may be called again for another slot; dropping the old subscriptions keeps one press
    // from starting two contracts.
    _clicks.Clear();
    if (engine::Text* text = timerDescText.Get()) {
        text->SetText(Utils::Localize("submarine_fuel_process_desc"));
    }
    if (ButtonTextIcon* start = btnStart.Get()) {
        start->SetText(Utils::Localize("offer_change_btn"));
        start->onClick().Clear();
        _clicks.Add(start->onClick().Subscribe([this](const engine::Unit&) { OnStartClick(); }));
    }
    if (ButtonTextIcon* speedUp = btnSpeedup.Get()) {
        speedUp->SetOnDoubleClick([this] { OnSpeedUpClick(); });
    }
    DrawNeedsAndFuel();
    UpdateState();
}

// Where the item is made, or from which level its contract opens while it is still closed.
void SubmarineFuelTicketItem::SetupNeedHint(engine::GameObject& view, const std::shared_ptr<Item>& item)
{
    const auto contract = Game::Static != nullptr && Game::Static->Contracts != nullptr
        ? Game::Static->Contracts->GetFirstByResultItem(item.get())
        : nullptr;
    // An item without a known contract is treated like one whose contract is open and gets the
    // production hint. Both branches give the same display type, so the placement below applies to
    // either.
    HintDisplayMouseDown& display = contract == nullptr || contract->IsAvailable()
        ? HintBuilder::SetupOnMouseEnterOrDownHint<ItemProductionHint>(
              view, [item](ItemProductionHint& hint) { hint.SetData(item); }, nullptr, "ItemProductionHint")
        : HintBuilder::SetupOnMouseEnterOrDownHint<HeaderTextHint>(view, [level = contract->MinPlayerLevel](HeaderTextHint& hint) {
              hint.SetData(HeaderTextHintData(Utils::Localize("need_level_desc", {std::to_string(level)}), {}, NEED_HINT_WIDTH));
          });
    display.SetPosition(DisplayPosition::Mouse)
        .SetPivotPosition(FixPosition::WidthAndHeight)
        .SetDisplayOffset(0.8f, 0.6f)
        .SetDelayHide(true);
}

// No slot counts as no time left, which makes the ticket inactive.
std::int64_t SubmarineFuelTicketItem::GetTimeLeft() const { return UserFuelSlot != nullptr ? UserFuelSlot->TimeLeft() : 0; }

void SubmarineFuelTicketItem::DrawNeedsAndFuel()
{
    engine::GameObject* holder = itemsContainer.Get();
    if (UserFuelSlot == nullptr) {
        return;
    }
    if (holder != nullptr) {
        // The cells are rebuilt from scratch, so the old ones go first; otherwise each redraw
        // would add another row on top.
        for (engine::GameObject* child : holder->Children()) {
            engine::Object::DestroyImmediate(child);
        }
        const std::optional<engine::Template> need = WindowTemplates::Load(NEED_TEMPLATE_PATH);
        // Index of the row's centre, which may fall between two cells. Three items give 1 and the
        // positions -84, 0 and 84; two items give 0.5 and the positions -42 and 42.
        const float middle = (static_cast<float>(UserFuelSlot->InItems.size()) - 1) / 2;
        // If the template could not be loaded the loop does not start, and the fuel and the button
        // are still updated.
        for (std::size_t i = 0; need && i < UserFuelSlot->InItems.size(); ++i) {
            const ItemCount& cost = UserFuelSlot->InItems[i];
            engine::GameObject& view = need->Instantiate(holder);
            engine::RectTransform::Ensure(view).SetAnchoredPosition({(static_cast<float>(i) - middle) * TICKET_NEED_STEP, 0});
            ItemCountView& cell = TrainLayout::Cell(view);
            cell.SetItemCount(cost);
            if (const auto item = cost.GetItem()) {
                SetupNeedHint(view, item);
            }
        }
    }
    // The first output stands for the whole result here, and OnStartClick drops the same one.
    if (ItemCountView* fuel = fuelItemCount.Get(); fuel != nullptr && !UserFuelSlot->OutItems.empty()) {
        fuel->SetItemCount(UserFuelSlot->OutItems.front());
    }
    // New needs can change whether the exchange may run, so the button is checked after each
    // redraw.
    CheckButtonFilter();
}

void SubmarineFuelTicketItem::DrawSpeedUpPrice()
{
    ButtonTextIcon* button = btnSpeedup.Get();
    const auto money2 = Game::Static != nullptr && Game::Static->Items != nullptr ? Game::Static->Items->Money2() : nullptr;
    if (button == nullptr || money2 == nullptr || UserFuelSlot == nullptr) {
        return;
    }
    // Remembered so that OnTimer can tell when the price has moved. If the function returned early
    // above, the old value stays and a later tick tries again.
    _wasSpeedUp = UserFuelSlot->SpeedUp();
    TextFormatting::CheckAsianStringPrice(*button, ItemCount(money2->Id, _wasSpeedUp), "speed_up");
}

void SubmarineFuelTicketItem::CheckButtonFilter()
{
    if (ButtonTextIcon* start = btnStart.Get()) {
        start->SetButtonEnabled(UserFuelSlot != nullptr && UserFuelSlot->CanRun(false));
    }
}

void SubmarineFuelTicketItem::UpdateState()
{
    const int state = GetTimeLeft() > 0 ? STATE_PROCESSING : STATE_INACTIVE;
    // Calls that change nothing end here, so a fade in progress is not restarted.
    if (state == _curState) {
        return;
    }
    const bool animate = _curState != STATE_NONE;
    // The needs may have changed while the timer side was on show, so they are redrawn before
    // ShowState reveals them.
    if (_curState == STATE_PROCESSING) {
        DrawNeedsAndFuel();
    }
    _curState = state;
    if (state == STATE_PROCESSING) {
        // Price and time are filled in before the timer side appears, so it does not open with old
        // values.
        DrawSpeedUpPrice();
        if (engine::Text* text = timerText.Get()) {
            text->SetText(TextFormatting::GetNumericTime(GetTimeLeft()));
        }
    }
    ShowState(animate);
}

void SubmarineFuelTicketItem::ShowState(bool animate)
{
    const bool processing = _curState == STATE_PROCESSING;
    TicketShow(itemsContainer.Get(), !processing);
    TicketShow(fuelItemCount.Get(), !processing);
    TicketShow(btnStart.Get(), !processing);
    TicketShow(timerContainer.Get(), processing);
    TicketShow(btnSpeedup.Get(), processing);
    if (BasicButton* own = ownButton.Get()) {
        // The handler of the previous state must go, or one press could both start and speed up.
        // Processing asks for a double click and an idle ticket for a single one.
        own->onClick().Clear();
        if (processing) {
            own->SetOnDoubleClick([this] { OnSpeedUpClick(); });
        } else {
            _clicks.Add(own->onClick().Subscribe([this](const engine::Unit&) { OnStartClick(); }));
        }
    }
    engine::CanvasGroup* show = processing ? timerSide.Get() : exchangeSide.Get();
    engine::CanvasGroup* hide = processing ? exchangeSide.Get() : timerSide.Get();
    // Fades from an earlier switch drive the same two groups the other way, so they are stopped
    // before new alphas are set.
    _fadeIn.Kill();
    _fadeOut.Kill();
    if (show != nullptr) {
        show->GetGameObject().SetActive(true);
        // A fade starts from 0; without one the side is fully visible at once.
        show->SetAlpha(animate ? 0.0f : 1.0f);
    }
    if (hide != nullptr) {
        // When fading, the old side stays active so that it can be seen going; it is switched off
        // when its fade completes.
        hide->GetGameObject().SetActive(animate);
    }
    if (!animate) {
        return;
    }
    // The tweens run over later frames, when the groups may already be destroyed, so they look
    // them up through handles at each step.
    const engine::Handle<engine::CanvasGroup> in(show);
    const engine::Handle<engine::CanvasGroup> out(hide);
    if (show != nullptr) {
        // If the group is gone, the getter reports the end value, which leaves nothing to fade.
        _fadeIn = engine::Tween::To([in] { return in ? in->Alpha() : 1.0f; },
            [in](float value) {
                if (engine::CanvasGroup* live = in.Get()) {
                    live->SetAlpha(value);
                }
            },
            1.0f, FADE_TIME);
    }
    if (hide != nullptr) {
        _fadeOut = engine::Tween::To([out] { return out ? out->Alpha() : 0.0f; },
            [out](float value) {
                if (engine::CanvasGroup* live = out.Get()) {
                    live->SetAlpha(value);
                }
            },
            0.0f, FADE_TIME)
                       .OnComplete([out] {
                           if (engine::CanvasGroup* live = out.Get()) {
                               live->GetGameObject().SetActive(false);
                           }
                       });
    }
}

void SubmarineFuelTicketItem::OnTimer()
{
    // The timer can end processing but does not begin it; that takes a call to UpdateState, as
    // after a successful start.
    if (_curState != STATE_PROCESSING || UserFuelSlot == nullptr) {
        return;
    }
    // The price can change while time runs, but the button text is rebuilt only when it differs
    // from the one drawn.
    if (UserFuelSlot->SpeedUp() != _wasSpeedUp) {
        DrawSpeedUpPrice();
    }
    const std::int64_t left = GetTimeLeft();
    if (engine::Text* text = timerText.Get()) {
        text->SetText(TextFormatting::GetNumericTime(left));
    }
    // The zero has been written by now; UpdateState then reads the time again and turns the ticket
    // back to the exchange side.
    if (left <= 0) {
        UpdateState();
    }
}

void SubmarineFuelTicketItem::OnContractUpdated()
{
    // While a start is under way the redraw is skipped, and the end of OnStartClick makes up for
    // it.
    if (!lockCheckItems) {
        DrawNeedsAndFuel();
    }
}

void SubmarineFuelTicketItem::OnStartClick()
{
    if (_window == nullptr || !_window->IsCanPlay()) {
        if (ButtonTextIcon* start = btnStart.Get()) {
            Utils::ShowFloatingText(start->GetTransform(), Utils::Localize("not_available"));
        }
        return;
    }
    if (!_onStartContract || UserFuelSlot == nullptr) {
        return;
    }
    // Set before the command is sent, because the contract may report an update before its promise
    // is done. The needs on show then stay as they were during the switch.
    lockCheckItems = true;
    // Copied now, since the slot may already hold another exchange when the command succeeds. An
    // empty output list means no drop.
    const std::optional<ItemCount> fuel
        = UserFuelSlot->OutItems.empty() ? std::nullopt : std::optional<ItemCount>(UserFuelSlot->OutItems.front());
    const engine::Handle<SubmarineFuelTicketItem> self(this);
    // Used for success and failure alike. If a failed start skipped it, the lock would stay set
    // and later contract updates would no longer redraw the needs.
    const auto finish = [self] {
        if (SubmarineFuelTicketItem* ticket = self.Get()) {
            ticket->lockCheckItems = false;
            ticket->DrawNeedsAndFuel();
        }
    };
    _onStartContract(UserFuelSlot)
        .Then([self, fuel] {
            // The drop does not depend on the ticket, so it is shown even if the ticket has been
            // destroyed meanwhile.
            if (fuel) {
                if (DropController* drops = DropController::Instance()) {
                    drops->DropItems(*fuel, engine::Vector3{});
                }
            }
            if (SubmarineFuelTicketItem* ticket = self.Get()) {
                ticket->UpdateState();
            }
            // Returning the wait delays finish, so the lock is held and the needs are not redrawn
            // until AFTER_START_WAIT has passed.
            return engine::Waits::Seconds(AFTER_START_WAIT);
        })
        .Done(finish, [finish](const std::exception_ptr&) { finish(); });
}

void SubmarineFuelTicketItem::OnSpeedUpClick()
{
    if (_window == nullptr || !_window->IsCanPlay()) {
        if (ButtonTextIcon* speedUp = btnSpeedup.Get()) {
            Utils::ShowFloatingText(speedUp->GetTransform(), Utils::Localize("not_available"));
        }
        return;
    }
    if (UserFuelSlot == nullptr || !_onSpeedUpContract) {
        return;
    }
    // The price is read from the slot at the moment of the press, not from the last one drawn.
    // Without Game::Checks the press takes the same path as a lack of crystals, and the command is
    // not sent.
    if (Game::Checks == nullptr || !Game::Checks->EnoughMoney2(UserFuelSlot->SpeedUp())) {
        if (Game::User != nullptr && Game::User->Bank != nullptr) {
            Game::User->Bank->SetRef(SPEED_UP_REF);
        }
        return;
    }
    const engine::Handle<SubmarineFuelTicketItem> self(this);
    _onSpeedUpContract(UserFuelSlot).Done(
        [self] {
            // If the slot now has no time left, this fades back to the exchange side. A failed
            // command changes nothing, and the countdown goes on.
            if (SubmarineFuelTicketItem* ticket = self.Get()) {
                ticket->UpdateState();
            }
        },
        [](const std::exception_ptr&) {});
}

void SubmarineFuelTicketItem::OnDestroy()
{
    // Stopped here so that the fades do not run on after the ticket has gone.
    _fadeIn.Kill();
    _fadeOut.Kill();
    _clicks.Clear();
}
