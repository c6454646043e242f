#pragma once
// The farm scene shown as the story island of the map fixture, with a small
// story catalogue (a stone that drops DROP, a hut whose contracts make RESULT
// and START, and a contract of a building the island lacks that makes ORPHAN),
// a player who walks on ground only, and story objects placed by hand: under
// clouds or not, open or not, with clicks already spent. The ground is the
// farm's: water and sand at x 0..7, y 50..59; a road along y 68 from x 8.

#include "game/Map/MapSceneFixture.h"

#include "Map/Components/IMapOpenedClouds.h"
#include "Map/Components/MapAbstractComponent.h"
#include "Static/Items/Item.h"
#include "UI/FastSearch/ItemsStoryFastSearchController.h"

#include "engine/core/RoutineRunner.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace test {

// Clouds that have opened the cells they are given.
class OpenedClouds : public MapAbstractComponent, public IMapOpenedClouds {
public:
    std::vector<IsoCell> GetOpenedTilesList() const override { return Opened; }
    std::vector<IsoCell> Opened;
};

class StoryIslandSearchFixture : public MapSceneFixture {
protected:
    static constexpr int STONE = 900;
    static constexpr int HUT = 901;
    static constexpr int DROP = 60;
    static constexpr int RESULT = 61;
    static constexpr int START = 62;
    static constexpr int ORPHAN = 63;
    static constexpr int NOWHERE = 64;

    struct Spot {
        IsoCell Cell;
        bool Available = true;
        int Clicks = 0;
        int Entity = STONE;
        bool Story = true;
        bool UnderCloud = true;
    };

    StoryIslandSearchFixture();
    ~StoryIslandSearchFixture() override;

    static UserMap& Island() { return *(*Game::User->Maps)[STORY_AREA]; }
    static std::shared_ptr<Item> ItemOf(int id, const std::string& type = "Common");

    MapObject& Place(const Spot& spot);
    // Takes every placed object off the map.
    void Clear();
    OpenedClouds& Clouds(const std::vector<IsoCell>& opened);
    // Steps frames until the promise settles; the number of frames it took.
    template <class T>
    int Await(const engine::Promise<T>& promise)
    {
        int frames = 0;
        for (; promise.IsPending() && frames < 10000; ++frames) {
            Frame();
        }
        EXPECT_FALSE(promise.IsPending()) << "the search never ended";
        return frames;
    }
    // A frame budget of (almost) nothing: the spread search yields at every check.
    void SpendBudgetAtOnce() { _application.SetTargetFrameRate(INT_MAX - 5); }

    std::vector<MapObject*> Placed;
    engine::RoutineRunner Routines{_application};

private:
    int _nextId = 1000;
};

} // namespace test
