/*
 * Holds the player's stored and running buffs and changes them on the player's commands. Most
 * commands queue an operation for the server and at once make the same change to Store, Active and
 * the home farm's items, without waiting for an answer; a later server record replaces both lists
 * through Update. A timer drops buffs that have run out. Buffs found among the held items pass one
 * at a time through OnBuffDrop, which stores them or opens the store-full window. Slot limits and
 * prices are derived from the current list sizes, so they must be read before a list changes.
 */
#include "User/Buffs/UserBuffs.h"

#include "Core/GameTime.h"
#include "Game.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Buffs/BuffActivateOperation.h"
#include "Network/Queries/Operations/Api/Buffs/BuffPutToStoreOperation.h"
#include "Network/Queries/Operations/Api/Buffs/BuffRemoveActiveOperation.h"
#include "Network/Queries/Operations/Api/Buffs/BuffRemoveFromItemsOperation.h"
#include "Network/Queries/Operations/Api/Buffs/BuffRemoveFromStoreOperation.h"
#include "Network/Queries/Operations/Api/Buffs/BuffReplaceOperation.h"
#include "Network/Queries/Operations/Api/Buffs/BuffTrainFillBoxOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Network/Queries/ServerObjects/Buffs/ServerUserBuffs.h"
#include "Static/Entities/Entity.h"
#include "Static/Items/ItemBuff.h"
#include "Static/Items/Items.h"
#include "Static/Settings.h"
#include "Static/StaticData.h"
#include "Tutors/TutorController.h"
#include "User/Buffs/UserBuffType.h"
#include "User/Delivery/UserDelivery.h"
#include "User/GameChecks.h"
#include "User/Map/Production/UserMapObjectMine.h"
#include "User/Map/UserMaps.h"
#include "User/ServerDataUpdater.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "User/UserSettings.h"
#include "Utils/Utils.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {

// Buff items are held, paid for and stored on the home farm.
constexpr int HOME_AREA = 1;
// The railway station and the mine before they are bought.
constexpr int UNBOUGHT_LEVEL = 1;

template <class Values, class Value>
bool Contains(const Values& values, const Value& value)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

// Sends without reporting back: the empty Catch swallows a failed request, and without a query
// manager the operation is dropped.
void Queue(std::shared_ptr<IOperation> operation)
{
    if (Game::Network != nullptr && Game::Network->QueryManager != nullptr) {
        Game::Network->QueryManager->MultiRequest(std::move(operation)).Catch([](const std::exception_ptr&) {});
    }
}

UserItems* PlayerItems() { return Game::User != nullptr ? Game::User->Items.get() : nullptr; }

void RemoveFromHome(const Item& item, int count)
{
    // A price of 0, as given when there are no settings or no price table, must take nothing.
    if (UserItems* items = PlayerItems(); items != nullptr && count > 0) {
        items->RemoveItems(item, count, HOME_AREA);
    }
}

void RemoveFromHome(const ItemCount& price)
{
    if (auto item = price.GetItem()) {
        RemoveFromHome(*item, price.Count);
    }
}

void LogRefusal(const std::string& text) { engine::Log::Write(engine::LogLevel::Warning, "[Buffs] " + text); }

} // namespace

// The timer's callback holds a bare pointer to this object, so the timer has to be stopped no
// later than the destructor.
UserBuffs::UserBuffs() : _timer(Utils::ForEachSecond([this] { RemoveExpired(); })) {}

UserBuffs::~UserBuffs() { _timer.Dispose(); }

void UserBuffs::Dispose() { _timer.Dispose(); }

void UserBuffs::Update(const ServerUserBuffs* record)
{
    // No record means no news about buffs, so both lists stay. A record that lacks one of the
    // lists empties that list.
    if (record == nullptr) {
        return;
    }
    Store.clear();
    for (int id : record->Store.value_or(std::vector<int>{})) {
        const auto item = Game::Static != nullptr && Game::Static->Items != nullptr ? Game::Static->Items->Get(id) : nullptr;
        // An id that does not resolve to a buff still takes a place, as null. Places therefore
        // keep the record's numbering, which ReplaceBuff sends back, and the count used for limits
        // and prices stays right. Code that walks Store must expect null entries.
        Store.push_back(std::dynamic_pointer_cast<ItemBuff>(item));
    }
    Active.clear();
    for (const ItemCountTime& running : record->Active.value_or(std::vector<ItemCountTime>{})) {
        AddByItemCount(running);
    }
    // Comes after both lists are filled, so that a check reading them sees the new state.
    if (TutorController* tutor = Game::Tutor()) {
        tutor->Check();
    }
}

// Keeps one running buff per kind: a new one of the same kind takes over the existing entry, item
// and end time together. The entry is updated in place, so whoever holds its pointer sees the
// change. Counts whose item is not a buff are skipped, so entries added here have an Item, which
// the searches below dereference unchecked.
void UserBuffs::AddByItemCount(const ItemCountTime& itemCount)
{
    auto buff = UserBuff::Of(itemCount);
    if (buff == nullptr) {
        return;
    }
    if (auto running = GetActiveBuffWithType(buff->Item->BuffType())) {
        running->Update(buff->Item, buff->TimeEnd);
    } else {
        Active.push_back(std::move(buff));
    }
}

void UserBuffs::RemoveExpired()
{
    // Uses the same limit of one second as GetActiveBuffWithType.
    std::erase_if(Active, [](const std::shared_ptr<UserBuff>& buff) { return buff->TimeLeft() < 1; });
}

// Checks the time itself, because a buff that has ended stays in Active until the next tick of the
// timer.
std::shared_ptr<UserBuff> UserBuffs::GetActiveBuffWithType(int type) const
{
    auto found = std::find_if(Active.begin(), Active.end(),
        [type](const std::shared_ptr<UserBuff>& buff) { return buff->TimeLeft() >= 1 && buff->Item->BuffType() == type; });
    return found == Active.end() ? nullptr : *found;
}

std::shared_ptr<UserBuff> UserBuffs::GetActiveBuffForItem(int type, const Item& item) const
{
    auto buff = GetActiveBuffWithType(type);
    // The kind alone is not enough: the buff must be aimed at items and list this one. A buff
    // aimed at entities is refused even when the kind fits.
    const bool aims = buff != nullptr && buff->Item->BuffTarget == ItemBuff::BuffTargetType::ForItems
        && Contains(buff->Item->Items, item.Id);
    return aims ? buff : nullptr;
}

// The first buff in Active that is of one of the kinds, is aimed at entities and lists this one.
// It does not look at the time left and relies on RemoveExpired for that.
std::shared_ptr<UserBuff> UserBuffs::GetActiveBuffForEntity(const Entity& entity, const std::vector<int>& types) const
{
    auto found = std::find_if(Active.begin(), Active.end(), [&](const std::shared_ptr<UserBuff>& buff) {
        const ItemBuff& item = *buff->Item;
        return Contains(types, item.BuffType()) && item.BuffTarget == ItemBuff::BuffTargetType::ForEntities
            && Contains(item.Entities, entity.Id);
    });
    return found == Active.end() ? nullptr : *found;
}

// Also leaves ended buffs to RemoveExpired.
std::shared_ptr<UserBuff> UserBuffs::FirstActive(int type) const
{
    auto found = std::find_if(Active.begin(), Active.end(),
        [type](const std::shared_ptr<UserBuff>& buff) { return buff->Item->BuffType() == type; });
    return found == Active.end() ? nullptr : *found;
}

int UserBuffs::GetExtraOrderBoardCoins() const
{
    auto buff = FirstActive(UserBuffType::CARORDER_MONEY);
    return buff != nullptr ? buff->Item->Value : 0;
}

int UserBuffs::GetExtraOrderBoardExp() const
{
    auto buff = FirstActive(UserBuffType::CARORDER_EXP);
    return buff != nullptr ? buff->Item->Value : 0;
}

bool UserBuffs::HaveBuffInStore(const ItemBuff& buff) const
{
    // Compares addresses, so it finds the very catalogue object and not an equal copy. Null
    // entries never match.
    return std::any_of(Store.begin(), Store.end(), [&buff](const auto& stored) { return stored.get() == &buff; });
}

bool UserBuffs::CanAddToStore() const
{
    const ::Settings* settings = Game::Settings();
    // Without settings there is no free place, and the price below is then 0.
    return settings != nullptr && static_cast<int>(Store.size()) < settings->BUFF_STORE_SLOTS;
}

bool UserBuffs::CanAddToActive() const
{
    const ::Settings* settings = Game::Settings();
    return settings != nullptr && static_cast<int>(Active.size()) < settings->BUFF_ACTIVE_SLOTS;
}

int UserBuffs::GetAddToStorePrice() const
{
    const ::Settings* settings = Game::Settings();
    // The price is for the next place: with 2 buffs stored, it is that of place 3.
    return settings != nullptr ? PriceForPlace(settings->BUFF_STORE_PRICES, Store.size() + 1) : 0;
}

int UserBuffs::GetAddToActivatePrice() const
{
    const ::Settings* settings = Game::Settings();
    return settings != nullptr ? PriceForPlace(settings->BUFF_ACTIVE_PRICES, Active.size() + 1) : 0;
}

// Places past the table cost what its last place costs. A table with a gap is
// broken: the place takes the price of the nearest place below it, so that a
// place is never given away.
int UserBuffs::PriceForPlace(const std::optional<std::map<int, int>>& prices, std::size_t place)
{
    if (!prices || prices->empty()) {
        return 0;
    }
    // With prices {1: 5, 2: 10, 4: 20}, place 7 is cut to key 4 and costs 20.
    const int key = std::min(prices->rbegin()->first, static_cast<int>(place));
    // The first entry above the key, so the one before it is the nearest at or below. In the same
    // table place 3 finds entry 4 and steps back to entry 2, which costs 10.
    auto found = prices->upper_bound(key);
    // Nothing lies at or below the key, as for place 1 in a table that starts at 3. Stepping back
    // from the first entry would be undefined, so that entry's price is used and the gap is
    // logged.
    if (found == prices->begin()) {
        LogRefusal("No price for place " + std::to_string(key));
        return prices->begin()->second;
    }
    return std::prev(found)->second;
}

ItemCount UserBuffs::Crystals(int count)
{
    auto money2 = Game::Static != nullptr && Game::Static->Items != nullptr ? Game::Static->Items->Money2() : nullptr;
    return ItemCount(money2, count);
}

ItemCount UserBuffs::GetAddToStoreItemCount() const { return Crystals(GetAddToStorePrice()); }

ItemCount UserBuffs::GetAddToActivateItemCount() const { return Crystals(GetAddToActivatePrice()); }

bool UserBuffs::NeedTutor() const
{
    const UserSettings* settings = Game::User != nullptr ? Game::User->Settings.get() : nullptr;
    // Wanted while a buff waits in the store, none runs and the tutorial has not been seen;
    // missing settings count as not seen.
    return !Store.empty() && Active.empty() && (settings == nullptr || !settings->WasBuffTutor());
}

bool UserBuffs::IsOpenBuilding(const std::shared_ptr<UserMapObject>& building, bool available)
{
    // A building without a level counts as bought; only level 1 means it is not. Availability, a
    // null building and construction are checked as well.
    return building != nullptr && available && !(building->Level != nullptr && building->Level->Id == UNBOUGHT_LEVEL)
        && !building->IsUnderConstruction();
}

// Kinds that depend on a building or a delivery are tested for it, and other kinds can be
// activated at any time. With needWindow false this is a silent query; with true a refusal also
// opens the window that explains it.
bool UserBuffs::CanActivate(const ItemBuff& buff, bool needWindow) const
{
    UserMaps* maps = Game::User != nullptr ? Game::User->Maps.get() : nullptr;
    const GameChecks* checks = Game::Checks.get();
    bool can = true;
    std::string_view refusal;
    switch (buff.BuffType()) {
    case UserBuffType::TRAIN:
    case UserBuffType::TRAIN_FILL_BOX:
        can = maps != nullptr && IsOpenBuilding(maps->RailwayStation(), checks != nullptr && checks->IsTrainAvailable(false));
        refusal = "buff_train_not_available";
        break;
    case UserBuffType::MINE:
        can = maps != nullptr
            && IsOpenBuilding(maps->FindMapObject<UserMapObjectMine>(UserMaps::ALL_AREAS, [](const auto&) { return true; }),
                checks != nullptr && checks->IsMineAvailable(false));
        refusal = "buff_mine_not_available";
        break;
    case UserBuffType::DELIVERY_PAUSE:
        can = Game::User != nullptr && Game::User->Delivery != nullptr && Game::User->Delivery->TimeLeft() != 0;
        refusal = "buff_delivery_not_available";
        break;
    default:
        // No refusal text is needed here, since can stays true and the window below is not
        // reached.
        break;
    }
    if (!can && needWindow && Windows != nullptr) {
        Windows->OpenNotAvailable(refusal);
    }
    return can;
}

engine::Promise<void> UserBuffs::PutToStore(const std::shared_ptr<ItemBuff>& item)
{
    if (item == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    // Both values depend on Store.size() and must be taken before the push. With 3 slots and 3
    // buffs stored, a place has to be paid for, at the price of place 4.
    const bool needPlace = !CanAddToStore();
    const ItemCount price = GetAddToStoreItemCount();
    if (needPlace && !price.EnoughInUser()) {
        LogRefusal("Not enough crystals for a store place for buff " + std::to_string(item->Id));
        return engine::Promise<void>::Resolved();
    }
    Queue(std::make_shared<BuffPutToStoreOperation>(item->Id));
    if (needPlace) {
        RemoveFromHome(price);
    }
    // The buff moves from the home farm's items to the store, so one copy is taken there whether
    // or not the place was paid for.
    RemoveFromHome(*item, 1);
    Store.push_back(item);
    return engine::Promise<void>::Resolved();
}

engine::Promise<void> UserBuffs::ReplaceBuff(const std::shared_ptr<ItemBuff>& changed, const std::shared_ptr<ItemBuff>& hold)
{
    auto place = std::find(Store.begin(), Store.end(), changed);
    // The null check on changed matters because Store may hold null entries, which the search
    // would otherwise match.
    if (changed == nullptr || hold == nullptr || place == Store.end()) {
        return engine::Promise<void>::Resolved();
    }
    // The server gets the place as a zero-based index: replacing B in a store of A, B, C sends 1.
    // The first match is taken when the same buff is stored twice.
    Queue(std::make_shared<BuffReplaceOperation>(hold->Id, static_cast<std::int32_t>(place - Store.begin())));
    RemoveFromHome(*hold, 1);
    *place = hold;
    return engine::Promise<void>::Resolved();
}

engine::Promise<void> UserBuffs::ActivateBuff(const std::shared_ptr<ItemBuff>& item)
{
    if (item == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    // Read before Active changes, for the same reason as in PutToStore.
    const bool needSlot = !CanAddToActive();
    const ItemCount price = GetAddToActivateItemCount();
    if (needSlot && !price.EnoughInUser()) {
        LogRefusal("Not enough crystals for an active slot for buff " + std::to_string(item->Id));
        return engine::Promise<void>::Resolved();
    }
    Queue(std::make_shared<BuffActivateOperation>(item->Id));
    if (needSlot) {
        RemoveFromHome(price);
    }
    // Only one copy leaves the store, so a second one of the same buff stays. A buff that is not
    // stored is activated all the same.
    if (auto stored = std::find(Store.begin(), Store.end(), item); stored != Store.end()) {
        Store.erase(stored);
    }
    // The end is absolute: at 1000 with a BuffTime of 600 it is 1600. If the same kind is already
    // running, its end is replaced by this one, not extended.
    AddByItemCount(ItemCountTime(item, 1, GameTime::Now() + item->BuffTime));
    return engine::Promise<void>::Resolved();
}

engine::Promise<void> UserBuffs::DeleteFromItems(const std::shared_ptr<ItemBuff>& buff)
{
    if (buff != nullptr) {
        Queue(std::make_shared<BuffRemoveFromItemsOperation>(buff->Id));
        RemoveFromHome(*buff, 1);
    }
    return engine::Promise<void>::Resolved();
}

engine::Promise<void> UserBuffs::DeleteFromStore(const std::shared_ptr<ItemBuff>& buff)
{
    // A null buff is refused even if the search finds a null entry, because its id is needed for
    // the command.
    if (auto stored = std::find(Store.begin(), Store.end(), buff); buff != nullptr && stored != Store.end()) {
        Queue(std::make_shared<BuffRemoveFromStoreOperation>(buff->Id));
        Store.erase(stored);
    }
    return engine::Promise<void>::Resolved();
}

engine::Promise<void> UserBuffs::DeleteFromActive(const std::shared_ptr<UserBuff>& buff)
{
    // A buff that has already ended is left to the timer, and no command is sent for it.
    if (auto running = std::find(Active.begin(), Active.end(), buff); buff != nullptr && buff->TimeLeft() > 0 && running != Active.end()) {
        Queue(std::make_shared<BuffRemoveActiveOperation>(buff->Item->Id));
        Active.erase(running);
    }
    return engine::Promise<void>::Resolved();
}

// Unlike the commands above, this one waits for the server and changes nothing itself: the effect
// arrives with the answer, which is applied before the promise resolves. The buff must have an
// Item.
engine::Promise<void> UserBuffs::BuffTrainFillBox(const UserBuff& buff)
{
    if (Game::Network == nullptr || Game::Network->QueryManager == nullptr) {
        return engine::Promise<void>::Rejected(
            std::make_exception_ptr(std::logic_error("[Buffs] There is no request manager to send the command")));
    }
    return Game::Network->QueryManager->RequestPromise(std::make_shared<BuffTrainFillBoxOperation>(buff.Item->Id), true)
        .Then([](const std::shared_ptr<BaseApiResponse>& answer) {
            if (answer != nullptr && Game::ServerDataUpdater != nullptr) {
                Game::ServerDataUpdater->Update(*answer);
            }
        });
}

engine::Promise<void> UserBuffs::OnBuffDrop(const std::shared_ptr<ItemBuff>& buff)
{
    // PutToStore is called only while a place is free, so a dropped buff never spends crystals by
    // itself. With a full store the window takes over.
    if (CanAddToStore()) {
        return PutToStore(buff);
    }
    return Windows != nullptr ? Windows->OpenStoreFull(buff) : engine::Promise<void>::Resolved();
}

// Returns a separate list, so that storing a buff, which takes it from the home items, cannot
// disturb a walk over those items.
std::vector<std::shared_ptr<ItemBuff>> UserBuffs::HeldBuffs()
{
    std::vector<std::shared_ptr<ItemBuff>> held;
    UserItems* items = PlayerItems();
    if (items == nullptr || Game::Static == nullptr || Game::Static->Items == nullptr) {
        return held;
    }
    for (const auto& [id, count] : items->GetAreaItems(HOME_AREA)) {
        auto buff = std::dynamic_pointer_cast<ItemBuff>(Game::Static->Items->Get(id));
        if (buff != nullptr && count != nullptr && count->Value() > 0) {
            held.push_back(std::move(buff));
        }
    }
    return held;
}

engine::Promise<void> UserBuffs::CheckBuffItems()
{
    engine::Log::Write(engine::LogLevel::Debug, "checkBuffItems");
    // A call during a running check only asks for another round and resolves at once, without
    // waiting for it. Two chains side by side could handle the same held buff twice.
    if (_checking) {
        _checkAgain = true;
        return engine::Promise<void>::Resolved();
    }
    _checking = true;
    engine::Promise<void> chain = engine::Promise<void>::Resolved();
    for (const std::shared_ptr<ItemBuff>& buff : HeldBuffs()) {
        // Each step starts after the one before has finished, so it sees the store as that step
        // left it and windows open one after another. The callbacks use this object, which must
        // outlive the chain.
        chain = chain.Then([this, buff] { return OnBuffDrop(buff); });
    }
    // Finally rather than Then, so that a failed step does not leave _checking set and block later
    // checks.
    return chain.Finally([this] { return FinishCheck(); });
}

engine::Promise<void> UserBuffs::FinishCheck()
{
    // Cleared before the possible new round, since CheckBuffItems would otherwise take itself for
    // a repeated call and only set _checkAgain.
    _checking = false;
    if (!_checkAgain) {
        return engine::Promise<void>::Resolved();
    }
    // Several requests made during one check collapse into a single further round, which reads the
    // held items afresh.
    _checkAgain = false;
    return CheckBuffItems();
}
