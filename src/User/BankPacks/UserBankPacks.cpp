/*
 * Keeps the two bank lists in step with the server's sections and answers what the bank and its
 * marks need to know. Update rebuilds a list through ReadBank, which compares it with the list it
 * replaces to find the new packs; RemoveAlarms later clears those marks. Both raise the same
 * event. While a super offer runs, the two alarm checks ask the offer instead of the packs. A
 * purchase goes to the server, and its answer is applied to the player's data before the drop is
 * handed on.
 */
#include "User/BankPacks/UserBankPacks.h"

#include "Game.h"
#include "Network/Queries/BaseApiResponse.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Items/BankPackBuyOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Platform/Mobile/Advertising/AdvertisingController.h"
#include "Static/Settings.h"
#include "User/Ad/UserAdPoint.h"
#include "User/Ad/UserAds.h"
#include "User/Offers/UserOfferSuperMoney1.h"
#include "User/Offers/UserOfferSuperMoney2.h"
#include "User/Offers/UserOffers.h"
#include "User/ServerDataUpdater.h"
#include "User/UserData.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

namespace {

// The first match in list order, or null. Each pack is dereferenced without a check, so the lists
// must not hold null; ReadBank adds only packs it has just made.
UserBankPacks::Pack FirstPack(const std::vector<UserBankPacks::Pack>& packs, const std::function<bool(const UserBankPackItem&)>& test)
{
    const auto found = std::find_if(packs.begin(), packs.end(), [&test](const UserBankPacks::Pack& pack) { return test(*pack); });
    return found != packs.end() ? *found : nullptr;
}

} // namespace

void UserBankPacks::Update(const Section* section)
{
    if (section == nullptr) {
        return;
    }
    for (const auto& [kind, sizes] : *section) {
        // A kind other than 2 lands in the coin bank. A kind the section leaves out keeps its
        // present list.
        const bool crystal = kind == CRYSTAL_BANK;
        // Built aside, because ReadBank still reads the old list to tell new packs from known
        // ones.
        std::vector<Pack> rebuilt = ReadBank(Bank(crystal), sizes);
        (crystal ? CrystalPacks : MoneyPacks) = std::move(rebuilt);
    }
    OnUserBankPacksUpdatedEvent.Invoke();
    // Set only after the banks are read: during the first section Inited is still false, so
    // filling the empty lists marks nothing as new.
    Inited = true;
}

// A pack is new when its bank had no pack of that id and tile size; it is
// marked only where it takes a place another pack did not hold, so a pack
// that moves, or stays, is never marked.
std::vector<UserBankPacks::Pack> UserBankPacks::ReadBank(
    const std::vector<Pack>& previous, const engine::json::OrderedMap<int, std::vector<engine::json::Value>>& sizes) const
{
    std::vector<Pack> rebuilt;
    for (const auto& [size, entries] : sizes) {
        const bool big = size == BIG_TILES;
        for (std::size_t at = 0; at < entries.size(); ++at) {
            auto pack = std::make_shared<UserBankPackItem>(UserBankPackItem::FromJson(entries[at]));
            const int pos = static_cast<int>(at);
            // The pack that held this same place, on tiles of the same size, before the update.
            const Pack old = FirstPack(previous, [pos, big](const UserBankPackItem& p) { return p.Pos == pos && p.IsBig == big; });
            pack->Pos = pos;
            pack->IsBig = big;
            const bool isNew = FirstPack(previous, [&pack](const UserBankPackItem& p) { return p.Id == pack->Id && p.IsBig == pack->IsBig; }) == nullptr;
            // Say ids 5 and 7 stood at places 0 and 1, and now 5, 9, 7 arrive. 9 is unknown and
            // takes the place of 7, so it is marked. 7 moves to the empty place 2, but its id is
            // known, so it is not.
            pack->Updated = old == nullptr ? isNew && Inited : isNew && old->Id != pack->Id;
            rebuilt.push_back(std::move(pack));
        }
    }
    return rebuilt;
}

UserBankPacks::Pack UserBankPacks::GetByPosition(int pos, bool isBig, bool isCrystal) const
{
    return FirstPack(Bank(isCrystal), [pos, isBig](const UserBankPackItem& p) { return p.Pos == pos && p.IsBig == isBig; });
}

UserBankPacks::Pack UserBankPacks::GetById(int id, bool isBig, bool isForReal) const
{
    // The tile size is part of the key: the same id on tiles of the other size is a different pack
    // here.
    return FirstPack(Bank(isForReal), [id, isBig](const UserBankPackItem& p) { return p.Id == id && p.IsBig == isBig; });
}

std::shared_ptr<UserOfferBuyTimePositions> UserBankPacks::SuperOffer(bool isForReal)
{
    const UserOffers* offers = Game::User != nullptr ? Game::User->Offers.get() : nullptr;
    if (offers == nullptr) {
        return nullptr;
    }
    std::shared_ptr<UserOfferBuyTimePositions> offer;
    if (isForReal) {
        offer = offers->GetByType<UserOfferSuperMoney2>();
    } else {
        offer = offers->GetByType<UserOfferSuperMoney1>();
    }
    // An offer the player has but that is not available counts as none, so the callers fall back
    // to the bank's packs.
    return offer != nullptr && offer->IsAvailable() ? offer : nullptr;
}

bool UserBankPacks::NeedAlarm(bool isForReal) const
{
    if (const auto offer = SuperOffer(isForReal)) {
        return offer->HasFree();
    }
    return FirstPack(Bank(isForReal), [](const UserBankPackItem& p) { return p.IsFree(); }) != nullptr;
}

bool UserBankPacks::NeedAdAlarm(bool isForReal) const
{
    if (const auto offer = SuperOffer(isForReal)) {
        return offer->NeedAd();
    }
    return FirstPack(Bank(isForReal), [](const UserBankPackItem& p) { return p.IsAd() && IsAdReady(p); }) != nullptr;
}

// Readiness comes from one of two sources, chosen by AD_USE_MAX: the player's ad point for the
// advert, or the advertising controller. A missing source or ad point means not ready.
bool UserBankPacks::IsAdReady(const UserBankPackItem& pack)
{
    const ::Settings* settings = Game::Settings();
    if (settings != nullptr && settings->AD_USE_MAX) {
        const UserAds* ads = Game::User != nullptr ? Game::User->Ads.get() : nullptr;
        const std::shared_ptr<UserAdPoint> point = ads != nullptr ? ads->GetUserAdPoint(pack.AdvertId) : nullptr;
        return point != nullptr && point->Max >= 1;
    }
    const AdvertisingController* adverts = Game::AdvertisingController();
    return adverts != nullptr && adverts->IsBankPackAdvAvailable(pack.AdvertId);
}

void UserBankPacks::RemoveAlarms(bool isForReal, const std::optional<std::vector<Pack>>& dictOnly)
{
    for (const Pack& pack : Bank(isForReal)) {
        // Packs are matched by id and place, not by pointer, so a list taken before an Update
        // still finds its rebuilt packs. Without a list the whole bank is cleared; an empty list
        // clears nothing, though the event is still raised.
        const bool listed = !dictOnly
            || std::any_of(dictOnly->begin(), dictOnly->end(), [&pack](const Pack& only) { return UserBankPackItem::IsEqual(only.get(), pack.get()); });
        if (listed) {
            pack->Updated = false;
        }
    }
    OnUserBankPacksUpdatedEvent.Invoke();
}

engine::Promise<std::optional<std::vector<ItemCount>>> UserBankPacks::BuyBankPack(const UserBankPackItem& pack, const AdOptions* adOptions)
{
    using Items = std::optional<std::vector<ItemCount>>;
    QueryManager* queries = Game::Network != nullptr ? Game::Network->QueryManager.get() : nullptr;
    if (queries == nullptr) {
        return engine::Promise<Items>::Rejected(
            std::make_exception_ptr(std::logic_error("[UserBankPacks] There is no request manager to take the pack")));
    }
    // Only the id is read from the pack and the callback captures nothing, so the pack may be gone
    // when the answer comes.
    return queries->RequestPromise(std::make_shared<BankPackBuyOperation>(pack.Id, adOptions), true)
        .Then([](const std::shared_ptr<BaseApiResponse>& answer) -> Items {
            if (answer == nullptr) {
                return std::nullopt;
            }
            // Applied before the drop is returned, so whoever shows the items already sees the
            // updated player data.
            if (Game::ServerDataUpdater != nullptr) {
                Game::ServerDataUpdater->Update(*answer);
            }
            return answer->GetDrop();
        });
}

void UserBankPacks::Free()
{
    MoneyPacks.clear();
    CrystalPacks.clear();
}
