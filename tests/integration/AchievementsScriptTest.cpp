// The built client against the development server, played by an input script:
// the sample farm's home opens the achievements, the harvest achievement's
// waiting prize is tapped and taken in the reward window, and the server pays
// it ("achievrwrd"). A screenshot shows the achievements screen. With an
// advert on the prize, watching it adds the rank's advert drop to the claim.
// A prize that brings its group to the group's rank first shows the group's
// building: the screen closes and the camera flies to it between the cinema
// bars before the reward window opens.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"
#include "integration/ScreenScriptFixture.h"

#include "Core/Locker.h"
#include "GameInputScriptView.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/MapBase.h"
#include "UI/Screens/Achievements/AchievementsScreen.h"
#include "UI/Screens/LetterboxScreen.h"
#include "Utils/Gestures/PointerInputState.h"

#include "engine/render/EngineHost.h"
#include "engine/render/RenderTestSupport.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

class AchievementsScriptTest : public ::testing::Test {
protected:
    AchievementsScriptTest() { _server.Start(); }

    DevServerProcess _server;
    FarmScriptRun _run{"achievements"};
};

// The home (object 920, level 2) stands on cells 24..26 x 60..62, right of the
// first view: the script pans the map to it and taps the middle of its low slab.
TEST_F(AchievementsScriptTest, TheHomesAchievementsPayTheWaitingPrize)
{
    const std::filesystem::path shots = std::filesystem::temp_directory_path() / "farm_achievements";
    std::filesystem::create_directories(shots);
    const std::filesystem::path shot = shots / "achievements.png";
    std::filesystem::remove(shot);
    std::string output;
    const int status = _run.Play(_server,
        "wait-loaded\nwait 1\n"
        "drag-cells 21 62 17 66 0.5\nwait 1\ntap-cell 25 61\nwait 1.5\n"
        "screenshot " + shot.string() + "\n"
        "tap-ui AchievementView/ViewButton\nwait 1.5\n"
        "tap-ui getRwdBtn\nwait 4\nquit\n",
        120, output);
    ASSERT_EQ(status, 0) << output;

    const std::vector<std::string> commands = FarmScriptRun::Commands(_server);
    EXPECT_NE(std::find(commands.begin(), commands.end(), "achievrwrd"), commands.end()) << output;
    const engine::json::Value record = FarmScriptRun::SavedRecord(_server);
    EXPECT_EQ(record["achvs"]["1"]["s"].value("1", -1), 2) << record["achvs"].dump();
    EXPECT_TRUE(std::filesystem::exists(shot));
}

class AchievementAdvertScriptTest : public ::testing::Test {
protected:
    static constexpr int COINS = 1;
    static constexpr int CRYSTALS = 2;
    // The sample player's counts.
    static constexpr int SAMPLE_COINS = 1500;
    static constexpr int SAMPLE_CRYSTALS = 25;
    static constexpr int PARTNER_POINT = 710;

    AchievementAdvertScriptTest() { _server.Start({{"--scenario", "rewards-achievement-advert"}, {}}); }

    DevServerProcess _server;
    FarmScriptRun _run{"achievement-advert"};
};

// The test partner's advert is a notice that pays after 5 s; the player then closes it.
TEST_F(AchievementAdvertScriptTest, WatchingThePrizesAdvertAddsItsDropToTheClaim)
{
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "achievement-advert.png";
    std::filesystem::remove(shot);
    std::string output;
    const int status = _run.Play(_server,
        "wait-loaded\nwait 3\n"
        "drag-cells 21 62 17 66 0.5\nwait 1\ntap-cell 25 61\nwait 1.5\n"
        "tap-ui AchievementView/ViewButton\n"
        "wait-ui YouGotItemsNewWindow/Content/Panel/adBtn\nwait 1.5\n"
        "screenshot " + shot.string() + "\n"
        "tap-ui YouGotItemsNewWindow/Content/Panel/adBtn\nwait 7\nkey Escape\nwait 2\nquit\n",
        120, output);
    ASSERT_EQ(status, 0) << output;

    const std::vector<engine::json::Value> claims = FarmScriptRun::Sent(_server, "achievrwrd");
    ASSERT_EQ(claims.size(), 1u) << output;
    EXPECT_EQ(claims[0].value("p", 0), 2);
    EXPECT_EQ(claims[0].value("adp_id", 0), PARTNER_POINT) << claims[0].dump();
    EXPECT_EQ(claims[0].value("tp", 0), 1) << claims[0].dump();
    const engine::json::Value items = FarmScriptRun::SavedRecord(_server)["items"];
    EXPECT_EQ(items.value(std::to_string(COINS), 0), SAMPLE_COINS + 200) << "the rank's 100 coins and the advert's 100";
    EXPECT_EQ(items.value(std::to_string(CRYSTALS), 0), SAMPLE_CRYSTALS + 4);
    EXPECT_TRUE(std::filesystem::exists(shot));
}

class AchievementBuildingScriptTest : public ScreenScriptFixture {
protected:
    // The farmer group's building, the bench, and its rank lowered to two prizes in the scenario.
    static constexpr IsoCell BENCH{21, 71};

    AchievementBuildingScriptTest() : ScreenScriptFixture("achievement-building", "rewards-achievement-building") {}
};

TEST_F(AchievementBuildingScriptTest, TheGroupsRankPrizeFliesToItsBuildingBeforeTheRewardWindow)
{
    std::unique_ptr<engine::EngineHost> host = render_test::StartHeadlessHost(_application, 1280, 720);
    engine::Disposable pointer =
        host->OnInput.Subscribe([](const engine::InputEvent& event) { PointerInputState::Shared().Feed(event); });
    Load();
    GameInputScriptView view;
    const std::filesystem::path flight = std::filesystem::temp_directory_path() / "achievement-building.png";
    ASSERT_TRUE(Play(*host, view, "wait 1\ndrag-cells 21 62 17 66 0.5\nwait 1\ntap-cell 25 61\nwait 1.5\n"));
    ASSERT_NE(Open<AchievementsScreen>(), nullptr) << "the home opens the achievements";
    ASSERT_TRUE(Play(*host, view, "tap-ui AchievementView/ViewButton\nwait 1\nscreenshot " + flight.string() + "\n"));
    EXPECT_EQ(Open<AchievementsScreen>(), nullptr) << "the flow closes the screen";
    EXPECT_NE(LetterboxScreen::Instance(), nullptr) << "the flight runs between the cinema bars";
    ASSERT_NE(Game::Locker, nullptr);
    EXPECT_TRUE(Game::Locker->IsLockedByKey("Achievements"));
    ASSERT_TRUE(Play(*host, view, "wait-ui getRwdBtn\n"));
    EXPECT_FALSE(Game::Locker->IsLockedByKey("Achievements")) << "input comes back with the reward window";
    const MapBase* map = Game::Map();
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(map->ViewPort);
    const IsoCell centre = map->ViewPort->CenterPoint();
    EXPECT_LE(std::abs(centre.x - BENCH.x) + std::abs(centre.y - BENCH.y), 2) << centre.x << " " << centre.y;
    ASSERT_TRUE(Play(*host, view, "tap-ui getRwdBtn\nwait 3\n"));
    ASSERT_TRUE(UntilAnswered([this] { return !Sent("achievrwrd").empty(); })) << "the prize is claimed";
    const std::vector<engine::json::Value> claims = Sent("achievrwrd");
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0].value("p", 0), 2) << claims[0].dump();
    EXPECT_EQ(FarmScriptRun::SavedRecord(_server)["achvs"]["1"]["s"].value("2", -1), 2);
    EXPECT_EQ(LetterboxScreen::Instance(), nullptr) << "the bars are gone";
    EXPECT_TRUE(render_test::Image(flight).Loaded());
}

} // namespace
