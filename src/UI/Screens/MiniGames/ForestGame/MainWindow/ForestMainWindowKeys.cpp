/*
 * Fills the keys tab with a free key, the player's contract slots and a shop pack, and handles the
 * requests to start or speed up a contract. Init reads the shop position, draws the clips and
 * subscribes to changes; DrawItems collects the clips in KeyItems, through which updates and timer
 * ticks reach them. The clips call back into OnStartContract and OnSpeedUpContract, whose promises
 * tell them how the request ended. QuerySent on the slot marks a request under way.
 */
#include "UI/Screens/MiniGames/ForestGame/MainWindow/ForestMainWindowKeys.h"

#include "Core/Controllers/ForestEventController.h"
#include "Game.h"
#include "GameLogger.h"
#include "UI/Screens/MiniGame/MiniGameNotEnoughWindow.h"
#include "UI/Screens/MiniGames/ForestGame/MainWindow/Bariga/ForestKeyFreeItemClip.h"
#include "UI/Screens/MiniGames/ForestGame/MainWindow/Bariga/ForestKeyItemClip.h"
#include "UI/Screens/MiniGames/ForestGame/MainWindow/Bariga/ForestKeyShopItemClip.h"
#include "UI/Screens/MiniGames/ForestGame/MainWindow/ForestMainWindow.h"
#include "User/MiniGames/CurrentForest.h"
#include "User/MiniGames/GlobalMiniGames.h"
#include "User/MiniGames/UserForestData.h"
#include "User/MiniGames/UserMiniGameBarigaSlot.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include <stdexcept>
#include <string>

namespace {

// With a window, its room is used even when that is null; the controller's current room serves
// only when there is no window.
std::shared_ptr<UserForestData> KeysMe(const ForestMainWindow* window)
{
    const auto room = window != nullptr ? window->CurrentForest : ForestEventController::Current();
    return room != nullptr ? room->CurUserForestData() : nullptr;
}

// Logs the reason and also rejects with it, so the caller can react to the refusal.
engine::Promise<void> KeysRefused(const char* why)
{
    GameLogger::warning(std::string("[ForestMainWindowKeys] ") + why);
    return engine::Promise<void>::Rejected(std::make_exception_ptr(std::runtime_error(why)));
}

} // namespace

void ForestMainWindowKeys::Init(ForestMainWindow& window)
{
    _window = &window;
    // Read before DrawItems, which hides the shop pack when there is no position.
    UpdateUserBankPos();
    DrawItems();
    _listeners.Clear();
    _listeners.Add(GlobalMiniGames::MiniGameContractUpdated.Subscribe([this](UserOfferMiniGame*) { OnContractsUpdated(); }));
    if (UserData* user = Game::User.get()) {
        _listeners.Add(user->Updated.Subscribe([this] {
            // The position is refreshed first, because OnContractsUpdated hands it to the pack.
            UpdateUserBankPos();
            OnContractsUpdated();
        }));
    }
}

void ForestMainWindowKeys::DrawItems()
{
    KeyItems.clear();
    const auto me = KeysMe(_window);
    if (ForestKeyFreeItemClip* free = freeKeyItem.Get()) {
        free->Init(_window);
        KeyItems.emplace_back(free);
    }
    std::size_t i = 0;
    if (me != nullptr) {
        for (const auto& [id, slot] : me->Slots) {
            // Slots beyond the clips in the layout are not shown.
            if (i >= slotItems.size()) {
                break;
            }
            ForestKeyItemClip* clip = slotItems[i].Get();
            // Counted before the null check, so a missing clip uses up its slot and later slots
            // keep their places. It also makes the number passed to Init start at 1.
            ++i;
            if (clip == nullptr) {
                continue;
            }
            clip->Init(_window, slot, static_cast<int>(i), [this](const auto& s) { return OnStartContract(s); },
                [this](const auto& s) { return OnSpeedUpContract(s); });
            KeyItems.emplace_back(clip);
        }
    }
    if (ForestKeyShopItemClip* pack = shopItemClip.Get()) {
        // Without a position there is nothing to sell: no empty buy button.
        pack->GetGameObject().SetActive(userBankPos != nullptr);
        // A pack without a position stays out of KeyItems, so it gets no updates or ticks until
        // DrawItems runs again.
        if (userBankPos != nullptr) {
            pack->Init(_window, userBankPos);
            KeyItems.emplace_back(pack);
        }
    }
}

// Without player data the last known position is kept; a null position in the data does replace
// it.
void ForestMainWindowKeys::UpdateUserBankPos()
{
    const auto me = KeysMe(_window);
    if (me != nullptr && me->BankPos != userBankPos) {
        userBankPos = me->BankPos;
    }
}

void ForestMainWindowKeys::OnContractsUpdated()
{
    for (const auto& handle : KeyItems) {
        ForestKeyAbstractItemClip* clip = handle.Get();
        if (clip == nullptr) {
            continue;
        }
        clip->OnContractUpdated();
        // Just the shop pack takes a position, and only once it has an item to update.
        if (auto* pack = dynamic_cast<ForestKeyShopItemClip*>(clip); pack != nullptr && pack->BankItem() != nullptr) {
            pack->UpdateUserBankItem(userBankPos);
        }
    }
}

void ForestMainWindowKeys::OnTimer()
{
    for (const auto& handle : KeyItems) {
        if (ForestKeyAbstractItemClip* clip = handle.Get()) {
            clip->OnTimer();
        }
    }
}

// Runs the contract at once if it can. Otherwise it opens a window listing the missing items, and
// the returned promise stays pending until that window closes and the second try is settled.
engine::Promise<void> ForestMainWindowKeys::OnStartContract(const std::shared_ptr<UserMiniGameBarigaSlot>& slot)
{
    if (slot == nullptr) {
        return KeysRefused("no slot to start");
    }
    if (slot->CanRun()) {
        return TryRun(slot);
    }
    const std::vector<ItemCount> missing = slot->MissingInItems();
    const std::string gameType = ForestEventController::EVENT_NAME();
    engine::Promise<void> result;
    const engine::Handle<ForestMainWindowKeys> self(this);
    // Closing the window tries once more: a purchase there may have covered the price.
    MiniGameNotEnoughWindow* window = MiniGameNotEnoughWindow::Of(ForestEventController::Current(), missing,
        Utils::Localize(gameType + "_not_enough_keys_title"), Utils::Localize(gameType + "_not_enough_keys_desc"),
        [self, slot, result]() mutable {
            // The tab may be destroyed while the window is open; the promise is then rejected
            // instead of staying pending.
            ForestMainWindowKeys* keys = self.Get();
            (keys != nullptr ? keys->TryRun(slot) : KeysRefused("the tab is gone"))
                .Done([result]() mutable { result.Resolve(); }, [result](const std::exception_ptr& error) mutable { result.Reject(error); });
        },
        false, _window != nullptr ? _window->Controller.Get() : nullptr);
    if (window == nullptr) {
        return KeysRefused("the not-enough window was refused");
    }
    return result;
}

engine::Promise<void> ForestMainWindowKeys::TryRun(const std::shared_ptr<UserMiniGameBarigaSlot>& slot)
{
    // Checked again because the window can be closed without the missing items having been
    // obtained. The slot itself must not be null.
    if (!slot->CanRun()) {
        return KeysRefused("the contract still cannot run");
    }
    // Set before the request goes out, so a speed-up asked for in the meantime is not sent. The
    // handlers hold the slot, not the tab, so the mark is cleared even if the tab is gone.
    slot->QuerySent = true;
    return ForestEventController::StartContract(slot->SlotId)
        .Then([slot](const ForestEventController::Answer&) { slot->QuerySent = false; })
        .Catch([slot](const std::exception_ptr& error) {
            // Cleared on failure too, or OnSpeedUpContract would keep ignoring this slot.
            slot->QuerySent = false;
            // A rejection may carry no error: pass it on as it came.
            return engine::Promise<void>::Rejected(error);
        });
}

engine::Promise<void> ForestMainWindowKeys::OnSpeedUpContract(const std::shared_ptr<UserMiniGameBarigaSlot>& slot)
{
    if (slot == nullptr) {
        return KeysRefused("no slot to speed up");
    }
    // A start or an earlier speed-up is still waiting for its answer. The repeat counts as done,
    // not as an error, and sends nothing.
    if (slot->QuerySent) {
        return engine::Promise<void>::Resolved();
    }
    slot->QuerySent = true;
    return ForestEventController::SpeedUpContract(slot->SlotId)
        .Then([slot](const ForestEventController::Answer&) { slot->QuerySent = false; })
        .Catch([slot](const std::exception_ptr& error) {
            // Lets the player try again after a failed request.
            slot->QuerySent = false;
            // A rejection may carry no error: pass it on as it came.
            return engine::Promise<void>::Rejected(error);
        });
}
