/*
 * Builds the story island scene that the search tests run on. The constructor loads the farm,
 * shows the island map in its place, then fills the island's own entity and contract catalogues.
 * Place resolves a Spot against that entity catalogue, makes a user model and a map object bound
 * to it, and remembers the object in Placed. Clear walks Placed to empty the map, and the
 * destructor calls it too. The search controller's static state and the main routine container are
 * shared beyond one test, so both are reset at the end.
 */
#include "game/UI/FastSearch/StoryIslandSearchFixture.h"

#include "Map/Components/MapObjectUnderCloudComponent.h"
#include "Static/Contracts/StoryContract.h"
#include "Static/Entities/EntityStory.h"
#include "User/Map/Components/StaticComponents/UserMapStoryContractsStatic.h"
#include "User/Map/Components/StaticComponents/UserMapStoryEntitiesStatic.h"
#include "User/Map/Components/UserMapObjectEnergyComponent.h"
#include "User/Map/UserMapStoryObject.h"
#include "Utils/Utils.h"

#include <climits>

namespace test {

namespace {

std::shared_ptr<EntityStory> StoryEntity(int id, std::vector<ItemCount> outItems)
{
    auto entity = std::make_shared<EntityStory>();
    entity->Id = id;
    entity->ModelId = "story_" + std::to_string(id);
    entity->SetSizeX(1);
    entity->SetSizeY(1);
    entity->EnergyCount = 10;
    entity->OutItems = std::move(outItems);
    return entity;
}

std::shared_ptr<StoryContract> IslandContractOf(
    int id, int entityId, std::optional<ItemCount> result, std::optional<ItemCount> start)
{
    auto contract = std::make_shared<StoryContract>();
    contract->Id = id;
    contract->ProductionEntityId = entityId;
    contract->SetResult(std::move(result));
    contract->SetStartResult(std::move(start));
    return contract;
}

} // namespace

StoryIslandSearchFixture::StoryIslandSearchFixture()
{
    // The farm must be loaded and stepped before the switch, because SetUserMap acts on the map
    // that Game::Map() then returns.
    EXPECT_TRUE(Load(Farm()));
    Frames(2);
    Game::Map()->SetUserMap(Island(), MapKind::MapIsland);
    auto& entities = *Island().AddMapComponent<UserMapStoryEntitiesStatic>().Entities.All;
    entities[STONE] = StoryEntity(STONE, {ItemCount(DROP, 2)});
    entities[HUT] = StoryEntity(HUT, {});
    auto& contracts = *Island().AddMapComponent<UserMapStoryContractsStatic>().Contracts.All;
    contracts[1] = IslandContractOf(1, HUT, ItemCount(RESULT, 1), std::nullopt);
    contracts[2] = IslandContractOf(2, HUT, ItemCount(DROP, 1), ItemCount(START, 1));
    // Entity 999 is not added to the catalogue above, so ORPHAN has a contract but no building on
    // the island to make it.
    contracts[3] = IslandContractOf(3, 999, ItemCount(ORPHAN, 1), std::nullopt);
    if (MapObject* player = Game::Map()->Player.Get()) {
        player->AvailableTiles = std::vector<TileBaseType>{TileBaseType::Ground};
    }
    Utils::setMainContainer(&Routines);
}

StoryIslandSearchFixture::~StoryIslandSearchFixture()
{
    // The scene outlives the player's maps, which these objects read as they go.
    if (Game::Map() != nullptr) {
        // The controller's static handle may still hold an object the test did not place. Listing
        // it in Placed lets Clear remove it with the rest.
        if (MapObject* top = ItemsStoryFastSearchController::_topObject.Get()) {
            Placed.push_back(top);
        }
        Clear();
    }
    Utils::setMainContainer(nullptr);
    ItemsStoryFastSearchController::_deletePromise.reset();
}

std::shared_ptr<Item> StoryIslandSearchFixture::ItemOf(int id, const std::string& type)
{
    auto item = std::make_shared<Item>();
    item->Id = id;
    item->ModelId = "item_" + std::to_string(id);
    item->Type = type;
    return item;
}

MapObject& StoryIslandSearchFixture::Place(const Spot& spot)
{
    const auto* catalogue = Island().GetUserMapComponent<UserMapStoryEntitiesStatic>();
    std::shared_ptr<::Entity> entity = catalogue->Entities.Get(spot.Entity);
    // Pre-increment from 1000 gives the first placed object id 1001, and ids are not reused after
    // Clear.
    const int id = ++_nextId;
    std::shared_ptr<UserMapObject> model = spot.Story ? std::make_shared<UserMapStoryObject>(id, entity, &Island())
                                                      : std::make_shared<UserMapObject>(id, entity, &Island());
    // With zero clicks no energy component is added, so the model shows "untouched" by the
    // component's absence and not by an Energy of 0.
    if (spot.Clicks > 0) {
        model->AddUserMapComponent<UserMapObjectEnergyComponent>().Energy = spot.Clicks;
    }
    MapBase& map = *Game::Map();
    auto& object = map.CreateIsoObject<MapObject>({1, 1});
    map.AddChild(object);
    object.UpdateByUserMapObject(model, true, true);
    object.SetPosition(spot.Cell);
    // Available counts only for a spot under a cloud: true asks for alpha 1, false for alpha 0.
    // With UnderCloud false the component is left out and Available is not read.
    if (spot.UnderCloud) {
        object.AddMapComponent<MapObjectUnderCloudComponent>().ToAlpha(spot.Available ? 1.0f : 0.0f, 0.0f, true);
    }
    Placed.push_back(&object);
    return object;
}

void StoryIslandSearchFixture::Clear()
{
    // The handles are copied out before the first removal, so an entry that is gone by its turn is
    // skipped.
    for (const engine::Handle<MapObject>& object : std::vector<engine::Handle<MapObject>>(Placed.begin(), Placed.end())) {
        if (object) {
            Game::Map()->RemoveChild(*object);
        }
    }
    Placed.clear();
    Game::Map()->DestroyComponent<OpenedClouds>();
    Frame();
}

// The list replaces what the component held. Clear destroys the component, so the returned
// reference must not be used after it.
OpenedClouds& StoryIslandSearchFixture::Clouds(const std::vector<IsoCell>& opened)
{
    auto& clouds = Game::Map()->AddMapComponent<OpenedClouds>();
    clouds.Opened = opened;
    return clouds;
}

} // namespace test
