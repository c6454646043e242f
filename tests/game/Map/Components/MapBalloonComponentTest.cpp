// The island's balloon: when it arrives (never before ten seconds, never in a
// cut scene, after the story's time or beside another balloon), where it lands,
// what closing its window cancels, and a blow that fails on the way, which
// must give back every input lock and the HUD.

#include "game/Map/Components/DynamiteIslandFixture.h"

#include "Core/GameTime.h"
#include "Core/Locker.h"
#include "Map/Components/MapBalloonComponent.h"
#include "Map/Components/MapDeferredsComponent.h"
#include "Map/Components/MapObjectBalloonComponent.h"
#include "Map/MapIsland.h"
#include "Static/Settings.h"
#include "Static/StaticData.h"
#include "UI/HUD/HUD.h"
#include "User/Map/Balloon/UserMapBalloonComponent.h"
#include "User/Story/UserStories.h"
#include "User/Story/UserStory.h"
#include "User/UserData.h"

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

// Sets the clock to a fixed time and builds the user's stories and settings that the balloon
// reads. GiveBalloon writes the balloon's record; after LoadIsland a test either runs frames until
// the balloon comes by itself or calls CreateBalloon to have it at once. Clock and frames are
// separate: whether a balloon is due depends on NOW, while waits and flights pass with the frames.
class MapBalloonComponentTest : public test::DynamiteIslandFixture {
protected:
    static constexpr std::int64_t NOW = 1000;

    MapBalloonComponentTest()
    {
        GameTime::Reset();
        GameTime::SetDeviceClock([] { return NOW; });
        GameTime::SetDirty();
        Game::User->UserStories = std::make_shared<UserStories>(Game::User.get());
        if (Game::Static->Settings == nullptr) {
            Game::Static->Settings = std::make_shared<Settings>();
        }
        // Both the arrival delay and the landing cell are drawn at random; a fixed seed makes each
        // run draw the same.
        engine::Random::Seed(7);
    }
    ~MapBalloonComponentTest() override
    {
        // The locker and the HUD belong to this test's scene, so the global pointers to them are
        // cleared along with the clock.
        Game::Locker = nullptr;
        Game::HUD = {};
        GameTime::Reset();
    }

    // Bombs 1 (free) and 2 (an advert bomb of point 12), each a group of its own.
    static void GiveBalloon(std::int64_t arrival)
    {
        ServerUserMap record = MapRecord(R"({"balloon": {"tm": )" + std::to_string(arrival)
            + R"(, "bombs": {"1": {"free": true, "force": 4}, "2": {"ad": 12, "force": 4}}}})");
        // Updates the user's island in place, so it can be called again after the load to renew a
        // balloon that was cancelled.
        Island().Update(&record);
    }
    static UserMapBalloonComponent& Model() { return *Island().GetUserMapComponent<UserMapBalloonComponent>(); }
    static MapBalloonComponent& Balloons() { return *Game::Map()->GetMapComponent<MapBalloonComponent>(); }
    static MapDeferredsComponent& Deferreds() { return *Game::Map()->GetMapComponent<MapDeferredsComponent>(); }
    static UserStory& Story() { return *dynamic_cast<MapIsland&>(*Game::Map()).UserStory; }
    // Rounds up, so at least the given time passes even when it isn't a whole number of frames.
    void RunFor(float seconds) { Frames(static_cast<int>(std::ceil(seconds / FRAME))); }

    // The input locker and a HUD whose hide keys the test reads.
    HUD& WithLockerAndHud()
    {
        _locker = &engine::GameObject::Create("Locker").AddComponent<Locker>();
        Game::Locker = _locker;
        auto& hudObject = engine::GameObject::Create("HUD");
        engine::RectTransform::Ensure(hudObject);
        HUD& hud = hudObject.AddComponent<HUD>();
        // A template that adds nothing, set before HudInit, lets the HUD start without its real
        // content.
        hud.contentTemplate = engine::Template(std::string(HUD::CONTENT_PATH), [](engine::GameObject&) {});
        Game::HUD = &hud;
        hud.HudInit();
        return hud;
    }
    // Valid only after WithLockerAndHud, which sets the pointer.
    bool Locked(const char* key) const { return _locker->IsLockedByKey(key); }
    static bool HidesHud(const HUD& hud)
    {
        return std::find(hud.HideKeys().begin(), hud.HideKeys().end(), MapBalloonComponent::HUD_KEY) != hud.HideKeys().end();
    }

private:
    Locker* _locker = nullptr;
};

TEST_F(MapBalloonComponentTest, ADueBalloonWaitsTenSecondsAfterTheMapThenComesWhenNothingHoldsItBack)
{
    GiveBalloon(NOW - 100);
    ASSERT_TRUE(LoadIsland(""));
    // The drawn delay lies below ARRIVE_DELAY_END, which is why waiting longer than that further
    // down rules it out as the cause.
    EXPECT_GE(Balloons().BalloonArriveDelay(), MapBalloonComponent::ARRIVE_DELAY_MIN - 1);
    EXPECT_LT(Balloons().BalloonArriveDelay(), MapBalloonComponent::ARRIVE_DELAY_END);
    RunFor(9.5f);
    EXPECT_EQ(Balloons().Balloon(), nullptr) << "never before ten seconds, even when due";

    struct Hold {
        const char* Name;
        std::function<void()> Start;
        std::function<void()> End;
    };
    // Each hold blocks the arrival by itself, and its End restores the value that lets the balloon
    // come. NOW - 1 puts the story's end just in the past, while 0 means it has no end.
    const std::vector<Hold> holds = {
        {"a cut scene runs", [] { Deferreds().startCutSceneByKey("scene"); }, [] { Deferreds().endCutSceneByKey("scene"); }},
        {"the story has run out of time", [] { Story().Time.EndTime = NOW - 1; }, [] { Story().Time.EndTime = 0; }},
        {"the balloon is not due", [] { Model().Time = NOW + 100; }, [] { Model().Time = NOW - 100; }},
    };
    for (const Hold& hold : holds) {
        SCOPED_TRACE(hold.Name);
        hold.Start();
        // Longer than the longest delay that can be drawn, so a missing balloon is down to the
        // hold and not to the wait.
        RunFor(MapBalloonComponent::ARRIVE_DELAY_END + 1.0f);
        EXPECT_EQ(Balloons().Balloon(), nullptr);
        hold.End();
        RunFor(1.5f);
        ASSERT_NE(Balloons().Balloon(), nullptr) << "it comes within a second once nothing holds it";
        // No frame runs between this and the next hold's Start, so no balloon can slip in between
        // two cases. After the last case nothing holds it, and the balloon checked below arrives.
        Balloons().RemoveBalloon();
    }

    RunFor(1.5f);
    const MapObject* balloon = Balloons().Balloon();
    ASSERT_NE(balloon, nullptr);
    EXPECT_EQ(balloon->UserMapObject->Entity->ModelId, "Balloon") << "the island's location names no balloon";
    EXPECT_FALSE(balloon->IsTouchAvailable()) << "no taps while it flies in";
    // Long enough to finish the flight, and also for a second balloon to come if one were allowed
    // beside the first.
    RunFor(10.0f);
    EXPECT_EQ(Balloons().Balloon(), balloon) << "one balloon at a time";
    EXPECT_TRUE(balloon->IsTouchAvailable()) << "landed";
}

TEST_F(MapBalloonComponentTest, TheBalloonLandsOnAFreeCellWithinTheRadiusElseBesideThePlayer)
{
    // Rocks on the four cells next to the player.
    std::string rows;
    int id = 1;
    // The player stands at (12, 13), so these cells make up the whole ring at distance 1.
    for (const IsoCell cell : {IsoCell{12, 12}, IsoCell{13, 13}, IsoCell{12, 14}, IsoCell{11, 13}}) {
        rows += (rows.empty() ? "" : ",") + Row(id++, ROCK, cell);
    }
    ASSERT_TRUE(LoadIsland(rows));
    const IsoCell player = Game::Map()->Player->Position();
    ASSERT_EQ(player, START);
    auto& balloon = PlaceDynamite<MapObjectBalloonComponent>({15, 15});

    Game::Static->Settings->BALLOON_ARRIVE_RADIUS = 0;
    // With radius 0 only the ring at distance 1 is searched. All of it is taken by rocks, so the
    // cell falls back to five further on both axes: (17, 18).
    EXPECT_EQ(balloon.GetLandingCell(), (IsoCell{START.x + 5, START.y + 5})) << "the only ring is full";

    Game::Static->Settings->BALLOON_ARRIVE_RADIUS = 1;
    // The cell is picked at random, so several draws are checked. Distance is the sum of both
    // axes: (13, 14) and (14, 13) both count as 2 from the player.
    for (int draw = 0; draw < 10; ++draw) {
        const IsoCell landing = balloon.GetLandingCell();
        EXPECT_EQ(std::abs(landing.x - player.x) + std::abs(landing.y - player.y), 2) << "the next ring is free";
        EXPECT_TRUE(Game::Map()->TileMatrix->GetTileObjects(landing).empty());
    }
}

TEST_F(MapBalloonComponentTest, ClosingTheWindowCancelsTheBalloonOnlyWhileBombsRemainAndTheBalloonLeaves)
{
    struct Case {
        const char* Name;
        bool BombsLeft;
        bool Cancels;
    };
    const std::vector<Case> cases = {{"bombs left", true, true}, {"every bomb used", false, false}};
    GiveBalloon(NOW - 100);
    ASSERT_TRUE(LoadIsland(""));
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        // The cancelled case leaves the arrival time at its maximum, so each case starts from a
        // renewed record.
        GiveBalloon(NOW - 100);
        for (auto& [groupId, group] : Model().Bombs) {
            // Each group holds one bomb, so marking the first one ended uses up the whole group.
            group.Bombs.front().End = !test.BombsLeft;
        }
        Settle(Balloons().CreateBalloon());
        // The lock that goes with an open balloon window, taken here by hand so that its release
        // can be seen.
        Deferreds().LockByBalloon();
        // Drops what was queued so far, so that only the actions of BalloonOut are compared.
        Queued.clear();

        Balloons().BalloonOut();
        EXPECT_FALSE(Balloons().Balloon()->IsTouchAvailable()) << "no taps while it flies out";
        EXPECT_FALSE(Deferreds().IsBalloon()) << "the map's balloon lock goes as the balloon leaves";
        EXPECT_EQ(Actions() == std::vector<std::string>{"story_air_balloon_cancel"}, test.Cancels);
        // The largest possible time means the balloon is never due again; that is how a cancel is
        // kept in the model.
        EXPECT_EQ(Model().Time == std::numeric_limits<std::int64_t>::max(), test.Cancels);
        RunFor(12.0f);
        EXPECT_EQ(Balloons().Balloon(), nullptr) << "flown out and taken off the map";
    }
}

TEST_F(MapBalloonComponentTest, AFailedBlowGivesBackTheInputLocksAndTheHudButKeepsTheMapsBalloonLock)
{
    struct Case {
        const char* Name;
        int BombId;
        bool ByAd;
        bool HeldByBalloon;
    };
    // No advert network: the advert fails before the blow.
    const std::vector<Case> cases = {
        {"the advert fails", 2, true, false},
        {"the balloon goes during the blast", 1, false, true},
    };
    // Made before the map loads, so the global locker and HUD are in place for everything that
    // runs later.
    HUD& hud = WithLockerAndHud();
    GiveBalloon(NOW - 100);
    ASSERT_TRUE(LoadIsland(""));
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        Settle(Balloons().CreateBalloon());
        UserBalloonBomb& bomb = Model().GetOrAdd(test.BombId).Bombs.front();

        engine::Promise<void> blow = Balloons().BalloonExplosion(bomb, test.ByAd);
        Frames(3);
        // Only the free bomb gets as far as the blast. Its locks are checked while they are held,
        // so that finding them gone at the end means they were given back.
        if (!test.ByAd) {
            EXPECT_TRUE(HidesHud(hud)) << "the HUD hides while the bomb blows";
            EXPECT_TRUE(Locked(MapBalloonComponent::BLOW_BALLOON_LOCK));
            // Takes the balloon away in the middle of the blast, which makes the blow fail after
            // it has locked the input and hidden the HUD.
            Balloons().RemoveBalloon();
        }
        Settle(blow, 200);

        EXPECT_TRUE(blow.IsRejected());
        EXPECT_FALSE(Locked(MapBalloonComponent::SHOW_ADVERT_LOCK));
        EXPECT_FALSE(Locked(MapBalloonComponent::BLOW_BALLOON_LOCK));
        EXPECT_FALSE(HidesHud(hud));
        EXPECT_EQ(Deferreds().IsBalloon(), test.HeldByBalloon) << "held until a balloon flies out";
    }
}

} // namespace
