/*
 * Keeps regenerated energy as a timestamp: gaining units moves EnergyTimeWhenEmpty back, spending
 * them moves it forward, and UnderEnergy turns the elapsed time into units again. BonusEnergy is a
 * plain counter beside it, which Remove drains before it touches the timestamp. The shop methods
 * find the refill entry and size it by what Game::User lacks, not by the object they are called
 * on. The alarms and the window ask a running super-energy offer first and turn to the shop only
 * without one.
 */
#include "User/Story/UserStoryEnergy.h"

#include "Core/GameTime.h"
#include "Game.h"
#include "GameLogger.h"
#include "Network/Queries/ServerObjects/User/ServerUserInfo.h"
#include "Platform/Mobile/Advertising/AdvertisingController.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/Shop/ShopItemItem.h"
#include "Static/StaticData.h"
#include "UI/Screens/BuyEnergyDynamiteWindow.h"
#include "User/Offers/UserOfferMoneyBox.h"
#include "User/Offers/UserOfferSuperEnergy.h"
#include "User/Offers/UserOffers.h"
#include "User/Shop/UserShop.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/Utils.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

std::shared_ptr<UserOfferSuperEnergy> RunningSuperEnergyOffer()
{
    const UserData* user = Game::User.get();
    auto offer = user != nullptr && user->Offers != nullptr ? user->Offers->GetByType<UserOfferSuperEnergy>() : nullptr;
    // An offer that exists but is not available counts as none, so callers need only a null check.
    return offer != nullptr && offer->IsAvailable() ? offer : nullptr;
}

// What the current player's energy lacks of the cap; the refill always tops up the current player.
int MissingStoryEnergy()
{
    const UserStoryEnergy* energy = Game::User != nullptr ? Game::User->StoryEnergy.get() : nullptr;
    // Bonus counts against the gap, so the result can be negative: cap 30 with 28 regenerated and
    // 5 bonus gives -3. RefillUnits takes anything up to 0 as nothing missing.
    return energy != nullptr ? energy->MaxEnergy - energy->UnderEnergy() - energy->BonusEnergy : 0;
}

std::vector<std::shared_ptr<ShopItemItem>> ShopEntriesSelling(std::string_view itemType)
{
    const UserData* user = Game::User.get();
    if (user == nullptr || user->Shop == nullptr || Game::Static == nullptr || Game::Static->Items == nullptr) {
        return {};
    }
    return user->Shop->GetAllByItem(Game::Static->Items->GetAllByType(itemType));
}

} // namespace

void UserStoryEnergy::Update(const ServerUserInfo& info)
{
    // The count is derived, so a new EnergyTime or MaxEnergy revalues the same timestamp: 600
    // seconds since empty are 10 units at 60 seconds each, but 5 at 120.
    EnergyTimeWhenEmpty = info.EnergyTimeWhenEmpty.value_or(EnergyTimeWhenEmpty);
    BonusEnergy = info.BonusEnergy.value_or(BonusEnergy);
    MaxEnergy = info.MaxEnergy.value_or(MaxEnergy);
    EnergyTime = info.EnergyTime.value_or(EnergyTime);
}

int UserStoryEnergy::UnderEnergy() const
{
    // Keeps the division below from dividing by zero before the server has sent a unit time.
    if (EnergyTime == 0) {
        return 0;
    }
    // Only whole units count: 250 seconds at 100 per unit give 2. Time beyond the cap stays in the
    // timestamp and is cut off only in this result.
    const auto regenerated = static_cast<std::int32_t>((GameTime::Now() - EnergyTimeWhenEmpty) / EnergyTime);
    return std::min(regenerated, MaxEnergy);
}

int UserStoryEnergy::Energy() const { return UnderEnergy() + BonusEnergy; }

std::int64_t UserStoryEnergy::TimeLeftForEnergy() const
{
    // Without a unit time nothing regenerates, so there is nothing to wait for.
    if (EnergyTime == 0 || Energy() >= MaxEnergy) {
        return 0;
    }
    // The remainder is the progress already made: 250 seconds at 100 per unit leave 50 to wait.
    // Exactly on a unit it is 0, and the wait is a whole EnergyTime.
    return EnergyTime - (GameTime::Now() - EnergyTimeWhenEmpty) % EnergyTime;
}

std::int64_t UserStoryEnergy::TimeLeftForFullEnergy() const
{
    // Bonus is left out here, unlike in TimeLeftForEnergy. At cap 30 with 28 regenerated and 5
    // bonus, that method gives 0 while this one still gives the time for the last two units.
    if (UnderEnergy() >= MaxEnergy) {
        return 0;
    }
    return std::max<std::int64_t>(0, FullEnergyTime() - GameTime::Now());
}

void UserStoryEnergy::AddEnergy(int count, bool overadd)
{
    const int before = Energy();
    // Splits the gain at the cap, measured against regenerated units only: with cap 30, 28
    // regenerated and count 5, overflow is 3 and fitting is 2. A negative count makes both 0 and
    // changes no energy.
    const int overflow = std::max(0, count + UnderEnergy() - MaxEnergy);
    const int fitting = std::max(0, count - overflow);
    if (overadd) {
        BonusEnergy += overflow;
    }
    // Moving the timestamp by whole unit times keeps the progress towards the next unit.
    EnergyTimeWhenEmpty -= EnergyTime * fitting;
    LogChange("AddEnergy", count, before);
}

void UserStoryEnergy::RemoveEnergy(int count)
{
    Remove(count);
    if (count >= 1) {
        // The money box gets the requested count, even when the player had less energy than that
        // to remove.
        UserOfferMoneyBox::TriggerDrop(MoneyBoxType::Energy, TriggerType::RemoveEnergy, std::nullopt, count);
    }
}

void UserStoryEnergy::RemoveEnergyFromItems(int count) { Remove(count); }

void UserStoryEnergy::Remove(int count)
{
    const int before = Energy();
    int rest = count;
    if (BonusEnergy >= 1) {
        // With 3 bonus and count 5, rest is 2 and the bonus drops to 0. With 5 bonus and count 3,
        // rest is -2, so the timestamp below stays untouched.
        rest = count - BonusEnergy;
        BonusEnergy = std::max(0, BonusEnergy - count);
    }
    if (rest >= 1) {
        const std::int64_t now = GameTime::Now();
        // A player who has been full for long has a timestamp older than the cap needs, and that
        // surplus would swallow the spending. With 100 seconds per unit, cap 30 and empty 10000
        // seconds ago, spending 2 starts from now - 3000 and ends at now - 2800, which is 28
        // units; without the floor it would still read 30.
        const std::int64_t floor = now - EnergyTime * MaxEnergy;
        const std::int64_t empty = std::max(EnergyTimeWhenEmpty, floor) + rest * EnergyTime;
        // Stopping at now keeps the regenerated part from going below 0 when more is spent than is
        // there.
        EnergyTimeWhenEmpty = std::min(empty, now);
    }
    if (count > 0) {
        // Runs after both parts are updated, so a listener that reads Energy() sees the new
        // amount.
        OnRemove.Invoke();
    }
    LogChange("remove", count, before);
}

std::shared_ptr<ShopItemItem> UserStoryEnergy::GetRefillShopItem()
{
    if (Game::Static == nullptr || Game::Static->Items == nullptr || Game::User == nullptr || Game::User->Shop == nullptr) {
        return nullptr;
    }
    const auto refills = Game::Static->Items->GetAllByType(Item::REFILL_ENERGY);
    if (refills.empty() || refills.front() == nullptr) {
        return nullptr;
    }
    const auto entries = Game::User->Shop->GetAllByItem(*refills.front());
    // Only the first refill item and its first shop entry are used, so the order of both lists
    // decides which one is sold.
    return entries.empty() ? nullptr : entries.front();
}

float UserStoryEnergy::RefillUnits(const ShopItemItem& refill)
{
    const int missing = MissingStoryEnergy();
    if (missing <= 0) {
        return 0.0f;
    }
    if (refill.Count < 1) {
        GameLogger::warning("[Energy] Refill shop item " + std::to_string(refill.Id) + " sells no energy");
        return 0.0f;
    }
    // The result stays a fraction, and each caller rounds it: 15 missing at 10 per entry give 1.5.
    return static_cast<float>(missing) / static_cast<float>(refill.Count);
}

int UserStoryEnergy::GetNeedEnergyBuyCount() const
{
    const auto refill = GetRefillShopItem();
    const auto price = refill != nullptr ? refill->Price() : std::nullopt;
    if (!price) {
        return 0;
    }
    // Rounds up only after multiplying: 1.5 units at a price of 7 are 10.5, so 11.
    return static_cast<int>(std::ceil(RefillUnits(*refill) * static_cast<float>(price->FCount())));
}

std::optional<ItemCount> UserStoryEnergy::GetNeedEnergyBuyItemCount() const
{
    const auto refill = GetRefillShopItem();
    const auto price = refill != nullptr ? refill->Price() : std::nullopt;
    if (!price) {
        return std::nullopt;
    }
    // With full energy this is a price of count 0, not an empty optional; that is kept for a
    // missing entry or price.
    return ItemCount(price->ItemId, GetNeedEnergyBuyCount());
}

void UserStoryEnergy::BuyRefill()
{
    const auto refill = GetRefillShopItem();
    // Entries are bought whole, so 1.5 units become 2. Without a refill entry or with nothing
    // missing, units is 0 and the check below ends the purchase.
    const int units = refill != nullptr ? static_cast<int>(std::ceil(RefillUnits(*refill))) : 0;
    if (units < 1 || Game::User == nullptr || Game::User->Items == nullptr) {
        return;
    }
    Game::User->Items->BuyItems(refill, units, 0, 0, nullptr, nullptr);
}

std::vector<std::shared_ptr<ShopItemItem>> UserStoryEnergy::GetAddEnergyShopItems()
{
    return ShopEntriesSelling(Item::ADD_ENERGY);
}

std::shared_ptr<ShopItemItem> UserStoryEnergy::GetAddEnergyAdvertShopItem()
{
    for (const auto& entry : GetAddEnergyShopItems()) {
        if (entry != nullptr && entry->AdvertId > 0) {
            return entry;
        }
    }
    return nullptr;
}

bool UserStoryEnergy::NeedFreeAlarm() const
{
    const auto offer = RunningSuperEnergyOffer();
    return offer != nullptr && offer->HasFree();
}

bool UserStoryEnergy::NeedAdAlarm() const
{
    if (const auto offer = RunningSuperEnergyOffer()) {
        // While the offer runs, its answer is final: a shop advert that is ready raises no alarm,
        // even if the offer needs none.
        return offer->NeedAd();
    }
    const auto advert = GetAddEnergyAdvertShopItem();
    const AdvertisingController* adverts = Game::AdvertisingController();
    return advert != nullptr && adverts != nullptr && adverts->IsRewardAvailable(advert->AdvertId);
}

void UserStoryEnergy::OpenEnergyWindow(bool byUser)
{
    if (const auto offer = RunningSuperEnergyOffer()) {
        offer->TryOpenWindow(byUser, std::nullopt);
        return;
    }
    BuyEnergyDynamiteWindow::OfEnergy();
}

void UserStoryEnergy::LogChange(std::string_view action, int count, int before) const
{
    if (!Game::IsEnergyLogger()) {
        return;
    }
    // The action text is copied because the view may no longer be valid when the lambda runs a
    // frame later. Only count and before are fixed now; Energy() is read at the time of writing,
    // so a delayed line can include later changes.
    auto write = [this, action = std::string(action), count, before] {
        GameLogger::debug("[Energy] energy updated: " + action + " amount change: " + std::to_string(count)
            + ", beforeLogAmount: " + std::to_string(before) + ", current: " + std::to_string(Energy()) + " = "
            + std::to_string(UnderEnergy()) + " + " + std::to_string(BonusEnergy) + "(bonus)");
    };
    if (User != nullptr && User->EnergyLogsNextFrame) {
        Utils::NextFrame().Then(_alive.Wrap(write)).Done();
    } else {
        write();
    }
}
