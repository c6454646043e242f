// The zoo's checks against the player's story island, meta flag, level, aviary
// keys and zoo map, and the alarm of the zoo car that sums them up.

#include "game/Static/CatalogueFixture.h"
#include "game/User/Story/StoryChaptersFixture.h"

#include "Core/GameTime.h"
#include "Game.h"
#include "Network/Queries/ServerObjects/Map/ServerUserMap.h"
#include "Static/Contracts/Contract.h"
#include "Static/GameLevels/GameLevels.h"
#include "Static/Items/Items.h"
#include "User/Expedition/UserExpedition.h"
#include "User/GameChecks.h"
#include "User/Map/Production/UserMapObjectAttraction.h"
#include "User/Map/Production/UserMapObjectSlot.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMaps.h"
#include "User/Story/UserStories.h"
#include "User/Story/UserStoryIsland.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "User/UserRegisterData.h"
#include "User/UserSettings.h"

#include "engine/json/Mapper.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// These ids and the level are repeated as plain numbers in the JSON of the constructor and of the
// tests, so a change here has to be made there too.
constexpr int Z_AVIARY_KEY = 91;
constexpr int Z_CAROUSEL_TICKET = 92;
constexpr int Z_AVIARY = 500;
constexpr int Z_CAROUSEL = 600;
constexpr int Z_CAR = 700;
constexpr int Z_NEED_LEVEL = 5;

// Stands in for the real windows and records each story it is asked to show, so that a test can
// tell whether a refusal opened a window and for which story. The pointers are borrowed and are
// not kept alive by this list.
class StoryWindows : public GameChecksWindows {
public:
    void OpenStoryNotAvailable(UserStory* story) override { Shown.push_back(story); }
    std::vector<UserStory*> Shown;
};

// The zoo opens at level 5 and holds two aviaries and a carousel (an
// attraction built with its ticket); the zoo car stands on the farm.
class GameChecksZooTest : public test::CatalogueFixture {
protected:
    GameChecksZooTest()
    {
        // The catalogue comes first, because SetLevel and Hold look levels and items up in
        // Game::Static. Only levels 1 and 5 are defined, one short of the zoo's limit and one
        // exactly on it.
        Load({{"items.json", R"({"items": {"1": {"id": 1, "#id": "Money1"}, "2": {"id": 2, "#id": "Money2"},
                "91": {"id": 91, "#id": "aviary_key"}, "92": {"id": 92, "#id": "carousel_ticket"},
                "93": {"id": 93, "#id": "island_shovel"}}})"},
            {"levels.json", R"({"1": {"id": 1}, "5": {"id": 5}})"},
            {"sett.json", R"({"level_need_expedition": 5})"},
            {"areasdata.json", R"({"1": {"id": 1}, "999": {"id": 999}})"},
            {"entity.json", R"({
                "zoo_type": {"500": {"id": 500, "#id": "lemur_aviary", "lvls": {"1": {}}}},
                "production": {"600": {"id": 600, "#id": "carousel", "areas": {"999": 1},
                    "lvls": {"1": {"slots": 1}, "2": {"it_bld": [{"id": 92, "cnt": 1}]}}}},
                "decor": {"700": {"id": 700, "#id": "zoo_car", "lvls": {"1": {}}}}})"}});
        Game::User = std::make_shared<UserData>();
        Game::User->RegisterData = std::make_shared<UserRegisterData>(Game::User.get(), "me");
        Game::User->Items = std::make_shared<UserItems>(*Game::User);
        Game::User->Settings = std::make_shared<UserSettings>();
        Game::User->UserStories = std::make_shared<UserStories>();
        Game::User->Expedition = std::make_shared<UserExpedition>();
        Game::User->Maps = std::make_shared<UserMaps>("me", true);
        SetLevel(*Game::User, Z_NEED_LEVEL);
        // The first number of each pair is the key the object is later fetched by and the second
        // is its entity: [3, 600] is the carousel read back as Zoo()[3], and [9, 700] on the farm
        // is the car that ZooCar returns.
        Place(*Game::User->Maps->Zoo(), R"({"map": [[1, 500], [2, 500], [3, 600]], "objects": {"3": {"c": 1}}})");
        Place(*Game::User->Maps->Farm(), R"({"map": [[9, 700]]})");
        // The member initialisers have run before this body starts, so _windows already exists
        // although it is declared at the end of the class.
        Game::Checks = std::make_shared<GameChecks>(_windows);
    }

    ~GameChecksZooTest() override { Game::Checks.reset(); }

    // Pass 1 or 5, the levels in the test's catalogue.
    static void SetLevel(UserData& user, int level) { user.Level = Game::Static->GameLevels->Get(level); }
    static void Place(UserMap& map, const std::string& text)
    {
        const auto record = engine::json::FromText<ServerUserMap>(text);
        ASSERT_TRUE(record.has_value()) << text;
        map.Update(&*record);
    }
    static void Hold(int itemId, int count) { Game::User->Items->AddItems(*Game::Static->Items->Get(itemId), count, 1); }
    // The next island of chapter 1, rewarding `itemId`, brought to the given state
    // through its location's progress: a current island passes the ones before
    // it, a locked one follows a current one.
    std::shared_ptr<UserStoryIsland> Island(int itemId, StoryIslandState state)
    {
        // Must run before the new id is worked out. With an empty list, asking for a locked island
        // first adds a current one as island 1 in area 101, and the locked one becomes island 2 in
        // area 102.
        if (state == StoryIslandState::Locked && _islands.empty()) {
            Island(93, StoryIslandState::Current);
        }
        UserStories& stories = *Game::User->UserStories;
        // Ids follow from the length of the list, so islands are numbered from 1 without gaps, and
        // the area id is always 100 more.
        const int islandId = static_cast<int>(_islands.size()) + 1;
        const int areaId = 100 + islandId;
        // One answer with every island, so that they are linked in order.
        _islands.push_back({1, islandId, areaId, itemId});
        test::UpdateStoryAreas(stories, _islands);
        // Only the earlier areas are ended. After Island(93, Current), a call of Island(91,
        // Current) ends area 101, and island 2 becomes the current one.
        if (state == StoryIslandState::Current) {
            for (const auto& before : _islands) {
                if (before.Island < islandId) {
                    test::SetStoryProgress(stories, before.AreaId, UserStoryProgress::STATUS_END);
                }
            }
        } else if (state == StoryIslandState::Passed) {
            // Ends this island's area only. Earlier islands keep their state, so a passed island
            // can follow one that is still current.
            test::SetStoryProgress(stories, areaId, UserStoryProgress::STATUS_END);
        } else if (state == StoryIslandState::CompleteTimerTick) {
            // Active progress whose end lies 600 ahead of the game time, so the timer is still
            // running when the state is read.
            test::SetStoryProgress(stories, areaId, UserStoryProgress::STATUS_ACTIVE, GameTime::Now() + 600);
        }
        // The progress set above reaches the island states through this recalculation, so it has
        // to come before the state is read.
        stories.Chapters.CalculateCurrentIsland(true);
        auto island = stories.Chapters.GetById(1)->GetIslandById(islandId);
        // Checks the helper itself: if the island ends up in another state, the failure shows here
        // and not only in some later expectation of the test.
        EXPECT_EQ(island->State(), state) << "the island reaches the state asked for";
        return island;
    }
    // The list and the stories must be dropped together. If the list were kept, the next Island
    // call would send the old islands again and number the new one after them.
    void ClearIslands()
    {
        _islands.clear();
        Game::User->UserStories = std::make_shared<UserStories>(Game::User.get());
    }
    static const UserMapObject& ZooCar() { return *(*Game::User->Maps->Farm())[9]; }
    static const GameChecks& Checks() { return *Game::Checks; }

    std::shared_ptr<StoryWindows> _windows = std::make_shared<StoryWindows>();
    std::vector<test::StoryIslandRecord> _islands;
};

TEST_F(GameChecksZooTest, TheZooOpensByTheAviaryKeyIslandTheMetaFlagAndTheLevel)
{
    constexpr std::optional<StoryIslandState> NO_ISLAND;
    struct Case {
        const char* Name;
        std::optional<StoryIslandState> IslandState;
        bool Meta1;
        int Level;
        bool Open;
    };
    // With no key island, or one that is passed or has its timer running, the zoo is open even at
    // level 1 with the meta flag set. Level and flag decide only while the island is current: then
    // level 5 without the flag opens it, and either level 1 or the flag shuts it.
    const std::vector<Case> cases{
        {"no island, level reached", NO_ISLAND, false, Z_NEED_LEVEL, true},
        {"no island, level short", NO_ISLAND, true, 1, true},
        {"island passed", StoryIslandState::Passed, true, 1, true},
        {"island's end timer runs", StoryIslandState::CompleteTimerTick, true, 1, true},
        {"island current, level reached", StoryIslandState::Current, false, Z_NEED_LEVEL, true},
        {"island current, level short", StoryIslandState::Current, false, 1, false},
        {"island current, meta flow", StoryIslandState::Current, true, Z_NEED_LEVEL, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ClearIslands();
        // A current island that rewards something else is there in every case, so the lookup has
        // to go by the reward and not by which island is current.
        Island(93, StoryIslandState::Current);
        // NO_ISLAND is an empty optional and equals only another empty one, so the dereference is
        // reached only when a state is given.
        const auto zooIsland = c.IslandState == NO_ISLAND ? nullptr : Island(Z_AVIARY_KEY, *c.IslandState);
        Game::User->NeedMeta1 = c.Meta1;
        SetLevel(*Game::User, c.Level);

        EXPECT_EQ(Checks().IslandWhereCanGetZoo(), zooIsland) << "only the island rewarding the key counts";
        EXPECT_EQ(Checks().IsZooAvailable(), c.Open);
        // The recorder is shared by all cases. Clearing it here makes the count below that of the
        // next call alone.
        _windows->Shown.clear();
        EXPECT_EQ(Checks().IsZooAvailableShowWindow(), c.Open);
        EXPECT_EQ(_windows->Shown.size(), c.Open ? 0U : 1U) << "a refusal shows the island's story";
        if (!c.Open) {
            EXPECT_EQ(_windows->Shown[0], zooIsland->UserStory);
        }
    }
}

TEST_F(GameChecksZooTest, AFriendsZooNeedsTheFriendsLevelAndTheCurrentPlayersZoo)
{
    UserData friendPlayer("f7");
    // Given the same level as the friend, so only the uid can make the two results differ.
    UserData fake(std::string(UserData::FAKE_FRIEND_UID));
    SetLevel(friendPlayer, Z_NEED_LEVEL);
    SetLevel(fake, Z_NEED_LEVEL);
    EXPECT_TRUE(Checks().IsZooAvailableFriend(friendPlayer));
    EXPECT_FALSE(Checks().IsZooAvailableFriend(fake)) << "the built-in neighbour has no zoo";

    SetLevel(friendPlayer, 1);
    EXPECT_FALSE(Checks().IsZooAvailableFriend(friendPlayer));
    // The friend's level is put back so that the last refusal can only come from the current
    // player's side.
    SetLevel(friendPlayer, Z_NEED_LEVEL);
    // Level 1 alone would not shut the player's zoo, since without a key island it is open at any
    // level. The unfinished island is needed for the level to count.
    Island(Z_AVIARY_KEY, StoryIslandState::Locked);
    SetLevel(*Game::User, 1);
    EXPECT_FALSE(Checks().IsZooAvailableFriend(friendPlayer)) << "the current player's zoo is shut";
}

TEST_F(GameChecksZooTest, AnAviaryOpensWithAKeyWhileTheZooHasOneLocked)
{
    EXPECT_FALSE(Checks().CanOpenAviary()) << "no key";
    Hold(Z_AVIARY_KEY, 1);
    EXPECT_TRUE(Checks().CanOpenAviary());
    // Keys 1 and 2 are the two aviaries placed in the constructor. An entry counts whatever its
    // value, so {2, false} also stops aviary 2 from being opened, although the key is still held.
    Game::User->Expedition->UnlockAviaries = {{1, true}, {2, false}};
    EXPECT_FALSE(Checks().CanOpenAviary()) << "every aviary of the zoo has an entry";
}

TEST_F(GameChecksZooTest, TheZooCarAlarmsForAnAviaryAnAttractionOrAnAnimalReward)
{
    EXPECT_FALSE(Checks().IsNeedZooAlarm(ZooCar())) << "nothing to take";

    Hold(Z_AVIARY_KEY, 1);
    EXPECT_TRUE(Checks().IsNeedZooAlarm(ZooCar())) << "an aviary to open";
    // The same car under the same key 9 on another player's farm. The aviary key is still held, so
    // only the owner of the map differs.
    UserMaps friendMaps("f7");
    Place(*friendMaps.Farm(), R"({"map": [[9, 700]]})");
    EXPECT_FALSE(Checks().IsNeedZooAlarm(*(*friendMaps.Farm())[9])) << "another player's car";
    // The key is still in hand, so this shows that a shut zoo silences the alarm even when there
    // is something to open.
    Island(Z_AVIARY_KEY, StoryIslandState::Current);
    SetLevel(*Game::User, 1);
    EXPECT_FALSE(Checks().IsNeedZooAlarm(ZooCar())) << "the zoo is shut";
    SetLevel(*Game::User, Z_NEED_LEVEL);
    // With the level back and the key gone, the aviary can no longer cause the alarm, which leaves
    // the attraction as the only reason below.
    Game::User->Items->RemoveItems(*Game::Static->Items->Get(Z_AVIARY_KEY), 1, 1);

    auto carousel = std::dynamic_pointer_cast<UserMapObjectAttraction>((*Game::User->Maps->Zoo())[3]);
    ASSERT_NE(carousel, nullptr) << "a production entity that can stand in the zoo is an attraction";
    ASSERT_FALSE(carousel->Slots.empty());
    auto contract = std::make_shared<Contract>();
    contract->Id = 1;
    contract->Time = 60;
    // The time passed is the end of the work, not its start: it lies 1 in the past while the
    // contract takes 60, so the slot is already finished.
    carousel->Slots[0]->Update(contract, GameTime::Now() - 1);
    // Asked for separately from the alarm, so a failure shows whether the maps or the car's check
    // is at fault.
    EXPECT_TRUE(Game::User->Maps->canGetAnyZooAttractionReward());
    EXPECT_TRUE(Checks().IsNeedZooAlarm(ZooCar())) << "a finished attraction";
}

} // namespace
