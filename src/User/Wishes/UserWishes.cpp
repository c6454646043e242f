/*
 * Keeps one player's wishes in step with the server's records and tells the map, the train and
 * other listeners about changes. Update takes the alarms first, gathers the records of both packs
 * and passes each through ApplyWish, which finds, creates, updates or removes a wish; AddTrainWish
 * sends a local record down the same path. A tree wish announces its own map object as it changes,
 * while RaiseUpdated follows once for the whole batch. The lookups read the same lists, helped
 * wishes included unless a method filters them out. After Free the owner is null, and the methods
 * that need it do nothing or give an empty result.
 */
#include "User/Wishes/UserWishes.h"

#include "Events/EventController.h"
#include "Events/GameEvents.h"
#include "Game.h"
#include "GameLogger.h"
#include "Map/MapEvents.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Friends/FriendHelpTreeOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Network/Queries/ServerObjects/Wishes/ServerUserWishes.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMapObject.h"
#include "User/Map/UserMaps.h"
#include "Static/Areas/Area.h"
#include "User/Train/UserTrainGroup.h"
#include "User/Train/UserTrainOrders.h"
#include "User/UserData.h"
#include "User/Wishes/UserWishAlarm.h"
#include "User/Wishes/UserWishFruitTree.h"
#include "User/Wishes/UserWishTrain.h"

#include <algorithm>
#include <string>

namespace {

// Sent in place of a single tree's ids when HelpFriendWithAllTrees asks for all of them.
constexpr int ALL_TREES_OBJECT = 0;
constexpr int ALL_TREES_AREA = 1;

// W must be the class CreateWish makes for the list's type: the cast is not checked at run time,
// so a wish filed under the wrong type would be read as the wrong class.
template <class W>
std::vector<std::shared_ptr<W>> NotHelpedWishes(const std::vector<std::shared_ptr<UserWish>>& wishes)
{
    std::vector<std::shared_ptr<W>> result;
    for (const auto& wish : wishes) {
        if (!wish->IsHelped()) {
            result.push_back(std::static_pointer_cast<W>(wish));
        }
    }
    return result;
}

// The work list points into the pack's own records instead of copying them, so it may be used only
// while the server object lives. A count replaces the old one, and a pack without a count leaves
// it as it was.
void CollectWishPack(const std::optional<ServerUserWishPack>& pack, UserWishType type, std::map<UserWishType, int>& helpAsked,
    std::vector<const ServerUserWish*>& work)
{
    if (!pack) {
        return;
    }
    if (pack->Count) {
        helpAsked[type] = *pack->Count;
    }
    if (pack->Data) {
        for (const ServerUserWish& record : *pack->Data) {
            work.push_back(&record);
        }
    }
}

bool GroupHasOrder(const UserTrainOrders& orders, int groupId, int orderId)
{
    // A wish's SlotId is looked up among the keys of the wagon's Orders; null wagons are passed
    // over.
    return std::any_of(orders.Groups.begin(), orders.Groups.end(), [&](const std::shared_ptr<UserTrainGroup>& group) {
        return group != nullptr && group->Id == groupId && group->Orders.contains(orderId);
    });
}

} // namespace

UserWishes::UserWishes(UserData& user) : User(&user)
{
    for (UserWishType type : {UserWishType::FruitTrees, UserWishType::Train}) {
        // Indexing creates the empty list. The const lookups use All.at, which would throw if
        // either kind had no entry.
        All[type];
        Alarms[type] = std::make_shared<UserWishAlarm>(type, *this);
    }
}

UserWishes::~UserWishes() = default;

void UserWishes::Update(const ServerUserWishes* wishes)
{
    if (wishes == nullptr) {
        return;
    }
    ApplyAlarms(*wishes);
    std::vector<const ServerUserWish*> work;
    CollectWishPack(wishes->Train, UserWishType::Train, HelpAsked, work);
    CollectWishPack(wishes->Trees, UserWishType::FruitTrees, HelpAsked, work);
    bool trainChanged = false;
    for (const ServerUserWish* record : work) {
        const UserWishType type = record->Type();
        // Noted for the whole batch, so that several train records lead to one closing train event
        // in RaiseUpdated.
        trainChanged = trainChanged || type == UserWishType::Train;
        if (type == UserWishType::None) {
            GameLogger::error("wishData.Type = UserWishType.None недопустимо");
        }
        ApplyWish(*record);
    }
    // A section that brings only new counts changes HelpAsked silently: no event is raised without
    // a wish record or an alarm.
    if (work.empty() && (!wishes->Alarms || wishes->Alarms->empty())) {
        return;
    }
    RaiseUpdated(trainChanged);
}

// Only the two kinds have an alarm; any other type is reported and passed over.
void UserWishes::ApplyAlarms(const ServerUserWishes& wishes)
{
    if (!wishes.Alarms) {
        return;
    }
    for (const auto& [type, record] : *wishes.Alarms) {
        const auto alarm = Alarms.find(type);
        if (alarm == Alarms.end()) {
            GameLogger::error("No wish alarm of type " + std::to_string(static_cast<int>(type)));
            continue;
        }
        alarm->second->Update(record);
    }
}

void UserWishes::AddTrainWish(int slotId)
{
    // Built like a server record, so ApplyWish updates a wish that already has this slot instead
    // of adding a second one.
    ServerUserWish record;
    record.SlotId = slotId;
    record.Status = static_cast<int>(UserWishState::Sended);
    ApplyWish(record);
    RaiseUpdated(true);
}

void UserWishes::ApplyWish(const ServerUserWish& record)
{
    const UserWishType type = record.Type();
    if (type == UserWishType::None || User == nullptr) {
        return;
    }
    std::shared_ptr<UserWish> wish = FindWish(record);
    // A missing status counts as 0, the removed state, so a record without one deletes its wish.
    // When no wish matches, there is nothing to remove and none is created.
    if (record.Status.value_or(0) == 0) {
        if (wish != nullptr) {
            RemoveWish(wish);
        }
        return;
    }
    if (wish == nullptr) {
        wish = CreateWish(type);
        if (wish == nullptr) {
            return;
        }
        // Listed before Update runs, because a train wish raises the train's event from inside
        // Update and its listeners must be able to find the new wish.
        All[type].push_back(wish);
    }
    wish->Update(record, *User);
    Announce(*wish);
}

std::shared_ptr<UserWish> UserWishes::FindWish(const ServerUserWish& record) const
{
    // The slot decides first, even when the record also names an area and object. A record with
    // only one of those two matches nothing, so ApplyWish treats it as a new wish if its type and
    // status allow.
    if (record.SlotId) {
        return GetWishByTrainOrderId(*record.SlotId);
    }
    if (record.AreaId && record.ObjectId) {
        return GetFruitTreeWishByAreaIdObjectId(*record.AreaId, *record.ObjectId);
    }
    return nullptr;
}

std::shared_ptr<UserWish> UserWishes::CreateWish(UserWishType type)
{
    switch (type) {
    case UserWishType::FruitTrees:
        return std::make_shared<UserWishFruitTree>();
    case UserWishType::Train:
        return std::make_shared<UserWishTrain>();
    default:
        GameLogger::error("Неизвестный тип UserWishType = " + std::to_string(static_cast<int>(type)));
        return nullptr;
    }
}

// Pass a pointer of your own, as ApplyWish does, not a reference to the list's element: the wish
// is still used after its entry is erased.
void UserWishes::RemoveWish(const std::shared_ptr<UserWish>& wish)
{
    auto& list = All[wish->Type];
    const auto found = std::find(list.begin(), list.end(), wish);
    if (found == list.end()) {
        return;
    }
    // Erased before the announcement, so that a map object redrawn by the event no longer finds
    // the wish.
    list.erase(found);
    wish->State = UserWishState::Removed;
    Announce(*wish);
}

void UserWishes::Announce(const UserWish& wish) const
{
    const auto* tree = dynamic_cast<const UserWishFruitTree*>(&wish);
    // Train wishes end here, as do tree wishes whose object id was never set, since the default 0
    // names no map object. Their listeners hear only the general events.
    if (tree == nullptr || tree->MapObjectId <= 0 || User == nullptr || User->Maps == nullptr
        || EventController::Instance() == nullptr) {
        return;
    }
    // The owner may not have the area or the object loaded; then there is nothing to redraw and
    // the wish itself stays as applied.
    UserMap* map = (*User->Maps)[tree->AreaId];
    std::shared_ptr<UserMapObject> object = map != nullptr ? map->GetMapObjectById(tree->MapObjectId) : nullptr;
    if (object != nullptr) {
        EventController::TriggerEvent(MapEvents::UserMapObjectUpdate(object));
    }
}

void UserWishes::RaiseUpdated(bool trainChanged) const
{
    // An updated train wish has already raised this event itself, but a removed one has not, so
    // removals reach the train only through this call.
    if (trainChanged && User != nullptr && User->TrainOrders != nullptr) {
        User->TrainOrders->InvokeUpdateEvent();
    }
    if (EventController::Instance() != nullptr) {
        EventController::TriggerEvent(GameEvents::UsersWishesUpdated());
    }
}

int UserWishes::GetWishesByTypeCount(UserWishType type) const
{
    const auto found = HelpAsked.find(type);
    return found != HelpAsked.end() ? found->second : 0;
}

// A type without a count starts from 0, and the amount is added to the last count the server sent
// until the next one replaces it.
void UserWishes::AddWishCountByType(UserWishType type, int count) { HelpAsked[type] += count; }

std::vector<std::shared_ptr<UserWishTrain>> UserWishes::GetWishesByTrain() const
{
    return NotHelpedWishes<UserWishTrain>(All.at(UserWishType::Train));
}

std::vector<std::shared_ptr<UserWishFruitTree>> UserWishes::GetAllFruitTreeWishes() const
{
    return NotHelpedWishes<UserWishFruitTree>(All.at(UserWishType::FruitTrees));
}

std::shared_ptr<UserWishTrain> UserWishes::GetWishByTrainOrderId(int id) const
{
    // Helped wishes are found too, unlike in GetWishesByTrain. FindWish depends on that: a later
    // record for a helped box must update its wish, not add a duplicate.
    for (const auto& wish : All.at(UserWishType::Train)) {
        auto train = std::static_pointer_cast<UserWishTrain>(wish);
        if (train->SlotId == id) {
            return train;
        }
    }
    return nullptr;
}

std::shared_ptr<UserWishTrain> UserWishes::GetWishByTrainGroup(int groupId) const
{
    const UserTrainOrders* orders = User != nullptr ? User->TrainOrders.get() : nullptr;
    if (orders == nullptr) {
        return nullptr;
    }
    // Goes by the order of the list, and a wish that has been helped can be the answer.
    for (const auto& wish : All.at(UserWishType::Train)) {
        auto train = std::static_pointer_cast<UserWishTrain>(wish);
        if (GroupHasOrder(*orders, groupId, train->SlotId)) {
            return train;
        }
    }
    return nullptr;
}

std::shared_ptr<UserWishFruitTree> UserWishes::GetFruitTreeWish(const UserMapObject& mapObject) const
{
    // An object on no map is looked up in area 0, which is also the area of a tree wish that never
    // received one.
    const int areaId = mapObject.UserMap != nullptr ? mapObject.UserMap->Area().Id : 0;
    return GetFruitTreeWishByAreaIdObjectId(areaId, mapObject.Id);
}

std::shared_ptr<UserWishFruitTree> UserWishes::GetFruitTreeWishByAreaIdObjectId(int areaId, int objectId) const
{
    for (const auto& wish : All.at(UserWishType::FruitTrees)) {
        auto tree = std::static_pointer_cast<UserWishFruitTree>(wish);
        if (tree->AreaId == areaId && tree->MapObjectId == objectId) {
            return tree;
        }
    }
    return nullptr;
}

bool UserWishes::TryGetAlarm(UserWishType type, std::shared_ptr<UserWishAlarm>& alarm, bool activeOnly) const
{
    const auto found = Alarms.find(type);
    if (found == Alarms.end()) {
        alarm = nullptr;
        return false;
    }
    // Handed out even when the answer is false, so callers must go by the result and not by
    // whether the pointer is set. For example, an alarm with CreateTime 0 and activeOnly set is
    // given out, yet the answer is false.
    alarm = found->second;
    if (alarm->IsEnded()) {
        return !activeOnly;
    }
    return !alarm->IsHelped() || !activeOnly;
}

std::vector<CommunityWish> UserWishes::GetWishesForCommunity(bool activeOnly) const
{
    std::vector<CommunityWish> result;
    const std::string uid = User != nullptr ? User->Uid() : std::string();
    // Without activeOnly both requests are listed, even ended or unposted ones, because the
    // constructor made an alarm for each kind.
    for (UserWishType type : {UserWishType::FruitTrees, UserWishType::Train}) {
        std::shared_ptr<UserWishAlarm> alarm;
        if (TryGetAlarm(type, alarm, activeOnly)) {
            result.emplace_back(alarm, uid);
        }
    }
    return result;
}

void UserWishes::HelpFriendWithAllTrees() const
{
    if (User == nullptr || Game::Network == nullptr || Game::Network->QueryManager == nullptr) {
        return;
    }
    // A failed request is dropped by the empty handler, so the caller learns nothing of it.
    Game::Network->QueryManager
        ->MultiRequest(std::make_shared<FriendHelpTreeOperation>(ALL_TREES_OBJECT, User->Uid(), ALL_TREES_AREA))
        .Catch([](const std::exception_ptr&) {});
}

void UserWishes::Free()
{
    for (auto& [type, wishes] : All) {
        for (const auto& wish : wishes) {
            // Only wishes still in the lists are reached; one removed earlier no longer has its
            // helper freed from here.
            if (wish->HelpedUser != nullptr) {
                wish->HelpedUser->Free(false);
            }
        }
    }
    // Cleared last. The lists stay filled, but ApplyWish now ignores records and events no longer
    // reach through the owner.
    User = nullptr;
}
