/*
 * Keeps a player's stall in step with the server's records and handles what is paid for at stall
 * level: extra slots, promotions and purchases. Adding a slot or a promotion changes local state
 * at once and queues a command, while buying goods waits for the server's answer and hands it to
 * the shared data updater. Listeners follow through OnUpdated, raised with a slot or with null for
 * the stall as a whole. The helpers at the top give null when the game services are not there, and
 * the methods then fall back or refuse.
 */
#include "User/Market/UserMarket.h"

#include "Core/GameTime.h"
#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Network/Queries/BaseApiResponse.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Market/MarketAddSlotOperation.h"
#include "Network/Queries/Operations/Api/Market/MarketBuyAdOperation.h"
#include "Network/Queries/Operations/Api/Market/MarketBuyItemsOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Network/Queries/ServerObjects/Market/ServerUserMarket.h"
#include "Network/Queries/ServerObjects/User/ServerUser.h"
#include "Static/Areas/Areas.h"
#include "Static/Market/Market.h"
#include "Static/StaticData.h"
#include "UI/Screens/InfoScreenExtensions.h"
#include "User/GameChecks.h"
#include "User/Market/UserMarketSlot.h"
#include "User/ServerDataUpdater.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {

const ::Market* MarketSettings()
{
    return Game::Static != nullptr ? Game::Static->Market.get() : nullptr;
}

QueryManager* MarketQueries() { return Game::Network != nullptr ? Game::Network->QueryManager.get() : nullptr; }

// A reset of the request manager drops the command with its batch, as any other of that batch.
void QueueMarketCommand(std::shared_ptr<IOperation> operation)
{
    if (QueryManager* queries = MarketQueries()) {
        // Callers get no result back: the empty Catch absorbs a rejection, and the local changes
        // they made stay in place.
        queries->MultiRequest(std::move(operation)).Catch([](const std::exception_ptr&) {});
    }
}

// Checks first and deducts second, so a false return means that nothing was taken.
bool PayCrystals(UserData& user, const ItemCount& price)
{
    if (Game::Checks != nullptr && !Game::Checks->EnoughMoney2(price.Count, true)) {
        return false;
    }
    if (user.Items != nullptr) {
        user.Items->RemoveItems({price}, Areas::FARM);
    }
    return true;
}

// The market part of the answer's record of the current player, when it reports a failed purchase.
std::optional<int> PurchaseError(const BaseApiResponse* answer)
{
    if (answer == nullptr || answer->Users == nullptr || Game::User == nullptr) {
        return std::nullopt;
    }
    // An answer can carry records of several users. The refusal is looked for under the current
    // player's id, not under that of the stall's owner.
    const auto own = answer->Users->find(Game::User->Uid());
    if (own == answer->Users->end() || !own->second.Market) {
        return std::nullopt;
    }
    return own->second.Market->Error;
}

void ShowPurchaseError(int error)
{
    if (WindowsController* windows = Game::Windows()) {
        // The text key ends in the error number: error 3 gives "error_slot_3".
        InfoScreenExtensions::OpenInfoWindow(*windows, "error_", UserMarket::PURCHASE_ERROR_KEY_PREFIX + std::to_string(error), true, std::nullopt, false);
    }
}

} // namespace

UserMarket::UserMarket(UserData& user) : User(&user) {}

UserMarket::~UserMarket() = default;

void UserMarket::Update(const ServerUserMarket* record)
{
    if (record == nullptr) {
        return;
    }
    if (record->SlotsCount) {
        // Grows the stall to the reported count: with 4 slots held and 6 reported, slots 5 and 6
        // are added and announced one by one. A smaller count removes nothing.
        while (static_cast<int>(Slots.size()) < *record->SlotsCount) {
            AddEmptySlot();
            OnUpdated.Invoke(Slots.back().get());
        }
    }
    if (record->Slots) {
        for (const auto& [id, slotRecord] : *record->Slots) {
            // Records with an unknown id are skipped, so the count above must be applied first for
            // the data of new slots to land.
            if (const std::shared_ptr<UserMarketSlot> slot = GetSlotById(id)) {
                slot->Update(slotRecord);
                OnUpdated.Invoke(slot.get());
            }
        }
    }
    // Absent fields keep their present values, so a partial record does not reset the promotions.
    FreeAdTime = record->FreeAdTime.value_or(FreeAdTime);
    PromotionAvailable = record->AdsAvailable.value_or(PromotionAvailable);
    OnUpdated.Invoke(nullptr);
    engine::Log::Write(engine::LogLevel::Info, "Market for UID " + User->Uid() + " updated.");
}

std::int64_t UserMarket::FreeTTAdTimeLeft() const { return std::max<std::int64_t>(0, FreeAdTime - GameTime::Now()); }

// Either condition is enough: the timer has run out, or promotions are in hand while it still
// runs.
bool UserMarket::IsTTFreeAdAvailable() const { return FreeTTAdTimeLeft() == 0 || PromotionAvailable > 0; }

bool UserMarket::CanGetRevard() const
{
    return std::any_of(Slots.begin(), Slots.end(), [](const auto& slot) { return slot->CanGetReward(); });
}

bool UserMarket::HasItemsForSale() const
{
    return std::any_of(Slots.begin(), Slots.end(), [](const auto& slot) { return slot->IsSelling(); });
}

int UserMarket::GetAddSlotK() const
{
    const ::Market* settings = MarketSettings();
    // With 6 slots held and 4 starting ones this is 2. Without settings each slot held counts as
    // an extra one.
    return static_cast<int>(Slots.size()) - (settings != nullptr ? settings->StartSlotsCount : 0);
}

ItemCount UserMarket::GetAddSlotPrice() const
{
    const ::Market* settings = MarketSettings();
    if (settings == nullptr) {
        return {};
    }
    // The increase goes onto a copy, so the settings keep the base price. With 2 extra slots and a
    // step of 3, the next slot costs the base price plus 6.
    ItemCount price = settings->AddSlotPrice.Clone();
    price.AddCount(GetAddSlotK() * settings->IncPrice);
    return price;
}

bool UserMarket::AddSlot()
{
    const ItemCount price = GetAddSlotPrice();
    if (Game::Checks != nullptr && !Game::Checks->EnoughMoney2(price.Count, true)) {
        return false;
    }
    // Must come before AddEmptySlot: the command carries the number of extras held before this
    // purchase, which is 0 for the first one.
    QueueMarketCommand(std::make_shared<MarketAddSlotOperation>(GetAddSlotK()));
    if (User->Items != nullptr) {
        User->Items->RemoveItems({price}, Areas::FARM);
    }
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundPurchase();
    }
    AddEmptySlot();
    return true;
}

void UserMarket::BuyAd(const AdOptions* advert)
{
    const ::Market* settings = MarketSettings();
    // The order of the conditions matters because PayCrystals takes the crystals as a side effect.
    // It runs only when no free promotion is available and no advert was given; missing settings
    // block only the crystal route.
    if (IsTTFreeAdAvailable() || (advert == nullptr && (settings == nullptr || !PayCrystals(*User, settings->AdPrice)))) {
        return;
    }
    QueueMarketCommand(std::make_shared<MarketBuyAdOperation>(advert));
    IncreaseAdCount();
    OnUpdated.Invoke(nullptr);
}

engine::Promise<void> UserMarket::BuyItems(const UserMarketSlot& slot)
{
    if (Game::Checks != nullptr && !Game::Checks->EnoughMoney1(slot.Cost)) {
        return engine::Promise<void>::Rejected();
    }
    // Room is looked for in the current player's storages, since the goods go to the buyer and not
    // to the owner of this stall.
    const bool fits = !slot.ItemCount || Game::User == nullptr || Game::User->Items == nullptr
        || Game::User->Items->IsEnoughPlaceInSiloAndShedAndFishStorage(*slot.ItemCount);
    QueryManager* queries = MarketQueries();
    if (!fits || _buying || queries == nullptr) {
        return engine::Promise<void>::Rejected();
    }
    // Raised before the request goes out and lowered in both handlers; if one of them left it up,
    // later purchases from this stall would be rejected.
    _buying = true;
    engine::Promise<void> done;
    // The stall of a player left behind may be gone by the time the answer comes.
    auto endPurchase = [this, alive = _alive.Token()] {
        if (!alive.expired()) {
            _buying = false;
        }
    };
    queries->RequestPromise(std::make_shared<MarketBuyItemsOperation>(User->Uid(), slot.Id), true)
        .Done(
            [endPurchase, done](const std::shared_ptr<BaseApiResponse>& answer) mutable {
                // Lowered before the promise settles, so code that reacts to the outcome already
                // finds IsBuying false.
                endPurchase();
                // A refusal comes inside an answer that otherwise counts as successful, so it is
                // looked for before anything is applied. A refused answer never reaches the data
                // updater.
                if (const std::optional<int> error = PurchaseError(answer.get())) {
                    ShowPurchaseError(*error);
                    done.Reject(std::make_exception_ptr(std::runtime_error("[Market] purchase refused: " + std::to_string(*error))));
                    return;
                }
                if (answer != nullptr && Game::ServerDataUpdater != nullptr) {
                    Game::ServerDataUpdater->Update(*answer);
                }
                done.Resolve();
            },
            [endPurchase, done](const std::exception_ptr& failure) mutable {
                endPurchase();
                done.Reject(failure);
            });
    // Plays once the request has been made, without waiting to learn whether the purchase
    // succeeds.
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundBuyForMoney1();
    }
    return done;
}

void UserMarket::DecreaseAdCount()
{
    // Only spending the last promotion starts the cooldown: going from 1 to 0 sets the timer,
    // going from 3 to 2 leaves it alone.
    if (PromotionAvailable == 1) {
        const ::Market* settings = MarketSettings();
        FreeAdTime = GameTime::Now() + (settings != nullptr ? settings->AdCooldown : 0);
    }
    --PromotionAvailable;
}

std::shared_ptr<UserMarketSlot> UserMarket::GetSlotById(int id) const
{
    const auto found = std::find_if(Slots.begin(), Slots.end(), [id](const auto& slot) { return slot->Id == id; });
    return found != Slots.end() ? *found : nullptr;
}

void UserMarket::AddEmptySlot()
{
    // Ids follow the size of the list, so the first slot gets 1 and slot n sits at index n - 1.
    // Removing a slot from the middle would make a later id repeat.
    Slots.push_back(std::make_shared<UserMarketSlot>(static_cast<int>(Slots.size()) + 1, *this));
}
