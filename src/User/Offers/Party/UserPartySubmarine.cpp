/*
 * Keeps the player's submarine state in step with the server's record and sends the commands that
 * change it. The Update overloads write only the parts a record names, and StartGame clones the
 * current map, sends the start and has the dealt sequences put into the clone before the run
 * window opens. Starting and ending a run wait for the answer, which goes to the global data
 * updater. Upgrades and free fuel change the local state without waiting and queue their command,
 * so a later record confirms or corrects them. Asynchronous steps hold this object weakly and do
 * nothing to it once it is gone.
 */
#include "User/Offers/Party/UserPartySubmarine.h"

#include "Core/GameTime.h"
#include "Game.h"
#include "Network/Queries/BaseApiResponse.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Party/PartySubmarineFreeRewardOperation.h"
#include "Network/Queries/Operations/Api/Party/PartySubmarineMapEndOperation.h"
#include "Network/Queries/Operations/Api/Party/PartySubmarineMapStartOperation.h"
#include "Network/Queries/Operations/Api/Party/PartySubmarineUpgradeElementOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Network/Queries/ServerObjects/Party/PartyStaticData.h"
#include "Network/Queries/ServerObjects/Party/PartySubmarineData.h"
#include "Network/Queries/ServerObjects/Party/PartySubmarineStatic.h"
#include "Static/Areas/Areas.h"
#include "Static/Bank/UserBank.h"
#include "Static/Items/Item.h"
#include "Static/MiniGames/SubmarineGameMaps.h"
#include "Static/Party/PartySubmarineElement.h"
#include "Static/Party/PartySubmarineElementLevel.h"
#include "Static/Party/PartySubmarineGameConfig.h"
#include "Static/Party/PartySubmarineGameMap.h"
#include "Static/Shop/ShopItemItem.h"
#include "UI/ControlElements/Loader.h"
#include "UI/DropController.h"
#include "UI/Screens/Party/Submarine/PartySubmarineGameAnimTutorWindow.h"
#include "UI/Screens/Party/Submarine/PartySubmarineGameWindow.h"
#include "User/GameChecks.h"
#include "User/Offers/UserStoryOfferPartyHawaii.h"
#include "User/ServerDataUpdater.h"
#include "User/Shop/UserShop.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include "engine/json/Mapper.h"
#include "engine/json/Value.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace {

constexpr const char* SubmarineTag = "[UserPartySubmarine] ";

// Null without a user, so callers test one pointer instead of the whole chain.
UserItems* SubmarinePlayerItems() { return Game::User != nullptr ? Game::User->Items.get() : nullptr; }

QueryManager* SubmarineQueries()
{
    return Game::Network != nullptr ? Game::Network->QueryManager.get() : nullptr;
}

// A local refusal comes back as an already rejected promise, so callers handle it on the same path
// as a failed request.
engine::Promise<void> SubmarineRefusal(const char* why)
{
    return engine::Promise<void>::Rejected(std::make_exception_ptr(std::logic_error(std::string(SubmarineTag) + why)));
}

// Sends the command alone under the input lock and applies its answer.
template <class Operation>
engine::Promise<void> SendAlone(std::shared_ptr<Operation> operation)
{
    QueryManager* queries = SubmarineQueries();
    if (queries == nullptr) {
        return SubmarineRefusal("There is no request manager");
    }
    // The answer is applied inside this continuation, so whatever a caller chains on the returned
    // promise runs after the updater has seen it. MapStart relies on that order to find the new
    // sequences in place. A null answer still resolves the promise.
    return queries->RequestPromise(std::move(operation), true).Then([](const std::shared_ptr<BaseApiResponse>& answer) {
        if (answer != nullptr && Game::ServerDataUpdater != nullptr) {
            Game::ServerDataUpdater->Update(*answer);
        }
    });
}

// The copies captured by the callbacks stand for the one promise the loader waits on. The pending
// test keeps a promise that is already settled from being resolved again.
void EndLoading(engine::Promise<void> loading)
{
    if (loading.IsPending()) {
        loading.Resolve();
    }
}

// For commands whose effect is shown locally without waiting: a rejection ends in the empty
// handler and the caller is not told.
void QueueSubmarineCommand(std::shared_ptr<IOperation> operation)
{
    if (QueryManager* queries = SubmarineQueries()) {
        queries->MultiRequest(std::move(operation)).Catch([](const std::exception_ptr&) {});
    }
}

} // namespace

void UserPartySubmarine::UserSubmarineStore::Update(const PartySubmarineStore& store)
{
    if (!store.Items) {
        return;
    }
    for (const auto& [itemId, count] : *store.Items) {
        // A structured binding could not be captured by name before C++20, hence the init-capture
        // of the id.
        auto entry = std::find_if(
            StoreItems.begin(), StoreItems.end(), [itemId = itemId](const ItemCount& held) { return held.ItemId == itemId; });
        if (entry != StoreItems.end()) {
            // Counts accumulate: 3 held and 2 in the record give 5. Applying the same record twice
            // would therefore count it twice.
            entry->Count += count;
        } else {
            StoreItems.emplace_back(itemId, count);
        }
    }
}

bool UserPartySubmarine::UserSubmarineStore::IsEmpty() const
{
    // Entries are not erased when their count falls to zero, so the list's size says nothing: an
    // entry of 2 that receives -2 stays in the list with 0 and still counts as empty.
    return std::none_of(StoreItems.begin(), StoreItems.end(), [](const ItemCount& entry) { return entry.Count >= 1; });
}

UserPartySubmarine::UserPartySubmarine(UserStoryOfferPartyHawaii* party) : Party(party) {}

void UserPartySubmarine::Update(const nlohmann::ordered_json* section)
{
    if (section != nullptr) {
        Update(engine::json::FromJson<PartySubmarineData>(*section));
    }
}

void UserPartySubmarine::Update(const PartySubmarineData& data)
{
    // This must come before the maps below. A record with both an id and maps leaves the build
    // flag set, while an id alone clears it, and ApplyMaps then leaves the clone's own patterns as
    // they are.
    if (data.MapId) {
        _isNeedBuildMap = false;
        MapId = *data.MapId;
    }
    if (data.Maps) {
        _startMaps = data.Maps->Start;
        _cycleMaps = data.Maps->Cycle;
        _bottomMaps = data.Maps->Bottom;
        _startIngredients = data.Maps->IngredientStart;
        _cycleIngredients = data.Maps->IngredientCycle;
        _isNeedBuildMap = true;
    }
    if (data.FreeCount) {
        FreeFuelCount = *data.FreeCount;
    }
    // A new time is what makes free fuel available again: GetFreeFuel sets the flag, and
    // CanGetFreeFuel refuses until it is cleared here and the time has passed.
    if (data.Free) {
        _freeFuelTm = *data.Free;
        FreeFuelQuerySended = false;
    }
    if (data.Upgrades) {
        for (const auto& [id, level] : *data.Upgrades) {
            // Only a real change raises the event. An unnamed element reads as 0, so a first level
            // of 1 is stored and announced, while a 0 for it is skipped.
            if (level != GetUpgradeLevelByElementId(id)) {
                SetUpgradeLevelByElementId(id, level);
                OnElementUpgrade();
            }
        }
    }
    if (data.Pos) {
        BankPos = *data.Pos;
        // Raised whenever the record names a position, even one equal to the old, unlike the
        // upgrade event.
        OnBankPosUpdated();
    }
    if (data.Store) {
        // The record's counts are added to the store, not put in place of what it holds.
        Store.Update(*data.Store);
    }
}

// This getter and the three below map the part names of the submarine interface to the model ids
// of the party's elements, which differ for all but the body. Each returns null when the
// catalogue, the element or its level is missing.
std::shared_ptr<SubmarineElementLevel> UserPartySubmarine::GetUpgradePeriscope() const
{
    return GetUpgradeElementLevelByModelId(PartySubmarineElement::MANIPULATOR);
}

std::shared_ptr<SubmarineElementLevel> UserPartySubmarine::GetUpgradeBody() const
{
    return GetUpgradeElementLevelByModelId(SubmarineElement::BODY);
}

std::shared_ptr<SubmarineElementLevel> UserPartySubmarine::GetUpgradeScrew() const
{
    return GetUpgradeElementLevelByModelId(PartySubmarineElement::ENGINE_ROOM);
}

std::shared_ptr<SubmarineElementLevel> UserPartySubmarine::GetUpgradeCatapult() const
{
    return GetUpgradeElementLevelByModelId(PartySubmarineElement::STARTER);
}

int UserPartySubmarine::GetUpgradeLevelByElementId(int id) const
{
    const auto found = Upgrades.find(id);
    return found != Upgrades.end() ? found->second : 0;
}

std::shared_ptr<PartySubmarineElementLevel> UserPartySubmarine::GetUpgradeElementLevel(int id) const
{
    const auto submarine = Static();
    // Casting a null pointer gives null, so a missing catalogue, an unknown id and an element of
    // another type all end in the one check below.
    const auto element = std::dynamic_pointer_cast<PartySubmarineElement>(
        submarine != nullptr ? submarine->GetElementById(id) : nullptr);
    if (element == nullptr) {
        return nullptr;
    }
    // An element the server has not named plays at level 1 here, although
    // GetUpgradeLevelByElementId reports 0 for it.
    const auto found = Upgrades.find(element->Id);
    return std::dynamic_pointer_cast<PartySubmarineElementLevel>(
        element->GetLevel(found != Upgrades.end() ? found->second : 1));
}

std::shared_ptr<PartySubmarineElementLevel> UserPartySubmarine::GetUpgradeElementLevelByModelId(std::string_view modelId) const
{
    const auto submarine = Static();
    const auto element = submarine != nullptr ? submarine->GetElementByModelId(modelId) : nullptr;
    // Stored levels are keyed by element id, so the model id is first turned into one.
    return element != nullptr ? GetUpgradeElementLevel(element->Id) : nullptr;
}

engine::Promise<void> UserPartySubmarine::StartGame()
{
    const auto submarine = Static();
    const auto map = Map();
    if (submarine == nullptr || map == nullptr || submarine->Config == nullptr) {
        return SubmarineRefusal("There is no party map to start");
    }
    // The run gets its own map because ApplyMaps writes this run's sequences into it; the
    // catalogue's map must stay as loaded for later runs. The config is cloned for the same reason
    // before the player's upgrades are applied to it.
    auto copy = std::dynamic_pointer_cast<PartySubmarineGameMap>(map->Clone());
    std::shared_ptr<SubmarineGameConfig> config = submarine->Config->Clone();
    config->ApplyUserUpgrades(*this);
    // The loader covers the start's round-trip and the run's set-up, and goes
    // when the run is open or the start has failed.
    engine::Promise<void> loading;
    if (Loader* loader = Game::Loader()) {
        loader->ShowByPromise(loading);
    }
    engine::Promise<void> started = MapStart(copy);
    // A rejected start skips the continuation below, so the loader has to be ended from here.
    started.Done([] {}, [loading](const std::exception_ptr&) { EndLoading(loading); });
    // By now MapStart has filled the clone, so the window opens on a prepared map. The window's
    // promise is not returned: the caller's promise resolves once opening has begun, and a window
    // that fails only ends the loader.
    return started.Then([copy, config, loading] {
        PartySubmarineGameWindow::Of(copy, config)
            .Done([loading](PartySubmarineGameWindow*) { EndLoading(loading); },
                [loading](const std::exception_ptr&) { EndLoading(loading); });
    });
}

engine::Promise<void> UserPartySubmarine::MapStart(const std::shared_ptr<PartySubmarineGameMap>& submarineGameMap)
{
    auto operation = std::make_shared<PartySubmarineMapStartOperation>(Party != nullptr ? Party->Id : 0, MapId);
    // The weak pointer covers the submarine being destroyed during the request; the clone then
    // keeps its own sequences. It requires this object to be owned by a shared_ptr, since
    // otherwise lock() gives null.
    return SendAlone(std::move(operation)).Then([weak = weak_from_this(), submarineGameMap] {
        const auto self = weak.lock();
        if (self != nullptr && submarineGameMap != nullptr) {
            self->ApplyMaps(*submarineGameMap);
        }
    });
}

void UserPartySubmarine::ApplyMaps(PartySubmarineGameMap& map)
{
    // Patterns are replaced only when the server dealt maps after the last bare map id. They are
    // emptied once handed over, since a dealt sequence serves one run.
    if (_isNeedBuildMap) {
        map.SetStartPatterns(_startMaps);
        map.SetCyclePatterns(_cycleMaps);
        map.SetBottomPatterns(_bottomMaps);
        _startMaps.reset();
        _cycleMaps.reset();
        _bottomMaps.reset();
    }
    // Unlike the patterns, ingredients are set on every start, so the map receives empty values
    // when none were dealt since the last one.
    map.SetStartIngredients(_startIngredients);
    map.SetCycleIngredients(_cycleIngredients);
    _startIngredients.reset();
    _cycleIngredients.reset();
}

engine::Promise<void> UserPartySubmarine::MapEnd(int distance, int battery, int tapCount, bool isGood,
    engine::json::OrderedMap<std::int32_t, std::int32_t> items,
    engine::json::OrderedMap<std::string, std::int32_t> generated, const std::vector<std::int32_t>& patterns,
    const std::vector<std::int32_t>& bottomPatterns)
{
    // Nothing changes locally here: the results of the run arrive with the answer, which has been
    // applied by the time the returned promise resolves.
    return SendAlone(std::make_shared<PartySubmarineMapEndOperation>(Party != nullptr ? Party->Id : 0, distance, battery,
        tapCount, isGood, std::move(items), std::move(generated), patterns, bottomPatterns));
}

void UserPartySubmarine::UpgradeElement(const std::shared_ptr<PartySubmarineElementLevel>& elementLevel)
{
    const auto element = elementLevel != nullptr ? elementLevel->Element() : nullptr;
    if (element == nullptr || Game::Checks == nullptr) {
        return;
    }
    // Everything below waits for this check, which may involve a purchase. If it is rejected, no
    // price is taken, no command is sent and the level stays.
    Game::Checks->EnoughItemsWithBuy(elementLevel->InItems, false, false, true)
        .Then([weak = weak_from_this(), elementLevel, elementId = element->Id] {
            const auto self = weak.lock();
            if (self == nullptr) {
                return;
            }
            if (UserItems* items = SubmarinePlayerItems()) {
                items->RemoveItems(elementLevel->InItems, Areas::FARM);
            }
            QueueSubmarineCommand(std::make_shared<PartySubmarineUpgradeElementOperation>(
                self->Party != nullptr ? self->Party->Id : 0, elementId));
            // The level is stored before the event, so listeners read the new one. A later record
            // with the same level finds no difference in Update and raises no second event.
            self->SetUpgradeLevelByElementId(elementId, elementLevel->LevelId);
            self->OnElementUpgrade();
        })
        .Catch([](const std::exception_ptr&) {});
}

std::shared_ptr<PartySubmarineElementLevel> UserPartySubmarine::CanUpgradeAnyElement() const
{
    const auto submarine = Static();
    if (submarine == nullptr || Game::Checks == nullptr) {
        return nullptr;
    }
    for (const auto& element : submarine->Elements) {
        // The affordable step is the next level, but the current one is returned, so a caller
        // reaches the price through NextLevel(). Elements without a next level are passed over.
        auto level = GetUpgradeElementLevel(element->Id);
        const auto next = level != nullptr ? level->NextLevel() : nullptr;
        // Only a check: it opens no bank for a short price.
        if (next != nullptr && Game::Checks->EnoughItems(next->InItems, 1, Areas::FARM, false, false)) {
            return level;
        }
    }
    return nullptr;
}

bool UserPartySubmarine::CanGetFuelForMoney() const
{
    const auto submarine = Static();
    const UserItems* items = SubmarinePlayerItems();
    // The null test on the items also covers Game::User, because the helper gives null without a
    // user; it has to stay ahead of the Shop access.
    if (submarine == nullptr || submarine->FuelItem == nullptr || submarine->CoinItem == nullptr || items == nullptr
        || Game::User->Shop == nullptr) {
        return false;
    }
    const int coins = items->GetCount(submarine->CoinItem->Id, false, Areas::FARM);
    const auto offers = Game::User->Shop->GetAllByItem(*submarine->FuelItem);
    // One affordable offer is enough, and the exact price counts: 50 coins held pay for an offer
    // of 50. Offers without a price or priced in another item are passed over.
    return std::any_of(offers.begin(), offers.end(), [&](const std::shared_ptr<ShopItemItem>& offer) {
        const auto price = offer != nullptr ? offer->Price() : std::nullopt;
        return price && price->ItemId == submarine->CoinItem->Id && price->GetCount() <= coins;
    });
}

void UserPartySubmarine::GetFreeFuel(const AdOptions* point, bool needDrop)
{
    // Set before anything else so that CanGetFreeFuel refuses a second take until a record brings
    // a new time.
    FreeFuelQuerySended = true;
    const auto submarine = Static();
    // With a free count of 5, an advert point gives 10 and a null point gives 5.
    const int count = point != nullptr ? FreeFuelCount * 2 : FreeFuelCount;
    if (submarine != nullptr && submarine->FuelItem != nullptr) {
        if (UserItems* items = SubmarinePlayerItems()) {
            items->AddItems(*submarine->FuelItem, count, Areas::FARM);
        }
        if (DropController* drops = needDrop ? DropController::Instance() : nullptr) {
            drops->DropItems(ItemCount(submarine->FuelItem->Id, count));
        }
    }
    // Sent even when the fuel item is unknown and nothing was added above. The command carries the
    // advert point, not the amount.
    QueueSubmarineCommand(std::make_shared<PartySubmarineFreeRewardOperation>(Party != nullptr ? Party->Id : 0, point));
}

void UserPartySubmarine::ShowAnimTutor(std::function<void()> onClose)
{
    // Without a callback nobody waits for the window, so its result is not needed.
    if (!onClose) {
        PartySubmarineGameAnimTutorWindow::Of();
        return;
    }
    // A tutorial waiting on it goes on at once when the window is refused.
    PartySubmarineGameAnimTutorWindow* window = PartySubmarineGameAnimTutorWindow::Of();
    if (window == nullptr) {
        onClose();
        return;
    }
    window->ClosePromise().Done(std::move(onClose));
}

std::shared_ptr<PartySubmarineStatic> UserPartySubmarine::Static() const
{
    return Party != nullptr && Party->Static != nullptr ? Party->Static->SubmarineStatic : nullptr;
}

std::shared_ptr<PartySubmarineGameMap> UserPartySubmarine::Map() const
{
    const auto submarine = Static();
    return submarine != nullptr && submarine->Maps != nullptr
        ? std::dynamic_pointer_cast<PartySubmarineGameMap>(submarine->Maps->GetById(MapId))
        : nullptr;
}

std::optional<std::vector<std::shared_ptr<Item>>> UserPartySubmarine::UpgradeItems() const
{
    const auto submarine = Static();
    return submarine != nullptr ? submarine->UpgradeItems : std::nullopt;
}

// Clamped because CanGetFreeFuel compares with exactly 0: a time of 1000 leaves 60 at 940, and at
// 1030 the -30 becomes 0.
std::int64_t UserPartySubmarine::FreeFuelTimeLeft() const { return std::max<std::int64_t>(0, _freeFuelTm - GameTime::Now()); }

std::shared_ptr<UserBankItem> UserPartySubmarine::BankItem() const
{
    // Looked up on each call, so the result follows BankPos; after OnBankPosUpdated a listener has
    // to ask again.
    return Game::User != nullptr && Game::User->Bank != nullptr ? Game::User->Bank->GetById(BankPos) : nullptr;
}
