// The change of location by area id on a started game with an instant map
// loader: which map each area leads to, for the current player and for a
// friend, and the checks that keep the switch from happening.

#include "game/GameStartFixture.h"
#include "game/Map/InstantMapLoader.h"

#include "Map/Controllers/MapChangeLocationController.h"
#include "Map/MapBase.h"
#include "Map/Story/StoryController.h"
#include "Static/Areas/Areas.h"
#include "Static/GameLevels/GameLevel.h"
#include "User/GameChecks.h"
#include "User/Map/UserMap.h"

#include "engine/json/Parser.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Records the kind of every map it is asked to load.
class KindsMapLoader : public test::InstantMapLoader {
public:
    std::vector<MapKind> Kinds;

    engine::Promise<void> Load(MapKind kind, UserMap& userMap, Progress onProgress) override
    {
        // The kind is noted before the load is passed on, so an empty list means that no load was
        // even asked for.
        Kinds.push_back(kind);
        return InstantMapLoader::Load(kind, userMap, std::move(onProgress));
    }
};

// Islands and estates come without location data to load.
class DatalessStory : public StoryController {
public:
    // The promise is already resolved, so a switch to an island or estate does not wait for data.
    engine::Promise<void> LoadLocationData(UserStory&, Progress) override { return engine::Promise<void>::Resolved(); }
};

class MapChangeLocationControllerTest : public GameStartFixture {
protected:
    // These ids must match the area table parsed in the constructor, where 50 has type 1, 2000 has
    // type 2 and 70 has type 9.
    static constexpr int STORY = 50;
    static constexpr int ESTATE = 2000;
    static constexpr int OTHER = 70;
    static constexpr int NEED_LEVEL = 5;

    MapChangeLocationControllerTest()
    {
        BuildMainScene();
        Settings settings;
        // One threshold serves the zoo, the estate and the islands, so a single change of a
        // player's level moves all three checks together.
        settings.LEVEL_NEED_ZOO = NEED_LEVEL;
        settings.LEVEL_NEED_ESTATE = NEED_LEVEL;
        settings.LEVEL_NEED_STORY_ISLANDS = NEED_LEVEL;
        UseSettings(settings);
        auto areas = engine::json::Parse(R"({"1":{"id":1},"999":{"id":999},"50":{"id":50,"type":1},
            "2000":{"id":2000,"type":2},"70":{"id":70,"type":9}})");
        Game::Static->Areas = std::make_shared<Areas>(&*areas);
        Friend = MakePlayer("friend");
        Game::User = MakePlayer("me");
        Friend->Friends = Game::User->Friends;
        // With a threshold of 5 the player starts at level 10 and the friend at 3, so at first
        // only the friend falls short.
        Game::User->Level = LevelOf(NEED_LEVEL + 5);
        Friend->Level = LevelOf(NEED_LEVEL - 2);
        StartGame();
        Frames(40);
        Loader = std::make_shared<KindsMapLoader>();
        // The recording loader goes in after the game has started and settled, so the start's own
        // map load is not in its list. The fixture keeps a second pointer to read the list from.
        Game::MapLoader = Loader;
        Game::StoryController = std::make_shared<DatalessStory>();
        if (Game::Checks == nullptr) {
            Game::Checks = std::make_shared<GameChecks>();
        }
    }

    static std::shared_ptr<GameLevel> LevelOf(int id)
    {
        // A new level object is made for each call, so giving one player another level cannot
        // change the other's.
        auto level = std::make_shared<GameLevel>();
        level->Id = id;
        return level;
    }
    void Go(int areaId, const UserData* user)
    {
        MapChangeLocationController::GoToLocation(areaId, user);
        // The switch is given some frames to finish before the caller looks at the map and the
        // recorded kinds.
        Frames(10);
    }
    void StandOn(const UserData* owner)
    {
        Game::Instance()->GoToUserFarm(owner).Done();
        Frames(10);
        // Getting to the starting map is itself a load, so the list is emptied last; afterwards it
        // holds just what the next Go causes. A null owner stands for the player's own farm.
        Loader->Kinds.clear();
    }
    // With no map the text matches neither "me" nor "friend", so a comparison fails with a
    // readable message instead of reading a null map.
    static std::string ShownOwner() { return Game::Map() != nullptr ? Game::Map()->OwnerUid() : "none"; }

    std::shared_ptr<UserData> Friend;
    std::shared_ptr<KindsMapLoader> Loader;
};

TEST_F(MapChangeLocationControllerTest, TheZooIsAFriendsOnlyWhenTheFriendCanBeVisitedThere)
{
    StandOn(Friend.get());
    // The player's own level of 10 would do, so the refusal comes from the friend's level of 3
    // against the needed 5.
    Go(999, Friend.get());
    EXPECT_TRUE(Loader->Kinds.empty()) << "the friend's level is below the zoo's";
    EXPECT_EQ(ShownOwner(), "friend");

    Friend->Level = LevelOf(NEED_LEVEL + 1);
    Go(999, Friend.get());
    EXPECT_EQ(Loader->Kinds, std::vector<MapKind>{MapKind::MapZoo});
    EXPECT_EQ(ShownOwner(), "friend");

    // Going home empties the list, so the single zoo expected below is a new load and not the
    // friend's zoo from before.
    StandOn(nullptr);
    Go(999, Friend.get());
    EXPECT_EQ(Loader->Kinds, std::vector<MapKind>{MapKind::MapZoo});
    EXPECT_EQ(ShownOwner(), "me") << "on one's own map the zoo is one's own";
}

TEST_F(MapChangeLocationControllerTest, EachAreaKindGoesOnlyWhereItsChecksAllow)
{
    struct Case {
        const char* Name;
        // Where the player stands and whose user is passed are separate inputs: the island case on
        // a friend's map passes no user, and the farm case passes the friend from home.
        bool OnFriendsMap;
        int AreaId;
        bool ForFriend;
        // An empty list means the switch is refused; the owner expected is then the one whose map
        // was shown before.
        std::vector<MapKind> Loaded;
        const char* Owner;
    };
    const std::vector<Case> cases = {
        {"a story island from one's own map", false, STORY, false, {MapKind::MapIsland}, "me"},
        {"a story island from a friend's map", true, STORY, false, {}, "friend"},
        {"one's own estate", false, ESTATE, false, {MapKind::MapEstate}, "me"},
        {"another player's estate", true, ESTATE, true, {}, "friend"},
        {"the farm of the player given", false, 1, true, {MapKind::MapHome}, "friend"},
        {"an area id of no such map", false, OTHER, false, {}, "me"},
        {"an area id the catalogue lacks", false, 12345, false, {}, "me"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Every case is put back on its starting map first, so a switch made by one case does not
        // carry over to the next.
        StandOn(c.OnFriendsMap ? Friend.get() : nullptr);
        Go(c.AreaId, c.ForFriend ? Friend.get() : nullptr);
        EXPECT_EQ(Loader->Kinds, c.Loaded);
        EXPECT_EQ(ShownOwner(), c.Owner);
    }

    // Level 4 is one below the threshold, and both areas were reached from home at level 10 above,
    // so the level alone makes the difference. The list is not emptied between the two attempts,
    // so one check covers both.
    Game::User->Level = LevelOf(NEED_LEVEL - 1);
    StandOn(nullptr);
    Go(STORY, nullptr);
    Go(ESTATE, nullptr);
    EXPECT_TRUE(Loader->Kinds.empty()) << "below the islands' and the estate's level";
}

} // namespace
