/*
 * Fills the fuel tab's two rows with contract tickets, free fuel, shop packs and timed offer
 * positions, and starts or speeds up the contracts. RedrawItems picks one of two layouts by
 * whether the offer is available, then centres both rows. The bank position cached in _userBankPos
 * decides what the shop clips hold, so it is brought up to date before they are drawn or updated.
 * Later user and contract events update the clips in place, while OnTimer either refreshes the
 * offer and redraws or ticks the shown clips. The tickets call back into the contract methods,
 * which answer with promises.
 */
#include "UI/Screens/MiniGames/SubmarineMainWindow/SubmarineMainWindowFuel.h"

#include "Core/Controllers/SubmarineEventController.h"
#include "Game.h"
#include "GameLogger.h"
#include "Network/Logs/ServerLogs.h"
#include "Static/Bank/UserBankItem.h"
#include "Static/Items/Item.h"
#include "Static/Shop/ShopItemItem.h"
#include "UI/ControlElements/Loader.h"
#include "UI/Screens/MiniGame/MiniGameNotEnoughWindow.h"
#include "UI/Screens/MiniGames/SubmarineMainWindow/SubmarineFuelFreeItemClip.h"
#include "UI/Screens/MiniGames/SubmarineMainWindow/SubmarineFuelOfferItemClip.h"
#include "UI/Screens/MiniGames/SubmarineMainWindow/SubmarineFuelShopItemClip.h"
#include "UI/Screens/MiniGames/SubmarineMainWindow/SubmarineFuelTicketItem.h"
#include "UI/Screens/MiniGames/SubmarineMainWindow/SubmarineMainWindow.h"
#include "User/MiniGames/CurrentSubmarine.h"
#include "User/MiniGames/GlobalMiniGames.h"
#include "User/MiniGames/UserMiniGameBarigaSlot.h"
#include "User/MiniGames/UserSubmarineData.h"
#include "User/Offers/UserOfferSubmarineFuel.h"
#include "User/Offers/UserOffers.h"
#include "User/Shop/UserShop.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <stdexcept>
#include <utility>

namespace {

std::shared_ptr<UserSubmarineData> FuelMe()
{
    const auto room = SubmarineEventController::Current();
    return room != nullptr ? room->CurUserSubmarineData() : nullptr;
}

template <class C>
void FuelShow(const engine::Handle<C>& clip, bool shown)
{
    if (C* live = clip.Get()) {
        live->GetGameObject().SetActive(shown);
    }
}

// The row's shown clips side by side, centred, in sibling order.
void FuelLayoutRow(engine::GameObject* row)
{
    constexpr float CLIP_STEP = 350;
    if (row == nullptr) {
        return;
    }
    std::vector<engine::GameObject*> shown;
    for (engine::GameObject* child : row->Children()) {
        if (child->ActiveSelf()) {
            shown.push_back(child);
        }
    }
    // Three shown clips give middle 1 and x of -350, 0 and 350; two give middle 0.5 and x of -175
    // and 175. With none shown the loop does not run.
    const float middle = (static_cast<float>(shown.size()) - 1) / 2;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        engine::RectTransform::Ensure(*shown[i]).SetAnchoredPosition({(static_cast<float>(i) - middle) * CLIP_STEP, 0});
    }
}

engine::Promise<void> FuelRefused(const char* why)
{
    GameLogger::warning(std::string("[SubmarineMainWindowFuel] ") + why);
    return engine::Promise<void>::Rejected(std::make_exception_ptr(std::runtime_error(why)));
}

} // namespace

// UpdateBankPos has to precede RedrawItems, whose layouts read _userBankPos to share out the shop
// clips. Without a user there is no offer, so the normal layout is drawn.
void SubmarineMainWindowFuel::Init(SubmarineMainWindow& window)
{
    _window = &window;
    const UserOffers* offers = Game::User != nullptr ? Game::User->Offers.get() : nullptr;
    OfferBuyItems = offers != nullptr ? offers->GetByType<UserOfferSubmarineFuel>() : nullptr;
    UpdateBankPos();
    if (engine::Text* head = headText.Get()) {
        head->SetText(Utils::Localize(SubmarineEventController::EVENT_NAME() + "_fuel_desc"));
    }
    RedrawItems();
    _subscriptions.Clear();
    _subscriptions.Add(GlobalMiniGames::MiniGameContractUpdated.Subscribe([this](UserOfferMiniGame*) { OnUpdated(); }));
    if (UserData* user = Game::User.get()) {
        // OnUpdated compares the clips with _userBankPos, so the new position must be taken in
        // first.
        _subscriptions.Add(user->Updated.Subscribe([this] {
            UpdateBankPos();
            OnUpdated();
        }));
    }
}

void SubmarineMainWindowFuel::UpdateBankPos()
{
    const auto me = FuelMe();
    if (me == nullptr) {
        _userBankPos = nullptr;
        return;
    }
    if (me->BankPos == _userBankPos) {
        return;
    }
    _userBankPos = me->BankPos;
    _logParams = _userBankPos != nullptr
        ? std::optional(ServerLogsParams::OfWindow(_window).AddBankItems({_userBankPos->Id}))
        : std::nullopt;
}

void SubmarineMainWindowFuel::OnEnable()
{
    if (_logParams) {
        ServerLogs::SendBankLogs(_logParams);
    }
}

// The choice is kept in _offerLayout because OnTimer needs it between redraws. The rows are
// centred last, since the layouts change which clips are active and which row holds the tickets.
void SubmarineMainWindowFuel::RedrawItems()
{
    _offerLayout = OfferBuyItems != nullptr && OfferBuyItems->IsAvailable();
    if (_offerLayout) {
        OfferLayout();
    } else {
        NormalLayout();
    }
    FuelLayoutRow(topRow.Get());
    FuelLayoutRow(bottomRow.Get());
}

// Gives the slots, in the order of me->Slots, to the first count clips and hides the clips left
// over. With count 2 and three slots, the third slot is logged and gets no clip. count must not
// exceed fuelItems.size(), as it bounds the index below; without player data no ticket shows.
void SubmarineMainWindowFuel::BindTickets(std::size_t count)
{
    const auto me = FuelMe();
    std::size_t i = 0;
    if (me != nullptr) {
        for (const auto& [id, slot] : me->Slots) {
            if (i >= count) {
                // A room with more slots than the tab has clips shows the ones it can.
                GameLogger::warning("[SubmarineMainWindowFuel] No ticket clip for slot " + std::to_string(id));
                continue;
            }
            if (SubmarineFuelTicketItem* ticket = fuelItems[i].Get()) {
                ticket->GetGameObject().SetActive(true);
                ticket->Init(_window, slot, [this](const auto& s) { return OnStartContract(s); },
                    [this](const auto& s) { return OnSpeedUpContract(s); });
            }
            ++i;
        }
    }
    for (; i < fuelItems.size(); ++i) {
        FuelShow(fuelItems[i], false);
    }
}

// Any RedrawItems may switch layouts, so this one has to undo OfferLayout: tickets return to the
// top row, free fuel and shop clips show again and the offer clips hide.
void SubmarineMainWindowFuel::NormalLayout()
{
    if (engine::GameObject* row = topRow.Get()) {
        for (const auto& ticket : fuelItems) {
            if (ticket) {
                ticket->GetGameObject().SetParent(row, false);
            }
        }
    }
    FuelShow(freeFuelItem, true);
    for (const auto& clip : shopItemClips) {
        FuelShow(clip, true);
    }
    for (const auto& clip : offerItemsClips) {
        FuelShow(clip, false);
    }
    if (SubmarineFuelFreeItemClip* free = freeFuelItem.Get()) {
        free->Init(_window);
    }
    BindTickets(fuelItems.size());

    std::vector<SubmarineFuelShopItemClip::Data> packs;
    const auto fuel = SubmarineEventController::FuelItem();
    if (fuel != nullptr && Game::User != nullptr && Game::User->Shop != nullptr) {
        // The bank position goes after the shop packs and takes one of three places. With five
        // shop entries, clips 0 and 1 get shop packs and clip 2 the bank one; with a single entry
        // the bank pack lands on clip 1 and clip 2 is hidden.
        const std::size_t wanted = _userBankPos != nullptr ? 2 : 3;
        for (const auto& entry : Game::User->Shop->GetAllByItem(*fuel)) {
            if (packs.size() < wanted) {
                packs.emplace_back(entry);
            }
        }
    }
    if (_userBankPos != nullptr) {
        packs.emplace_back(_userBankPos);
    }
    for (std::size_t i = 0; i < shopItemClips.size(); ++i) {
        SubmarineFuelShopItemClip* clip = shopItemClips[i].Get();
        if (clip == nullptr) {
            continue;
        }
        clip->GetGameObject().SetActive(i < packs.size());
        if (i < packs.size()) {
            clip->Init(_window, packs[i], static_cast<int>(i));
        }
    }
}

// The offer clips replace the free fuel and the first two shop clips; the third shop clip is kept
// for the bank position and hides without one. Two tickets at most are bound, in the bottom row.
void SubmarineMainWindowFuel::OfferLayout()
{
    for (std::size_t i = 0; i < 2 && i < shopItemClips.size(); ++i) {
        FuelShow(shopItemClips[i], false);
    }
    FuelShow(freeFuelItem, false);
    if (engine::GameObject* row = bottomRow.Get()) {
        // Each ticket goes in front of those moved before it, so walking backwards keeps their
        // order: C, then B, then A at index 0 gives A, B, C. FuelLayoutRow follows this sibling
        // order.
        for (std::size_t i = fuelItems.size(); i-- > 0;) {
            if (fuelItems[i]) {
                fuelItems[i]->GetGameObject().SetParent(row, false);
                fuelItems[i]->GetGameObject().SetSiblingIndex(0);
            }
        }
    }
    for (std::size_t i = 0; i < offerItemsClips.size(); ++i) {
        FuelShow(offerItemsClips[i], true);
        ReinitOfferPos(static_cast<int>(i));
    }
    BindTickets(std::min<std::size_t>(2, fuelItems.size()));
    if (shopItemClips.size() > 2) {
        SubmarineFuelShopItemClip* clip = shopItemClips[2].Get();
        if (clip != nullptr) {
            clip->GetGameObject().SetActive(_userBankPos != nullptr);
            if (_userBankPos != nullptr) {
                clip->Init(_window, _userBankPos, 2);
            }
        }
    }
}

void SubmarineMainWindowFuel::ReinitOfferPos(int posIndex)
{
    if (posIndex < 0 || posIndex >= static_cast<int>(offerItemsClips.size()) || OfferBuyItems == nullptr) {
        return;
    }
    if (SubmarineFuelOfferItemClip* clip = offerItemsClips[static_cast<std::size_t>(posIndex)].Get()) {
        // posIndex counts from 0 and the offer's items from 1, so clip 0 shows item 1.
        clip->Init(_window, OfferBuyItems->GetItemAt(posIndex + 1), posIndex);
    }
}

void SubmarineMainWindowFuel::OnTimer()
{
    // The whole tick is skipped during a purchase or refresh, so a later tick cannot start a
    // second refresh while the first is out.
    if (BuyInProgress || _refreshInProgress) {
        return;
    }
    if (OfferBuyItems != nullptr && OfferBuyItems->NeedRefresh()) {
        _refreshInProgress = true;
        // Closing is held off for the length of the refresh; finish lifts this on success and on
        // failure.
        if (_window != nullptr) {
            _window->CanClose.SetValue(false);
        }
        engine::Promise<void> loaderDone;
        if (Loader* loader = Game::Loader()) {
            loader->ShowByPromise(loaderDone);
        }
        // The tab may be destroyed before the answer comes, so the callbacks hold a handle instead
        // of this. The loader is still released then, as loaderDone is captured on its own.
        const engine::Handle<SubmarineMainWindowFuel> self(this);
        const auto finish = [self, loaderDone] {
            engine::Promise<void> hide = loaderDone;
            if (hide.IsPending()) {
                hide.Resolve();
            }
            if (SubmarineMainWindowFuel* fuel = self.Get()) {
                fuel->_refreshInProgress = false;
                if (fuel->_window != nullptr) {
                    fuel->_window->CanClose.SetValue(true);
                }
            }
        };
        OfferBuyItems->Refresh()
            .Then([self] {
                if (SubmarineMainWindowFuel* fuel = self.Get()) {
                    fuel->RedrawItems();
                }
            })
            .Done(finish, [finish](const std::exception_ptr&) { finish(); });
        return;
    }
    for (const auto& ticket : fuelItems) {
        if (SubmarineFuelTicketItem* live = ticket.Get(); live != nullptr && live->GetGameObject().ActiveSelf()) {
            live->OnTimer();
        }
    }
    if (SubmarineFuelFreeItemClip* free = freeFuelItem.Get(); free != nullptr && free->GetGameObject().ActiveSelf()) {
        free->OnTimer();
    }
    if (_offerLayout) {
        for (const auto& clip : offerItemsClips) {
            if (SubmarineFuelOfferItemClip* live = clip.Get()) {
                live->CheckAdvert();
            }
        }
    }
}

void SubmarineMainWindowFuel::OnUpdated()
{
    for (const auto& ticket : fuelItems) {
        if (SubmarineFuelTicketItem* live = ticket.Get()) {
            live->OnContractUpdated();
        }
    }
    for (const auto& clip : shopItemClips) {
        SubmarineFuelShopItemClip* live = clip.Get();
        // A clip without a bank item holds a shop pack and is left alone, as is one already
        // showing the current position.
        const auto* bank = live != nullptr ? live->BankItem() : nullptr;
        if (bank == nullptr || *bank == _userBankPos) {
            continue;
        }
        if (_userBankPos == nullptr) {
            live->GetGameObject().SetActive(false);
        } else {
            live->UpdateUserBankItem(_userBankPos);
        }
    }
}

// A contract that can run starts at once. Otherwise the not-enough window opens and the returned
// promise stays pending until the close action has tried RunContract, so the caller gets one
// answer by either route.
engine::Promise<void> SubmarineMainWindowFuel::OnStartContract(const std::shared_ptr<UserMiniGameBarigaSlot>& slot)
{
    if (slot == nullptr) {
        return FuelRefused("no slot to start");
    }
    if (slot->CanRun()) {
        return RunContract(slot);
    }
    const std::vector<ItemCount> missing = slot->MissingInItems();
    engine::Promise<void> result;
    const engine::Handle<SubmarineMainWindowFuel> self(this);
    // The window's close action tries once more: a purchase there may have covered the price.
    MiniGameNotEnoughWindow* window = MiniGameNotEnoughWindow::Of(SubmarineEventController::Current(), missing, std::nullopt,
        Utils::Localize("submarine_not_enough_desc"), [self, slot, result]() mutable {
            // The tab may have gone while the window was open; the result is then rejected rather
            // than left pending.
            SubmarineMainWindowFuel* fuel = self.Get();
            (fuel != nullptr ? fuel->RunContract(slot) : FuelRefused("the tab is gone"))
                .Done([result]() mutable { result.Resolve(); }, [result](const std::exception_ptr& error) mutable { result.Reject(error); });
        },
        true);
    // The close action is what settles result, so with no window the caller gets a rejection
    // instead.
    if (window == nullptr) {
        return FuelRefused("the not-enough window was refused");
    }
    return result;
}

engine::Promise<void> SubmarineMainWindowFuel::RunContract(const std::shared_ptr<UserMiniGameBarigaSlot>& slot)
{
    // Checked again because a call from the close action may come with the price still uncovered.
    // The slot must not be null here; OnStartContract has tested it.
    if (!slot->CanRun()) {
        return FuelRefused("the contract still cannot run");
    }
    // Marks the slot while the request is out. Both handlers clear the mark before settling
    // result, so whoever waits on the promise sees it already cleared. They capture the slot and
    // not the tab, so they still work once the tab has gone.
    slot->QuerySent = true;
    engine::Promise<void> result;
    SubmarineEventController::StartContract(slot->SlotId)
        .Done(
            [slot, result](const SubmarineEventController::Answer&) mutable {
                slot->QuerySent = false;
                result.Resolve();
            },
            [slot, result](const std::exception_ptr& error) mutable {
                slot->QuerySent = false;
                result.Reject(error);
            });
    return result;
}

engine::Promise<void> SubmarineMainWindowFuel::OnSpeedUpContract(const std::shared_ptr<UserMiniGameBarigaSlot>& slot)
{
    if (slot == nullptr) {
        return FuelRefused("no slot to speed up");
    }
    // The empty continuation drops the answer, leaving a promise that tells just success or
    // failure.
    return SubmarineEventController::SpeedUpContract(slot->SlotId).Then([](const SubmarineEventController::Answer&) {});
}

// The handlers capture a bare this, so they must not outlive the tab.
void SubmarineMainWindowFuel::OnDestroy() { _subscriptions.Clear(); }
