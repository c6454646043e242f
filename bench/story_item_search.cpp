// The immediate story item search on an island of 2,000 story objects, 20
// kinds of them, filling the far fifth of a 100 x 100 ground: an item dropped
// by one kind (100 objects gathered), by every object, and by every object
// while all are still under the clouds, so the search walks out from the
// opened corner over four fifths of the island before it meets one.

#include "GroundIsland.h"

#include "Map/Components/IMapOpenedClouds.h"
#include "Map/Components/MapAbstractComponent.h"
#include "Map/Components/MapObjectUnderCloudComponent.h"
#include "Map/MapObject.h"
#include "Static/Areas/Area.h"
#include "Static/Entities/EntityStory.h"
#include "Static/Items/Item.h"
#include "UI/FastSearch/ItemsStoryFastSearchController.h"
#include "User/Map/Components/StaticComponents/UserMapStoryEntitiesStatic.h"
#include "User/Map/UserMapStory.h"
#include "User/Map/UserMapStoryObject.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int SIDE = 100;
constexpr int OBJECTS = 2000;
constexpr int KINDS = 20;
constexpr int COMMON_DROP = 1;

// The clouds have opened one corner of the island.
class CornerClouds : public MapAbstractComponent, public IMapOpenedClouds {
public:
    std::vector<IsoCell> GetOpenedTilesList() const override { return {{0, 0}, {1, 0}, {0, 1}}; }
};

class StoryIsland {
public:
    // With `open`, every object is out of the clouds and the island has no clouds component.
    explicit StoryIsland(bool open)
    {
        FillCatalogue();
        Map = &_ground.Load(_island);
        PlacePlayer();
        PlaceObjects(open);
        if (!open) {
            Map->AddMapComponent<CornerClouds>();
        }
    }
    StoryIsland(const StoryIsland&) = delete;
    StoryIsland& operator=(const StoryIsland&) = delete;

    // Kind k drops the item 100 + k; every kind drops COMMON_DROP.
    static std::shared_ptr<Item> ItemOf(int id)
    {
        auto item = std::make_shared<Item>();
        item->Id = id;
        return item;
    }

    MapBase* Map = nullptr;

private:
    void FillCatalogue()
    {
        auto& entities = *_island.AddMapComponent<UserMapStoryEntitiesStatic>().Entities.All;
        for (int kind = 0; kind < KINDS; ++kind) {
            auto entity = std::make_shared<EntityStory>();
            entity->Id = 100 + kind;
            entity->ModelId = "story_" + std::to_string(kind);
            entity->SetSizeX(1);
            entity->SetSizeY(1);
            entity->OutItems = {ItemCount(COMMON_DROP, 1), ItemCount(100 + kind, 1)};
            entities[entity->Id] = entity;
            _kinds.push_back(std::move(entity));
        }
    }

    void PlacePlayer()
    {
        auto& player = Map->CreateIsoObject<MapObject>({1, 1});
        player.AvailableTiles = std::vector<TileBaseType>{TileBaseType::Ground};
        Map->AddChild(player);
        player.SetPosition({SIDE / 2, SIDE / 2});
        Map->Player = &player;
    }

    // Row by row from the far edge, away from the opened corner.
    void PlaceObjects(bool open)
    {
        for (int i = 0; i < OBJECTS; ++i) {
            auto model = std::make_shared<UserMapStoryObject>(i + 1, _kinds[i % KINDS], &_island);
            auto& object = Map->CreateIsoObject<MapObject>({1, 1});
            Map->AddChild(object);
            object.UpdateByUserMapObject(model, true, false);
            object.SetPosition({i % SIDE, SIDE - 1 - i / SIDE});
            object.AddMapComponent<MapObjectUnderCloudComponent>().ToAlpha(open ? 1.0f : 0.0f, 0.0f, true);
            _objects.push_back(std::move(model));
        }
    }

    UserMapStory _island{"bench", std::make_shared<Area>()};
    std::vector<std::shared_ptr<EntityStory>> _kinds;
    std::vector<std::shared_ptr<UserMapStoryObject>> _objects;
    // Last, so that the scene goes before the models.
    bench::GroundIsland _ground{SIDE};
};

void Search(benchmark::State& state, bool open, int itemId)
{
    StoryIsland island(open);
    const std::shared_ptr<Item> item = StoryIsland::ItemOf(itemId);
    if (ItemsStoryFastSearchController::GetMapObject(*item) == nullptr) {
        state.SkipWithError("the search found nothing");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(ItemsStoryFastSearchController::GetMapObject(*item));
    }
}

void OneKindOfTwentyOpen(benchmark::State& state) { Search(state, true, 100); }
BENCHMARK(OneKindOfTwentyOpen)->Unit(benchmark::kMicrosecond);

void EveryObjectOpen(benchmark::State& state) { Search(state, true, COMMON_DROP); }
BENCHMARK(EveryObjectOpen)->Unit(benchmark::kMicrosecond);

void EveryObjectUnderTheClouds(benchmark::State& state) { Search(state, false, COMMON_DROP); }
BENCHMARK(EveryObjectUnderTheClouds)->Unit(benchmark::kMicrosecond);

} // namespace
