/*
 * Applies server records to the fair's room and computes from the result what the fair's windows
 * show. A record may be partial: a field it lacks keeps its value, and orders and players are
 * matched by id, so their objects survive updates of the same room. Within one update the order
 * matters: room switch, plain values, channel, players, orders, then the sent counts once more.
 * Values about the player's own airship go through CurrentPlayer(), and each has a fallback for a
 * room without one.
 */
#include "User/Airship/UserAirshipOffer.h"

#include "Core/GameTime.h"
#include "Game.h"
#include "Network/Queries/ServerObjects/Airship/ServerUserAirshipOffer.h"
#include "Static/Items/Item.h"
#include "Static/Items/ItemCountExtension.h"
#include "Static/Items/SkinItem.h"
#include "Static/Offers/AirshipOfferFair.h"
#include "Static/StaticData.h"
#include "User/Airship/UserAirshipOrder.h"
#include "User/Airship/UserAirshipPlayer.h"
#include "User/Map/UserSkin.h"
#include "User/Map/UserSkins.h"
#include "User/Sockets/UserSockets.h"
#include "User/UserData.h"
#include "Utils/TextFormatting.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const AirshipOfferFair* FairCatalogue()
{
    return Game::Static != nullptr ? Game::Static->AirshipOffer.get() : nullptr;
}

// A count computed in single precision; a record's absurd time or percent saturates instead of overflowing.
int FairCountOf(float value)
{
    // 2^31 is exact as a float, while the largest int, 2147483647, is not and would round up to
    // it. The negated test also sends NaN to the maximum, because NaN fails the comparison.
    // Converting either kind of value straight to int would be undefined behaviour.
    constexpr float limit = 2147483648.0f;
    if (!(value < limit)) {
        return std::numeric_limits<int>::max();
    }
    return value > -limit ? static_cast<int>(value) : std::numeric_limits<int>::min();
}

template <class T>
std::shared_ptr<T> FirstFairEntryWithId(const std::vector<std::shared_ptr<T>>& list, int id)
{
    const auto found = std::find_if(list.begin(), list.end(), [id](const auto& entry) { return entry->Id == id; });
    return found != list.end() ? *found : nullptr;
}

} // namespace

void UserAirshipOffer::Update(const ServerUserAirshipOffer& record)
{
    if (!record.Id.empty()) {
        // RoomId starts empty, so the first record with an id passes here too. The switch has to
        // precede the rest: it clears the lists filled below and needs the old Channel, which the
        // record's channel overwrites. A record without an id updates the room already held.
        if (record.Id != RoomId) {
            SwitchRoom();
        }
        RoomId = record.Id;
    }
    AirshipCapacity = record.Capacity.value_or(AirshipCapacity);
    AirshipNextCapacity = record.NextCapacity.value_or(AirshipNextCapacity);
    if (record.PriceCapacity) {
        AirshipPriceCapacity = *record.PriceCapacity;
    }
    EndTime = record.EndTime.value_or(EndTime);
    if (record.Channel) {
        Channel = *record.Channel;
        if (_user->Sockets != nullptr) {
            _user->Sockets->Subscribe(*Channel);
        }
    }
    // Points into `record`, so it must not be kept beyond this call. It is null when the record
    // has no players or when the current player's entry carried no counts.
    const engine::json::OrderedMap<int, int>* sent = record.Data ? ApplyPlayers(record) : nullptr;
    if (record.Orders) {
        ApplyOrders(record);
        // The orders came after the players: what the player sent belongs to the orders just applied.
        if (sent != nullptr) {
            SetSentCounts(*sent);
        }
    }
    if (record.NextCapacity) {
        // AirshipNextCapacity is already set, so whoever was waiting reads the new value. A fresh
        // promise then replaces the resolved one; otherwise a wait after the next purchase would
        // end at once.
        _waitNextCapacity.Resolve();
        _waitNextCapacity = engine::Promise<void>();
    }
}

void UserAirshipOffer::SwitchRoom()
{
    Orders.clear();
    Players.clear();
    if (Channel && _user->Sockets != nullptr) {
        _user->Sockets->Unsubscribe(*Channel);
    }
}

const engine::json::OrderedMap<int, int>* UserAirshipOffer::ApplyPlayers(const ServerUserAirshipOffer& record)
{
    // Taken before the loop because it bounds the slots that are read. A slot the record leaves
    // out keeps its player.
    MaxPlayerCount = record.Data->MaxPlayersCount.value_or(MaxPlayerCount);
    if (!record.Data->Players) {
        return nullptr;
    }
    const auto& users = *record.Data->Players;
    const engine::json::OrderedMap<int, int>* sent = nullptr;
    for (int slot = 1; slot <= MaxPlayerCount; ++slot) {
        const auto entry = users.find(slot);
        if (entry == users.end()) {
            continue;
        }
        std::shared_ptr<UserAirshipPlayer> player = GetPlayerById(slot);
        if (player == nullptr) {
            player = std::make_shared<UserAirshipPlayer>(slot, this);
            // Listed before Update(), which announces the player through an event: a listener that
            // looks the slot up in this room must find it. The player holds a plain pointer to the
            // room, as orders do, so the room must outlive their use of it.
            Players.push_back(player);
        }
        player->Update(&entry->second);
        // Asked after Update(), since a new player gets its user there and cannot be the current
        // player before that.
        if (entry->second.G && player->IsCurrent()) {
            sent = &*entry->second.G;
        }
    }
    return sent;
}

void UserAirshipOffer::ApplyOrders(const ServerUserAirshipOffer& record)
{
    const auto& orders = *record.Orders;
    // Orders are looked up by the ids 1 to 6, so an entry under another id is ignored. An order
    // missing from the record stays as it was, its loaded units included.
    for (int id = 1; id <= MAX_ORDERS_COUNT; ++id) {
        const auto entry = orders.find(id);
        if (entry == orders.end()) {
            continue;
        }
        std::shared_ptr<UserAirshipOrder> order = GetOrderById(id);
        if (order == nullptr) {
            order = std::make_shared<UserAirshipOrder>(id, this);
            Orders.push_back(order);
        }
        order->Update(entry->second);
    }
}

void UserAirshipOffer::SetSentCounts(const engine::json::OrderedMap<int, int>& sent)
{
    for (const auto& [orderId, count] : sent) {
        if (const std::shared_ptr<UserAirshipOrder> order = GetOrderById(orderId)) {
            order->SentItem.Count = count;
        }
    }
}

std::shared_ptr<UserAirshipPlayer> UserAirshipOffer::CurrentPlayer() const
{
    const auto found = std::find_if(
        Players.begin(), Players.end(), [](const auto& player) { return player->IsCurrent(); });
    return found != Players.end() ? *found : nullptr;
}

std::int64_t UserAirshipOffer::TimeLeft() const { return std::max<std::int64_t>(EndTime - GameTime::Now(), 0); }

std::string UserAirshipOffer::TimeLeftString() const
{
    const std::int64_t left = TimeLeft();
    return left < 1 ? Game::Localize("completed") : TextFormatting::GetNumericTime(left, true, true);
}

bool UserAirshipOffer::GotPrize() const
{
    const auto player = CurrentPlayer();
    return player == nullptr || player->GotPrize;
}

std::int64_t UserAirshipOffer::AirshipTimeLeft() const
{
    const auto player = CurrentPlayer();
    return player != nullptr ? player->AirshipTimeLeft() : 0;
}

std::int64_t UserAirshipOffer::AirshipTotalTime() const
{
    const AirshipOfferFair* fair = FairCatalogue();
    return fair != nullptr ? fair->AirshipDeliveryTime : 0;
}

int UserAirshipOffer::Money2ForSpeedUp() const
{
    const std::int64_t total = AirshipTotalTime();
    const AirshipOfferFair* fair = FairCatalogue();
    // A catalogue without a flight time has no flight to buy off.
    if (total <= 0 || fair == nullptr) {
        return 0;
    }
    const auto player = CurrentPlayer();
    // Without a current player the whole flight is priced, which gives the full catalogue count.
    const std::int64_t left = player != nullptr ? player->AirshipTimeLeft() : total;
    const float share = static_cast<float>(left) / static_cast<float>(total);
    // Rounded up, so a started fraction costs a whole unit: with 900 left of 3600 and a full price
    // of 10, the share is 0.25, the product 2.5 and the price 3. With no time left the price is 0.
    return FairCountOf(std::ceil(share * static_cast<float>(fair->SpeedUpItemCount.Count)));
}

int UserAirshipOffer::ThresholdCurProgress() const
{
    const auto player = CurrentPlayer();
    return player != nullptr ? player->ThresholdCurProgress : 0;
}

int UserAirshipOffer::ThresholdMaxProgress() const
{
    const auto player = CurrentPlayer();
    return player != nullptr ? player->ThresholdMaxProgress : 0;
}

std::optional<ItemCount> UserAirshipOffer::ThresholdReward() const
{
    const auto player = CurrentPlayer();
    return player != nullptr ? player->ThresholdReward : std::nullopt;
}

engine::Promise<void> UserAirshipOffer::WaitNextCapacity() const
{
    return AirshipNextCapacity != 0 ? engine::Promise<void>::Resolved() : _waitNextCapacity;
}

int UserAirshipOffer::AddSlotK() const
{
    const AirshipOfferFair* fair = FairCatalogue();
    // A capacity of 30 over a default of 20 gives 10. Without a catalogue the default counts as 0
    // and the whole capacity is returned.
    return AirshipCapacity - (fair != nullptr ? fair->CapacityDefault : 0);
}

// Call it only while HasNextCapacity() is true, or the capacity itself becomes 0. Afterwards no
// next capacity is known, and WaitNextCapacity() stays pending until a record brings one.
void UserAirshipOffer::IncreaseCapacity()
{
    AirshipCapacity = AirshipNextCapacity;
    AirshipNextCapacity = 0;
}

int UserAirshipOffer::LoadingCapacity() const
{
    int loaded = 0;
    for (const auto& order : Orders) {
        loaded += order->LoadedItem.Count;
    }
    return loaded;
}

int UserAirshipOffer::LoadingScore() const
{
    int score = 0;
    for (const auto& order : Orders) {
        if (order->LoadedItem.Count > 0) {
            score += order->LoadedScore();
        }
    }
    return score;
}

std::vector<ItemCount> UserAirshipOffer::GetLoadingPrize() const
{
    std::vector<ItemCount> prize;
    int score = 0;
    for (const auto& order : Orders) {
        if (order->LoadedItem.Count >= 1) {
            ItemCountExtension::MergeItemCounts(prize, order->LoadedPrize());
            score += order->LoadedScore();
        }
    }
    if (score > 0) {
        // The points of all loaded orders form one entry, added after merging so that it comes
        // first. Scores of 5 and 3 with loads of 2 and 4 give 10 + 12 = 22 points.
        prize.insert(prize.begin(), ItemCount::ItemCountDirect(UserAirshipOrder::StairItem(), score));
    }
    return prize;
}

std::vector<std::pair<ItemCount, ItemCount>> UserAirshipOffer::GetLoadingPrizeWithBonus() const
{
    const UserSkins* skins = _user->Skins.get();
    const auto skin = skins != nullptr ? skins->GetSkinByType(std::string(SkinItem::TYPE_AIRSHIP)) : nullptr;
    const auto skinItem = skin != nullptr && skin->IsAvailable() ? skin->Item() : nullptr;
    std::vector<std::pair<ItemCount, ItemCount>> pairs;
    for (const ItemCount& entry : GetLoadingPrize()) {
        if (skinItem == nullptr) {
            // Without an available skin both halves of the pair are equal, so callers need no
            // separate case.
            pairs.emplace_back(entry, entry);
            continue;
        }
        const std::shared_ptr<Item> item = entry.GetItem();
        const float percent = skinItem->GetSkinPercentForItem(item.get());
        ItemCount boosted = entry.Clone();
        // Rounded down, so a partial unit is not promised: 25 percent on a count of 10 gives 12.5
        // and shows 12.
        boosted.Count = FairCountOf(std::floor((percent / 100.0f + 1.0f) * static_cast<float>(entry.Count)));
        pairs.emplace_back(entry, std::move(boosted));
    }
    return pairs;
}

std::shared_ptr<UserAirshipPlayer> UserAirshipOffer::GetPlayerById(int id) const { return FirstFairEntryWithId(Players, id); }

std::shared_ptr<UserAirshipOrder> UserAirshipOffer::GetOrderById(int id) const { return FirstFairEntryWithId(Orders, id); }

int UserAirshipOffer::GetPlayerPlace(const UserAirshipPlayer* player)
{
    // Equal scores are ordered by the higher slot id first. This reorders the shared list, so do
    // not ask for a place while looping over Players: the loop could skip or repeat entries.
    std::stable_sort(Players.begin(), Players.end(), [](const auto& left, const auto& right) {
        return left->Score != right->Score ? left->Score > right->Score : left->Id > right->Id;
    });
    return PlaceInSorted([player](const UserAirshipPlayer& entry) { return &entry == player; });
}

int UserAirshipOffer::GetCurrentPlayerPlace()
{
    // Compares scores only; players with equal scores keep the order the list already has.
    std::stable_sort(Players.begin(), Players.end(),
        [](const auto& left, const auto& right) { return left->Score > right->Score; });
    return PlaceInSorted([](const UserAirshipPlayer& entry) { return entry.IsCurrent(); });
}

// The last entry is never examined, so it shares the room size with players not in the list.
int UserAirshipOffer::PlaceInSorted(const std::function<bool(const UserAirshipPlayer&)>& matches) const
{
    // The size is made signed before the subtraction, so an empty list gives -1 and the loop does
    // not run. Three players in a room of five get the places 1, 2 and 5.
    const int last = static_cast<int>(Players.size()) - 1;
    for (int index = 0; index < last; ++index) {
        if (matches(*Players[static_cast<std::size_t>(index)])) {
            return index + 1;
        }
    }
    return MaxPlayerCount;
}

bool UserAirshipOffer::IsItemNeed(const Item* item) const
{
    // Items are compared by identity, not by model id. The null check matters because an order
    // whose item is not in the catalogue has a null NeedItem, which a null `item` would otherwise
    // match.
    return item != nullptr && std::any_of(Orders.begin(), Orders.end(), [item](const auto& order) {
        return order->NeedItem.get() == item;
    });
}
