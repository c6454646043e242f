/*
 * Runs one chest as a machine of two states: the price and start button while it can be opened,
 * the timer and speed-up button while it waits. The state is derived from the chest's time left;
 * SetState acts on a change alone, and OnTimer carries the wait to its end. Starting and speeding
 * up go through the two contracts given to Init, whose promises lead back into OnTimer and
 * UpdateState. Two flags hold work back: one keeps the result of the item check until items or
 * state change, the other freezes the price during an opening.
 */
#include "UI/Screens/Party/Forest/PartyForestChestView.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Platform/Mobile/Advertising/AdvertisingController.h"
#include "Static/Bank/UserBank.h"
#include "Static/Contracts/Contracts.h"
#include "Static/Contracts/FarmContract.h"
#include "Static/Items/Item.h"
#include "Static/StaticData.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/General/ItemCountNeedView.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/Hints/HintDisplayClick.h"
#include "UI/Hints/PartyForestChestHint.h"
#include "UI/Hints/TextHintBubble.h"
#include "UI/Screens/MiniGames/ForestGame/MainWindow/Bariga/ForestKeyItemClip.h"
#include "UI/Screens/Party/Forest/PartyForestWindow.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/GameChecks.h"
#include "User/Offers/Party/PartyForestChest.h"
#include "User/Offers/Party/UserPartyForest.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/TextFormatting.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

namespace {

// The advert point of the chest's reward window.
constexpr int CHEST_ADVERT_POINT = 26;
constexpr float CROSS_FADE_TIME = 0.3f;

// Seconds are shown just under an hour: 3599 passes true for them, 3600 passes false.
std::string ChestTimeLeft(std::int64_t seconds)
{
    return TextFormatting::GetCharNumericTime(seconds, seconds < 3600, 2, false, false);
}

void ShowAll(const std::vector<engine::GameObject*>& group, bool active)
{
    for (engine::GameObject* object : group) {
        object->SetActive(active);
    }
}

} // namespace

void PartyForestChestView::Init(PartyForestWindow* window, std::shared_ptr<PartyForestChest> chest, Contract open,
    Contract speedUp, const std::string& look)
{
    _window = window;
    _userForestData = window != nullptr ? window->Forest() : nullptr;
    _chest = std::move(chest);
    _onStartContract = std::move(open);
    _onSpeedUpContract = std::move(speedUp);
    _look = look;
    if (chestLook != nullptr) {
        chestLook->SetText(Game::Localize("pforest_chest_" + look));
    }
    Draw();
    // On a first Init the old state is STATE_NONE, so the groups are switched at once and neither
    // cross-fade branch applies.
    SetState(State());
    // Cleared before subscribing, so a repeated Init does not leave two handlers on the same
    // event.
    _listeners.Clear();
    if (_chest != nullptr) {
        _listeners.Add(_chest->OnUpdated.Subscribe([this] { OnContractUpdated(); }));
    }
    if (Game::User != nullptr && Game::User->Items != nullptr) {
        // The handler just marks the check as stale; the next OnTimer does it, so several updates
        // between two ticks cost one check.
        _listeners.Add(Game::User->Items->Updated.Subscribe([this] { _wasItemsChecked = false; }));
    }
    // On a first Init the OnTimer inside Draw found STATE_NONE and did nothing, so this call is
    // the one that fills in the timer or the button lock without waiting for a tick.
    OnTimer();
}

std::vector<ItemCount> PartyForestChestView::RewardItems() const
{
    return _chest != nullptr ? _chest->OutItems : std::vector<ItemCount>{};
}

std::vector<ItemCount> PartyForestChestView::NeedItems() const
{
    return _chest != nullptr ? _chest->InItems : std::vector<ItemCount>{};
}

std::int64_t PartyForestChestView::GetTimeLeft() const { return _chest != nullptr ? _chest->TimeLeft() : 0; }

// One second left is still a pause, and zero can be opened; OnTimer's test for less than 1 draws
// the same border.
int PartyForestChestView::State() const { return GetTimeLeft() > 0 ? STATE_PAUSE : STATE_CAN_GET; }

void PartyForestChestView::UpdateState() { SetState(State()); }

void PartyForestChestView::Draw()
{
    DrawContentsHint();
    DrawPrice();
    if (timeleftDesc != nullptr) {
        const std::string gameType = _userForestData != nullptr ? _userForestData->GameType : "forest";
        timeleftDesc->SetText(Game::Localize(gameType + "_keys_process_desc"));
    }
    DrawStartButton();
    if (btnStartHintArea != nullptr) {
        HintBuilder::SetupOnClick<TextHintBubble>(*btnStartHintArea, [](TextHintBubble& hint) {
            hint.SetData({"", Game::Localize("party_forest_chest_need_keys")});
        });
    }
    DrawSpeedUp();
    OnTimer();
}

void PartyForestChestView::DrawContentsHint()
{
    // The old hint is detached before a new one is set up. The new one holds its own copy of the
    // rewards, which is why a chest update has to come through here again.
    DestroyHint();
    if (infoBtn != nullptr) {
        const std::vector<ItemCount> rewards = RewardItems();
        _boxHint = &HintBuilder::SetupOnClick<PartyForestChestHint>(infoBtn->GetGameObject(), [rewards](PartyForestChestHint& hint) {
            hint.ItemsInRaw = 7;
            hint.HasMaxRaws = true;
            hint.MaxRaws = 5;
            hint.SetData(rewards);
        });
    }
}

void PartyForestChestView::DrawStartButton()
{
    if (btnStart == nullptr) {
        return;
    }
    btnStart->SetText(Game::Localize("_offer_change_btn"));
    // A chest priced in crystals alone opens on a double tap, any other on one tap.
    _startClick.Dispose();
    btnStart->RemoveAllClickListeners();
    if (_chest != nullptr && _chest->IsCrystal()) {
        btnStart->SetOnDoubleClick([this] { OnStartClick(); });
    } else {
        _startClick = btnStart->onClick().Subscribe([this](engine::Unit) { OnStartClick(); });
    }
}

void PartyForestChestView::DrawPrice()
{
    if (itemsPanel == nullptr || !itemTemplate) {
        return;
    }
    // The rows of the last draw go first, since the price is redrawn on chest updates and would
    // otherwise pile up.
    for (engine::GameObject* child : itemsPanel->Children()) {
        engine::Object::Destroy(child);
    }
    for (const ItemCount& price : NeedItems()) {
        auto* need = itemTemplate->Instantiate(itemsPanel).GetComponent<ItemCountNeedView>();
        if (need == nullptr) {
            continue;
        }
        const auto item = price.GetItem();
        // The player's own amount is left out for money and kept for other items, including one
        // that cannot be resolved.
        need->showUserAmount = item == nullptr || !item->IsMoney();
        need->Set(std::optional<ItemCount>(price));
        // Where the item is made, or from which level, as the forest's own key prices tell.
        const auto contract = item != nullptr && Game::Static != nullptr && Game::Static->Contracts != nullptr
            ? Game::Static->Contracts->GetFirstByResultItem(item.get())
            : nullptr;
        if (contract != nullptr) {
            ForestKeyItemClip::SetupNeedHint(need->GetGameObject(), item, *contract);
        }
    }
}

void PartyForestChestView::DrawSpeedUp()
{
    if (btnSpeedup == nullptr) {
        return;
    }
    const bool priced = _chest != nullptr && !_chest->SpeedupItems.empty();
    // A price alone is not enough: the button shows only during the pause, so a redraw in the
    // other state keeps it hidden.
    btnSpeedup->GetGameObject().SetActive(priced && _curState == STATE_PAUSE);
    if (!priced) {
        return;
    }
    const ItemCount& price = _chest->SpeedupItems.front();
    TextFormatting::CheckAsianStringPrice(*btnSpeedup, price, "speed_up");
    btnSpeedup->SetOnDoubleClick([this] { OnSpeedUpClick(); });
    // Remembered for OnTimer, which redraws the button once the count differs, as when a price of
    // 12 falls to 11.
    _wasSpeedUp = price.Count;
}

void PartyForestChestView::SetState(int state)
{
    // Setting the same state again does nothing, so a running cross-fade is not started over.
    if (state == _curState) {
        return;
    }
    const int was = _curState;
    // Stored before the calls below, because OnContractUpdated calls SetState again; with the time
    // still at zero that inner call meets the check above and returns.
    _curState = state;
    // What was found out about the items in an earlier opening phase no longer counts, so the next
    // OnTimer checks them afresh.
    _wasItemsChecked = false;
    const bool canGet = state == STATE_CAN_GET;
    ShowAll(PriceGroup(), canGet);
    ShowAll(PauseGroup(), !canGet);
    if (chestSkeleton != nullptr) {
        Utils::SetEnabled(chestSkeleton, canGet);
    }
    if (was == STATE_PAUSE && canGet) {
        OnContractUpdated();
        CrossFade(PauseGroup(), PriceGroup());
    } else if (was == STATE_CAN_GET && !canGet) {
        CrossFade(PriceGroup(), PauseGroup());
        // Writes the time left at once, so the timer does not fade in with an old text.
        OnTimer();
    }
}

void PartyForestChestView::OnTimer()
{
    if (_chest == nullptr) {
        return;
    }
    if (_curState == STATE_PAUSE) {
        if (!_chest->SpeedupItems.empty() && _chest->SpeedupItems.front().Count != _wasSpeedUp) {
            DrawSpeedUp();
        }
        if (btnSpeedup != nullptr) {
            btnSpeedup->SetLock(_chest->QuerySent);
        }
        // While a request is on its way the time text stands still and the state is not changed
        // from here.
        if (_chest->QuerySent) {
            return;
        }
        const std::int64_t left = _chest->TimeLeft();
        if (timeleftText != nullptr) {
            timeleftText->SetText(ChestTimeLeft(left));
        }
        // The wait is over: UpdateState moves the view to STATE_CAN_GET, and the item check
        // follows on the next tick.
        if (left < 1) {
            UpdateState();
        }
        return;
    }
    if (_curState != STATE_CAN_GET) {
        return;
    }
    if (_chest->QuerySent) {
        if (btnStart != nullptr) {
            btnStart->SetLock(true);
        }
        if (informer != nullptr) {
            informer->SetActive(false);
        }
        return;
    }
    // Ticks come often, so the item check runs once and its result stands until the flag is
    // cleared.
    if (_wasItemsChecked) {
        return;
    }
    _wasItemsChecked = true;
    // A crystal chest never counts as lacking: its button stays unlocked and OnStartClick makes
    // the check. For another chest that costs 3 keys with 2 held, the button locks, the hint area
    // turns on and the informer goes off.
    const bool lacks = !_chest->IsCrystal() && (Game::Checks == nullptr || !Game::Checks->EnoughItems(_chest->InItems, 1, 0, false));
    if (btnStart != nullptr) {
        btnStart->SetLock(lacks);
    }
    if (informer != nullptr) {
        informer->SetActive(!lacks && !_chest->IsCrystal());
    }
    if (btnStartHintArea != nullptr) {
        btnStartHintArea->SetActive(lacks);
    }
}

void PartyForestChestView::DestroyHint()
{
    if (_boxHint != nullptr) {
        // The hint is only detached here: its action is emptied and the pointer forgotten, while
        // the object itself is left alone.
        _boxHint->HintShowAction = nullptr;
        _boxHint = nullptr;
    }
}

void PartyForestChestView::OnContractUpdated()
{
    SetState(State());
    DrawContentsHint();
    // While the reward window is open the price stays as it was paid.
    if (!_lockCheckItems) {
        DrawPrice();
    }
}

void PartyForestChestView::OnStartClick()
{
    if (_isBlocked || _chest == nullptr) {
        return;
    }
    if (WindowsController* windows = Game::Windows()) {
        windows->DispatchSomeWindowAction(_window);
    }
    if (Game::Checks == nullptr) {
        return;
    }
    // Room for the contents is checked before the cost, and a crystal chest skips this test.
    if (!_chest->IsCrystal() && !Game::Checks->IsEnoughPlaceInPartyStorage(_chest->OutItems)) {
        return;
    }
    if (!Game::Checks->EnoughItems(_chest->InItems)) {
        return;
    }
    // Set before the contract runs, so that a chest update raised by the opening leaves the drawn
    // price alone.
    _lockCheckItems = true;
    // Copied before the opening, so the reward window shows what this chest held even if its list
    // changes meanwhile.
    const std::vector<ItemCount> contents = _chest->OutItems;
    // The view may be destroyed before the promise settles, so each step below asks the handle
    // instead of using this.
    engine::Handle<PartyForestChestView> self(this);
    const auto chest = _chest;
    _onStartContract(*chest)
        .Then([self, contents] {
            PartyForestChestView* view = self.Get();
            if (view == nullptr) {
                // With the view gone the chain ends quietly and no reward window opens.
                return engine::Promise<void>::Resolved();
            }
            view->OnTimer();
            if (Game::Sound) {
                Game::Sound->PlaySound("purchase");
            }
            view->UpdateState();
            return YouGotItemsWindow::Of(contents, 2, nullptr, nullptr,
                [] { return Game::AdvertisingController() != nullptr && Game::AdvertisingController()->IsForestDoubleKeysPossible(); },
                CHEST_ADVERT_POINT);
        })
        .Then([self] {
            if (PartyForestChestView* view = self.Get()) {
                view->_lockCheckItems = false;
                // Now that the lock is off, this draws the price that was held back while the
                // window was open.
                view->OnContractUpdated();
            }
        })
        .Catch([self](const std::exception_ptr&) {
            if (PartyForestChestView* view = self.Get()) {
                // A refused opening must release the lock too, or later chest updates would skip
                // the price.
                view->_lockCheckItems = false;
            }
        });
}

void PartyForestChestView::OnSpeedUpClick()
{
    if (_isBlocked || _chest == nullptr) {
        return;
    }
    // When the chest refuses, the bank is given its ref and the contract is not run.
    if (!_chest->CanSpeedUp()) {
        if (Game::User != nullptr && Game::User->Bank != nullptr) {
            Game::User->Bank->SetRef("diamonds_forest_keys_speed");
        }
        return;
    }
    engine::Handle<PartyForestChestView> self(this);
    _onSpeedUpContract(*_chest).Then([self] {
        if (PartyForestChestView* view = self.Get()) {
            view->OnTimer();
            if (Game::Sound) {
                Game::Sound->PlaySound("purchase");
            }
            view->UpdateState();
        }
    });
}

void PartyForestChestView::OnDestroy()
{
    // The handlers capture a bare this, so they must be gone before the view is.
    _listeners.Clear();
    _startClick.Dispose();
    DestroyHint();
}

void PartyForestChestView::CrossFade(const std::vector<engine::GameObject*>& from, const std::vector<engine::GameObject*>& to)
{
    // SetState has just hidden the outgoing group; it is shown again so that its fade can be seen.
    ShowAll(from, true);
    // Already active, so the group to show is faded in from transparent here.
    for (engine::GameObject* object : to) {
        object->SetActive(true);
        Utils::DOFade(engine::RectTransform::Ensure(*object), 1, CROSS_FADE_TIME, 0.0f);
    }
    for (engine::GameObject* object : from) {
        Utils::FadeAndDisable(*object, false, CROSS_FADE_TIME).Done();
    }
}

std::vector<engine::GameObject*> PartyForestChestView::PriceGroup() const
{
    std::vector<engine::GameObject*> group;
    if (itemsPanel != nullptr) {
        group.push_back(itemsPanel);
    }
    if (btnStart != nullptr) {
        group.push_back(&btnStart->GetGameObject());
    }
    return group;
}

std::vector<engine::GameObject*> PartyForestChestView::PauseGroup() const
{
    std::vector<engine::GameObject*> group;
    if (timerPanel != nullptr) {
        group.push_back(timerPanel);
    }
    // Without a speed-up price the button stays out of the group, so ShowAll and CrossFade cannot
    // bring up a button that has nothing to charge.
    if (btnSpeedup != nullptr && _chest != nullptr && !_chest->SpeedupItems.empty()) {
        group.push_back(&btnSpeedup->GetGameObject());
    }
    return group;
}
