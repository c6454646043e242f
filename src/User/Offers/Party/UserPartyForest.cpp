/*
 * Keeps the state of the party's forest game and turns the player's actions into item changes and
 * server commands. Records flow in through Update, which passes the data to the field and then to
 * the chests and packs by id. Actions flow out: most change the farm's items locally and queue a
 * command without waiting for its answer. The map request is the exception, as it returns a
 * promise, applies its answer itself and allows one request at a time. Boosts and flower prices
 * depend on the party's static data, and are unavailable without it.
 */
#include "User/Offers/Party/UserPartyForest.h"

#include "Core/Ads/AdOptions.h"
#include "Game.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Party/PartyForestGetPackOperation.h"
#include "Network/Queries/Operations/Api/Party/PartyForestGetRewardOperation.h"
#include "Network/Queries/Operations/Api/Party/PartyForestMapGenOperation.h"
#include "Network/Queries/Operations/Api/Party/PartyForestOpenChestOperation.h"
#include "Network/Queries/Operations/Api/Party/PartyForestSpeedupChestOperation.h"
#include "Network/Queries/Operations/Api/Party/PartyForestUseBoostOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Network/Queries/ServerObjects/Party/PartyForestData.h"
#include "User/ServerDataUpdater.h"
#include "Static/Areas/Areas.h"
#include "Static/Items/Item.h"
#include "UI/DropController.h"
#include "UI/HUD/HUD.h"
#include "UI/Screens/Party/PartyMiniGameNotEnoughWindow.h"
#include "User/GameChecks.h"
#include "User/Offers/Party/PartyForestChest.h"
#include "User/Offers/Party/PartyForestField.h"
#include "User/Offers/Party/PartyForestFieldCell.h"
#include "User/Offers/Party/PartyForestPack.h"
#include "User/Offers/UserStoryOfferPartyHawaii.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include "engine/json/Mapper.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <utility>

namespace {

// Null while there is no network; callers test it before use.
QueryManager* PartyForestQueries()
{
    return Game::Network != nullptr ? Game::Network->QueryManager.get() : nullptr;
}

UserItems* PartyForestItems() { return Game::User != nullptr ? Game::User->Items.get() : nullptr; }

void QueuePartyForest(std::shared_ptr<IOperation> operation)
{
    // Without a query manager the operation is dropped, and a failed request is swallowed. Item
    // changes made by the caller are not undone here.
    if (QueryManager* queries = PartyForestQueries()) {
        queries->MultiRequest(std::move(operation)).Catch([](const std::exception_ptr&) {});
    }
}

// Creates the entries a record names for the first time (ids 1, 2, 3 … in
// order), then lets each named entry apply its part.
template <class Entry, class Data>
void UpdateEntries(std::vector<std::shared_ptr<Entry>>& entries, const engine::json::OrderedMap<int, Data>& records)
{
    for (const auto& [id, record] : records) {
        // The number of entries stands in for the highest id, which holds only while ids arrive as
        // 1, 2, 3. With two entries, id 3 adds one and id 2 finds the existing one.
        if (static_cast<int>(entries.size()) < id) {
            entries.push_back(std::make_shared<Entry>(id));
        }
        // Searched by id rather than by index; a record whose id has no entry is skipped.
        const auto found = std::find_if(
            entries.begin(), entries.end(), [id = id](const auto& entry) { return entry->Id == id; });
        if (found != entries.end()) {
            (*found)->Update(record);
        }
    }
}

template <class Entry>
std::shared_ptr<Entry> FirstWithId(const std::vector<std::shared_ptr<Entry>>& entries, int id)
{
    const auto found
        = std::find_if(entries.begin(), entries.end(), [id](const auto& entry) { return entry->Id == id; });
    return found != entries.end() ? *found : nullptr;
}

} // namespace

// The field is given a pointer back to this forest, one reason the forest must not be copied: a
// copy would share a field that points at the first.
UserPartyForest::UserPartyForest(UserStoryOfferPartyHawaii* party)
    : Party(party), _field(std::make_shared<::PartyForestField>(this))
{
}

UserPartyForest::~UserPartyForest() = default;

void UserPartyForest::Update(const nlohmann::ordered_json* section)
{
    // A section that is not a JSON object, such as null or an array, leaves everything as it was.
    if (section == nullptr || !section->is_object()) {
        return;
    }
    const auto data = engine::json::FromJson<PartyForestData>(*section);
    Update(&data);
}

void UserPartyForest::Update(const PartyForestData* data)
{
    if (data == nullptr) {
        return;
    }
    _field->Update(data);
    // A part absent from the record keeps its held entries; entries are never removed here.
    if (data->Chests) {
        UpdateEntries(Chests, *data->Chests);
    }
    if (data->Packs) {
        UpdateEntries(Packs, *data->Packs);
    }
}

std::shared_ptr<ForestField> UserPartyForest::Field() const { return _field; }

void UserPartyForest::SetField(std::shared_ptr<ForestField> field)
{
    // Only a PartyForestField is accepted; a null or another kind of field leaves the present one
    // in place.
    if (auto party = std::dynamic_pointer_cast<::PartyForestField>(field)) {
        _field = std::move(party);
    }
}

engine::Promise<void> UserPartyForest::TryGenerateMap(std::function<void()> beforeUpdate)
{
    if (_isSended) {
        return engine::Promise<void>::Rejected(std::make_exception_ptr(std::runtime_error("Map is already requested")));
    }
    // Raised before the checks, so each early return below has to lower it again; otherwise every
    // later call would be rejected.
    _isSended = true;
    QueryManager* queries = PartyForestQueries();
    if (!_field->NeedGenerateMap() || queries == nullptr) {
        _isSended = false;
        return engine::Promise<void>::Resolved();
    }
    engine::Promise<std::shared_ptr<BaseApiResponse>> answered;
    try {
        // Sending may throw, and the exception becomes a rejected promise, so callers have one way
        // to learn of failure.
        answered = queries->RequestPromise(std::make_shared<PartyForestMapGenOperation>(OfferId()), true);
    } catch (...) {
        _isSended = false;
        return engine::Promise<void>::Rejected(std::current_exception());
    }
    // The callback holds the forest weakly. If the forest has gone, beforeUpdate and the state
    // update still run, and only the flag is left alone.
    return answered.Then([self = weak_from_this(), beforeUpdate = std::move(beforeUpdate)](
                             const std::shared_ptr<BaseApiResponse>& answer) {
        if (beforeUpdate) {
            // Runs before the answer is applied, while the old state is still in place.
            beforeUpdate();
        }
        if (answer != nullptr && Game::ServerDataUpdater != nullptr) {
            Game::ServerDataUpdater->Update(*answer);
        }
        if (const auto forest = self.lock()) {
            // Lowered after the update, so a map request made from within the update is still
            // rejected.
            forest->_isSended = false;
        }
    });
}

// The list has three slots in tool order, with null for a missing tool, so callers must test each
// entry.
std::vector<std::shared_ptr<Item>> UserPartyForest::AllBoosts() const { return {Tool(0), Tool(1), Tool(2)}; }

void UserPartyForest::BoostUse(const std::shared_ptr<Item>& boost, ForestFieldCell& cell, bool /*needUpdate*/)
{
    const int tool = ToolNumber(boost);
    // Stops a null boost or one that is not among the tools before anything is sent or paid, so
    // the boost can be dereferenced below.
    if (tool == 0) {
        return;
    }
    ForestFieldCell* target = &cell;
    if (auto* party = dynamic_cast<PartyForestFieldCell*>(&cell); party != nullptr && party->Master != nullptr) {
        // A cell with a master is replaced by that master, so the command carries the master's
        // coordinates and not those of the cell touched.
        target = party->Master;
    }
    // The row goes out one lower than ServerRow, so 5 is sent as 4. The reward command below sends
    // ServerRow unchanged.
    QueuePartyForest(std::make_shared<PartyForestUseBoostOperation>(OfferId(), target->ServerCol, target->ServerRow - 1, tool));
    if (UserItems* items = PartyForestItems()) {
        items->RemoveItems(*boost, 1, Areas::FARM, true);
    }
}

void UserPartyForest::GetRewardFromCell(
    ForestFieldCell& cell, bool /*needDelete*/, bool needDrop, engine::Vector3 dropPosition)
{
    // A cell with no reward, or one whose query is already out, is ignored, so the same reward is
    // not paid for and given twice.
    if (!cell.HaveReward() || cell.IsQuerySended()) {
        return;
    }
    cell.OnQuerySend();
    if (UserItems* items = PartyForestItems()) {
        if (cell.InItems && !cell.InItems->empty()) {
            // The cell's price is taken before its reward is added; either list may be missing or
            // empty.
            items->RemoveItems(*cell.InItems, Areas::FARM);
        }
        if (cell.OutItems && !cell.OutItems->empty()) {
            items->AddItems(*cell.OutItems, Areas::FARM);
            if (needDrop && Game::HUD) {
                Game::HUD->DropController().DropItems(*cell.OutItems, dropPosition);
            }
        }
    }
    QueuePartyForest(std::make_shared<PartyForestGetRewardOperation>(OfferId(), cell.ServerCol, cell.ServerRow));
    // Comes after the items and coordinates have been read from the cell, as the steps above still
    // need them.
    cell.ClearReward();
    _field->OnUpdate(false);
}

void UserPartyForest::OnCellsUpdate(bool wasShift) { _field->OnUpdate(wasShift); }

void UserPartyForest::OpenNotEnoughWindow(
    const std::vector<ItemCount>& needItems, std::function<void()> onClose, bool /*needSearch*/)
{
    // The text key is built from the game type: "forest" gives "forest_not_enough_desc".
    PartyMiniGameNotEnoughWindow::Of(
        GameType, needItems, {}, Game::Localize(GameType + "_not_enough_desc"), std::move(onClose), false);
}

const PartyForestStatic* UserPartyForest::Static() const
{
    // The pointer is borrowed from the party's static data, which keeps ownership.
    return Party != nullptr && Party->Static != nullptr ? Party->Static->ForestStatic.get() : nullptr;
}

std::shared_ptr<PartyForestPack> UserPartyForest::FreePack() const
{
    const auto found = std::find_if(Packs.begin(), Packs.end(), [](const auto& pack) { return pack->IsFree(); });
    return found != Packs.end() ? *found : nullptr;
}

std::shared_ptr<PartyForestPack> UserPartyForest::RealPack() const
{
    const auto found = std::find_if(Packs.begin(), Packs.end(), [](const auto& pack) { return pack->IsReal(); });
    return found != Packs.end() ? *found : nullptr;
}

std::vector<std::shared_ptr<PartyForestPack>> UserPartyForest::ShopPacks() const
{
    std::vector<std::shared_ptr<PartyForestPack>> shop;
    // Whatever is neither free nor real counts as a shop pack, in the order of Packs.
    std::copy_if(Packs.begin(), Packs.end(), std::back_inserter(shop),
        [](const auto& pack) { return !pack->IsFree() && !pack->IsReal(); });
    return shop;
}

bool UserPartyForest::CanGetFreePack() const
{
    const auto pack = FreePack();
    // A time left of 0 or below counts as ready, and a pack already asked for does not.
    return pack != nullptr && pack->TimeLeft() < 1 && !pack->QuerySent;
}

bool UserPartyForest::CanGetForFlower() const
{
    const PartyForestStatic* forest = Static();
    const UserItems* items = PartyForestItems();
    if (forest == nullptr || forest->Flower == nullptr || items == nullptr) {
        return false;
    }
    const int flowers = items->GetCount(forest->Flower->Id, false, Areas::FARM);
    const auto packs = ShopPacks();
    return std::any_of(packs.begin(), packs.end(), [&forest, flowers](const auto& pack) {
        if (!pack->InItems || pack->InItems->empty()) {
            return false;
        }
        const ItemCount& price = pack->InItems->front();
        // Only the first item of the price is looked at. With 10 flowers on the farm, a pack
        // priced at 10 flowers passes and one at 12 does not; a pack priced in another item never
        // counts.
        return price.ItemId == forest->Flower->Id && price.Count <= flowers;
    });
}

bool UserPartyForest::CanGetChest() const
{
    if (Game::Checks == nullptr) {
        return false;
    }
    return std::any_of(Chests.begin(), Chests.end(), [](const auto& chest) {
        // The price is tested before `CanRun`, whose own test would open the bank for a HUD badge.
        return !chest->IsCrystal() && Game::Checks->EnoughItems(chest->InItems, 1, 0, false) && chest->CanRun();
    });
}

std::shared_ptr<PartyForestChest> UserPartyForest::GetChestById(int id) const { return FirstWithId(Chests, id); }

std::shared_ptr<PartyForestPack> UserPartyForest::GetPackById(int id) const { return FirstWithId(Packs, id); }

void UserPartyForest::OpenChest(PartyForestChest& chest)
{
    // Nothing here tests this mark or the price, so a second call would pay and give again; the
    // caller's check has to prevent it.
    chest.QuerySent = true;
    if (UserItems* items = PartyForestItems()) {
        items->RemoveItems(chest.InItems, Areas::FARM);
        // The contents are already known from the chest, so they are added without waiting for the
        // answer.
        items->AddItems(chest.OutItems, Areas::FARM);
    }
    QueuePartyForest(std::make_shared<PartyForestOpenChestOperation>(OfferId(), chest.Id));
}

// Takes only the speed-up price; unlike OpenChest, it adds no contents.
void UserPartyForest::SpeedupChest(PartyForestChest& chest)
{
    if (UserItems* items = PartyForestItems()) {
        items->RemoveItems(chest.SpeedupItems, Areas::FARM);
    }
    chest.QuerySent = true;
    QueuePartyForest(std::make_shared<PartyForestSpeedupChestOperation>(OfferId(), chest.Id));
}

void UserPartyForest::GetPack(PartyForestPack& pack, const AdOptions* advert, bool needDrop, engine::Vector3 position)
{
    UserItems* items = PartyForestItems();
    if (!pack.IsFree() && pack.InItems && Game::Checks != nullptr && Game::Checks->EnoughItems(*pack.InItems)
        && items != nullptr) {
        items->RemoveItems(*pack.InItems, Areas::FARM);
    }
    // A copy, so that doubling for an advert leaves the pack's own OutItems as they are: a count
    // of 3 is given as 6 while the pack still says 3.
    std::vector<ItemCount> contents = pack.OutItems.value_or(std::vector<ItemCount>{});
    if (advert != nullptr) {
        for (ItemCount& entry : contents) {
            entry.Count *= 2;
        }
    }
    if (items != nullptr && !contents.empty()) {
        items->AddItems(contents, Areas::FARM);
        if (needDrop && Game::HUD) {
            // Drops the same list that was added, so an advert's doubled counts are what is shown.
            Game::HUD->DropController().DropItems(contents, position);
        }
    }
    pack.QuerySent = true;
    // The advert goes with the command as well; it is null for a pack taken without one.
    QueuePartyForest(std::make_shared<PartyForestGetPackOperation>(OfferId(), pack.Id, advert));
}

std::shared_ptr<Item> UserPartyForest::Tool(std::size_t index) const
{
    const PartyForestStatic* forest = Static();
    return forest != nullptr && index < forest->Tools.size() ? forest->Tools[index] : nullptr;
}

int UserPartyForest::ToolNumber(const std::shared_ptr<Item>& tool) const
{
    const PartyForestStatic* forest = Static();
    if (tool == nullptr || forest == nullptr) {
        return 0;
    }
    for (std::size_t i = 0; i < forest->Tools.size(); ++i) {
        // Tools are matched by id, so another object for the same item is found too. An empty slot
        // is skipped but keeps its number: in a list of tool, null, tool, the last is number 3.
        if (forest->Tools[i] != nullptr && forest->Tools[i]->Id == tool->Id) {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

// Gives 0 without a party, and commands built then carry that id.
int UserPartyForest::OfferId() const { return Party != nullptr ? Party->Id : 0; }
