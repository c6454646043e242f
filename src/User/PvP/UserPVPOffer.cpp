/*
 * Holds one contest room and derives places, times, prices and store values from it. The player's
 * record decides which room this is, and global records are accepted only for that room. Orders
 * and players are updated in place, so pointers to them stay valid until the room changes. Most
 * queries start from CurrentPlayer and fall back to a neutral value when the player is not in the
 * list; prices also need the static contest settings.
 */
#include "User/PvP/UserPVPOffer.h"

#include "Core/GameTime.h"
#include "Game.h"
#include "Network/Queries/ServerObjects/PvP/ServerPvpLocalOffer.h"
#include "Network/Queries/ServerObjects/PvP/ServerPvpOffer.h"
#include "Static/Items/Item.h"
#include "Static/Offers/PVPOfferFair.h"
#include "Static/StaticData.h"
#include "User/PvP/UserPVPOrder.h"
#include "User/PvP/UserPVPPlayer.h"
#include "User/Sockets/UserSockets.h"
#include "User/UserData.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const PVPOfferFair* ContestSettings() { return Game::Static != nullptr ? Game::Static->PVPOffer.get() : nullptr; }

template <class T>
std::shared_ptr<T> FirstContestEntryWithId(const std::vector<std::shared_ptr<T>>& list, int id)
{
    const auto found = std::find_if(list.begin(), list.end(), [id](const auto& entry) { return entry->Id == id; });
    return found != list.end() ? *found : nullptr;
}

// A price computed in single precision; an absurd time saturates instead of overflowing.
int ContestPriceOf(float value)
{
    // This is 2 to the power 31, which a float holds exactly; the largest int would be rounded
    // when converted.
    constexpr float limit = 2147483648.0f;
    // Written as a negated comparison so that a value that is not a number ends here too, instead
    // of reaching the cast.
    if (!(value < limit)) {
        return std::numeric_limits<int>::max();
    }
    return value > -limit ? static_cast<int>(value) : std::numeric_limits<int>::min();
}

} // namespace

UserPVPOffer::~UserPVPOffer() = default;

void UserPVPOffer::UpdateGlobal(const ServerPvpOffer& data)
{
    // Data for another room must not mix with this one's orders and players.
    if (data.Id.empty() || data.Id != RoomId) {
        return;
    }
    if (data.Channel) {
        // The channel is remembered so that UpdateLocal can unsubscribe from it when the room
        // changes.
        _serverChannel = *data.Channel;
        if (_user != nullptr && _user->Sockets != nullptr) {
            _user->Sockets->Subscribe(*_serverChannel);
        }
    }
    MaxPlayersCount = data.PlayersCount.value_or(MaxPlayersCount);
    if (data.Orders) {
        ApplyOrders(data);
    }
    if (data.Players) {
        ApplyPlayers(data);
    }
}

void UserPVPOffer::ApplyOrders(const ServerPvpOffer& data)
{
    // Records carry no id of their own here: position decides, so the third record always belongs
    // to order 3. A shorter list leaves the later orders as they were.
    int id = 0;
    for (const ServerPvpOrder& record : *data.Orders) {
        ++id;
        std::shared_ptr<UserPVPOrder> order = OrderById(id);
        if (order == nullptr) {
            order = std::make_shared<UserPVPOrder>(id, this);
            Orders.push_back(order);
        }
        order->Update(record);
    }
}

void UserPVPOffer::ApplyPlayers(const ServerPvpOffer& data)
{
    for (const ServerPvpPlayerOrder& record : *data.Players) {
        std::shared_ptr<UserPVPPlayer> player = PlayerById(record.Id);
        // A player not seen before is added at the end; players missing from the record stay
        // listed.
        if (player == nullptr) {
            player = std::make_shared<UserPVPPlayer>(record.Id, this);
            Players.push_back(player);
        }
        player->Update(record);
    }
}

void UserPVPOffer::UpdateLocal(const ServerPvpLocalOffer& data)
{
    if (data.Id.empty()) {
        return;
    }
    // A new room id discards everything tied to the old room. The channel must be unsubscribed
    // before it is reset, as its name is needed for the call.
    if (data.Id != RoomId) {
        Items.clear();
        Orders.clear();
        Players.clear();
        if (_serverChannel && _user != nullptr && _user->Sockets != nullptr) {
            _user->Sockets->Unsubscribe(*_serverChannel);
        }
        _serverChannel.reset();
    }
    // Set after the comparison above, which needs the old id; from here on UpdateGlobal accepts
    // the new room's data.
    RoomId = data.Id;
    AirshipCapacity = data.Capacity.value_or(AirshipCapacity);
    EndTime = data.EndTime.value_or(EndTime);
}

std::shared_ptr<UserPVPPlayer> UserPVPOffer::CurrentPlayer() const
{
    // Players without user data are skipped, so the result is null until the current player's
    // entry has it.
    const auto found = std::find_if(Players.begin(), Players.end(),
        [](const auto& player) { return player->User != nullptr && player->User->IsCurrent(); });
    return found != Players.end() ? *found : nullptr;
}

std::shared_ptr<UserPVPOrder> UserPVPOffer::OrderById(int id) const { return FirstContestEntryWithId(Orders, id); }

std::shared_ptr<UserPVPPlayer> UserPVPOffer::PlayerById(int id) const { return FirstContestEntryWithId(Players, id); }

std::int64_t UserPVPOffer::TimeLeft() const { return std::max<std::int64_t>(EndTime - GameTime::Now(), 0); }

int UserPVPOffer::getCurrentPlayerPlace() const
{
    // A copy is sorted, leaving the room's own sequence alone. Scores include the airship here,
    // and ties keep list order: with 50, 30 and 50, the third player takes place 2.
    std::vector<std::shared_ptr<UserPVPPlayer>> sorted = Players;
    std::stable_sort(sorted.begin(), sorted.end(),
        [](const auto& a, const auto& b) { return a->ScoreWithAirShip() > b->ScoreWithAirShip(); });
    const std::shared_ptr<UserPVPPlayer> current = CurrentPlayer();
    const auto found = std::find(sorted.begin(), sorted.end(), current);
    // Without a current player the last possible place is reported.
    return current != nullptr && found != sorted.end() ? static_cast<int>(found - sorted.begin()) + 1 : MaxPlayersCount;
}

int UserPVPOffer::getPlayerPlace(const UserPVPPlayer* player) const
{
    std::vector<std::shared_ptr<UserPVPPlayer>> sorted = Players;
    std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
        // Unlike the current player's place, this one uses the plain score and puts the higher id
        // first on a tie: with 40 points each, id 9 is ahead of id 7.
        return a->Score != b->Score ? a->Score > b->Score : a->Id > b->Id;
    });
    const auto found
        = std::find_if(sorted.begin(), sorted.end(), [player](const auto& entry) { return entry.get() == player; });
    return found != sorted.end() ? static_cast<int>(found - sorted.begin()) + 1 : MaxPlayersCount;
}

std::vector<std::shared_ptr<UserPVPPlayer>> UserPVPOffer::Winners()
{
    // Sorts the room's own list, so it must not be called while iterating over Players. Equal
    // scores keep their earlier sequence.
    std::stable_sort(
        Players.begin(), Players.end(), [](const auto& a, const auto& b) { return a->Score > b->Score; });
    // Fewer than three players give a shorter list, and an empty room an empty one.
    return {Players.begin(), Players.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(3, Players.size()))};
}

int UserPVPOffer::getMaxScore() const
{
    // Starting from 0 makes this the result for an empty room.
    int best = 0;
    for (const auto& player : Players) {
        best = std::max(best, player->Score);
    }
    return best;
}

bool UserPVPOffer::isGotPrize() const
{
    const std::shared_ptr<UserPVPPlayer> current = CurrentPlayer();
    // Without a current player the prize counts as taken, so none is presented as waiting.
    return current == nullptr || current->GotPrize;
}

std::int64_t UserPVPOffer::AirshipTimeLeft() const
{
    const std::shared_ptr<UserPVPPlayer> current = CurrentPlayer();
    return current != nullptr ? current->AirshipTimeLeft() : 0;
}

std::int64_t UserPVPOffer::AirshipTimeEnd() const
{
    const std::shared_ptr<UserPVPPlayer> current = CurrentPlayer();
    return current != nullptr ? current->AirshipTimeEnd : 0;
}

std::int64_t UserPVPOffer::AirshipTimeTotal() const
{
    const PVPOfferFair* settings = ContestSettings();
    return settings != nullptr ? settings->AirshipDeliveryTime : 0;
}

int UserPVPOffer::Money2ForSpeedUpAirShip() const
{
    const PVPOfferFair* settings = ContestSettings();
    // Also guards the division below against a delivery time of 0.
    if (settings == nullptr || settings->AirshipDeliveryTime <= 0) {
        return 0;
    }
    const float left = static_cast<float>(AirshipTimeLeft());
    // The full price shrinks with the time left and is rounded up: at 50 for a 3600 second flight,
    // 900 seconds left give 12.5 and cost 13. With no time left the price is 0.
    return ContestPriceOf(std::ceil(
        left * static_cast<float>(settings->ForceMoney2) / static_cast<float>(settings->AirshipDeliveryTime)));
}

int UserPVPOffer::Money2ForFoolSpeedUpAirShip() const
{
    const PVPOfferFair* settings = ContestSettings();
    // The price of a whole flight, whatever time is left.
    return settings != nullptr ? settings->ForceMoney2 : 0;
}

int UserPVPOffer::getAddSlotK() const
{
    const PVPOfferFair* settings = ContestSettings();
    // A purchase size of 0 would divide by zero below.
    if (settings == nullptr || settings->CapacityBuyCount == 0) {
        return 0;
    }
    if (settings->CapacityBuyCount == -1) {
        return settings->CapacityDefault - AirshipCapacity;
    }
    // Counts the purchases already made: a default of 10, steps of 5 and a capacity of 20 give 2.
    return (AirshipCapacity - settings->CapacityDefault) / settings->CapacityBuyCount;
}

::ItemCount UserPVPOffer::AddCapacityPrice() const
{
    const PVPOfferFair* settings = ContestSettings();
    if (settings == nullptr) {
        return {};
    }
    ::ItemCount price = settings->CapacityBuyPrice.Clone();
    // Works on a clone, so the shared settings keep their base price. Each earlier purchase adds
    // IncPrice: a base of 10 with 3 per step costs 16 after two purchases.
    price.AddCount(getAddSlotK() * settings->IncPrice);
    return price;
}

bool UserPVPOffer::isItemNeed(int itemId) const
{
    return std::any_of(
        Orders.begin(), Orders.end(), [itemId](const auto& order) { return order->NeedItem.ItemId == itemId; });
}

int UserPVPOffer::ItemCount(int itemId) const
{
    const auto held = Items.find(itemId);
    const int stored = held != Items.end() ? held->second : 0;
    const std::shared_ptr<UserPVPPlayer> current = CurrentPlayer();
    const bool flying = current != nullptr && current->AirshipTimeLeft() > 0;
    return flying ? stored : stored + AirshipItemsCount();
}

int UserPVPOffer::FutureItemCount(int itemId) const
{
    const auto held = Items.find(itemId);
    return (held != Items.end() ? held->second : 0) + AirshipItemsCount();
}

int UserPVPOffer::AirshipItemsCount() const
{
    int total = 0;
    for (const auto& [id, count] : Items) {
        total += count;
    }
    return total;
}

std::vector<::ItemCount> UserPVPOffer::getAllStoreAndAirshipItems() const
{
    // The leading :: is needed because this class has a method named ItemCount that hides the
    // type.
    std::vector<::ItemCount> items;
    for (const auto& [id, count] : Items) {
        // Entries that have run down to 0 are left out.
        if (count > 0) {
            items.emplace_back(id, count);
        }
    }
    return items;
}

int UserPVPOffer::getAllStoreAndAirshipItemsMoney() const
{
    const PVPOfferFair* settings = ContestSettings();
    // Without settings the items count at their full selling price.
    const float k = settings != nullptr ? settings->ClearStoreK : 1.0f;
    float total = 0;
    for (const ::ItemCount& count : getAllStoreAndAirshipItems()) {
        const std::shared_ptr<Item> item = count.GetItem();
        // An item that cannot be resolved adds nothing to the sum.
        total += static_cast<float>(item != nullptr ? item->DefaultSellMoney : 0) * static_cast<float>(count.Count);
    }
    // Rounded once, after summing: three items at 7 with a factor of 0.5 make 10.5, so 11.
    return ContestPriceOf(std::ceil(k * total));
}

bool UserPVPOffer::CanCollectSome() const
{
    // False for a room without orders.
    return std::any_of(Orders.begin(), Orders.end(), [](const auto& order) { return order->canCollect(); });
}
