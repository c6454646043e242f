// The submarine event on the sample farm against the development server: a tap
// on the HUD's submarine icon fetches the event's three files and opens the
// lobby on its station; start takes the fuel and batches "submarine_map_start";
// the catapult is drawn and released, taps keep the submarine up for a while,
// and after the crash "submarine_map_end" goes alone and the end window opens.
// Headless screenshots of the lobby, the run and the end window.

#include "integration/ScreenScriptFixture.h"

#include "integration/DevServerWire.h"
#include "integration/FarmScriptRun.h"
#include "integration/HudOfferIcons.h"

#include "Game.h"
#include "GameInputScriptView.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarineGameBackContainer.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarineGameController.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarineGameView.h"
#include "UI/Screens/MiniGames/SubmarineGame/SubmarineEndGameWindow.h"
#include "UI/Screens/MiniGames/SubmarineGame/SubmarineExitGameWindow.h"
#include "UI/Screens/MiniGames/SubmarineGame/SubmarineGameWindow.h"
#include "UI/Screens/MiniGames/SubmarineMainWindow/SubmarineMainWindow.h"
#include "UI/Screens/Offers/IADWindowNew.h"
#include "UI/WindowsSystem/WindowSightCheck.h"
#include "Utils/Gestures/PointerInputState.h"

#include "engine/core/Random.h"
#include "engine/render/EngineHost.h"
#include "engine/render/InputScript.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/core/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <set>
#include <string>

namespace {

// A game at 1280x720 in which a test plays a dive as a player does.
class DiveScriptFixture : public ScreenScriptFixture {
protected:
    using ScreenScriptFixture::ScreenScriptFixture;

    // Loads the game, opens the lobby from the HUD's icon, starts a dive and
    // throws the submarine, then plays `then`: the run window, or null.
    const SubmarineGameWindow* Dive(const std::string& then)
    {
        _screen = LoadAt({1280, 720});
        const std::string script = "wait 1\n" + hud_offers::TapIcon("panelLeft", hud_offers::SUBMARINE)
            + "wait 3\ntap-ui startButton\nwait 2\ndrag 700 400 560 460 0.5\n" + then;
        return Play(*_screen.Host, _view, script) ? Open<SubmarineGameWindow>() : nullptr;
    }
    // Plays on in the same dive.
    bool Then(const std::string& script) { return Play(*_screen.Host, _view, script); }

private:
    Screen _screen;
    GameInputScriptView _view;
};

class SubmarineRunScriptTest : public DiveScriptFixture {
protected:
    // Fuel for two dives and the run's tutorials behind the player; with
    // nothing to upgrade the upgrade's tutorial, the first-reward one's
    // condition, stays quiet.
    SubmarineRunScriptTest() : DiveScriptFixture("submarine-run", "minigames-submarine-dive") {}

    // A full-HD headless screen whose pointer reaches the game, the farm loaded.
    void Start(unsigned seed)
    {
        engine::Random::Seed(seed);
        _host = render_test::StartHeadlessHost(_application, 1920, 1080);
        _pointer = _host->OnInput.Subscribe([](const engine::InputEvent& event) { PointerInputState::Shared().Feed(event); });
        Load();
    }

    std::unique_ptr<engine::EngineHost> _host;
    engine::Disposable _pointer;
};

TEST_F(SubmarineRunScriptTest, TheIconOpensTheLobbyAndARunEndsWithItsResultAndTheEndWindow)
{
    Start(162);
    GameInputScriptView view;
    const std::filesystem::path lobby = std::filesystem::temp_directory_path() / "n162_lobby.png";
    ASSERT_TRUE(Play(*_host, view, "wait 1\n" + hud_offers::TapIcon("panelLeft", hud_offers::SUBMARINE) + "wait 3\nscreenshot " + lobby.string() + "\n"));
    ASSERT_NE(Open<SubmarineMainWindow>(), nullptr) << "a tap on the icon opens the lobby";
    const auto files = Sent("getfiles");
    ASSERT_FALSE(files.empty());
    std::vector<std::string> names;
    for (const auto& file : files.back()["files"]) {
        names.push_back(file.value("name", ""));
    }
    EXPECT_EQ(names, (std::vector<std::string>{"submarine.json", "submarine_settings.json", "submarine_maps.json"}));

    const std::filesystem::path run = std::filesystem::temp_directory_path() / "n162_run.png";
    ASSERT_TRUE(Play(*_host, view,
        "tap-ui startButton\nwait 2\n"
        "drag 1300 540 1100 620 0.5\nwait 1.5\n"
        "tap 1650 900\nwait 0.3\ntap 1650 900\nwait 0.3\ntap 1650 900\nwait 0.5\n"
        "screenshot " + run.string() + "\n"));
    ASSERT_NE(Open<SubmarineGameWindow>(), nullptr) << "start plays the run full screen";
    EXPECT_TRUE(Game::IsAtMiniGame) << "the farm's sounds know a run is on screen";
    ASSERT_TRUE(UntilAnswered([this] { return !Sent("submarine_map_start").empty(); }));
    EXPECT_EQ(Sent("submarine_map_start").front().value("id", 0), 2) << Sent("submarine_map_start").front().dump();

    ASSERT_TRUE(RunUntil([] { return SubmarineEndGameWindow::Current() != nullptr; })) << "the crash ends the run";
    const auto ended = Sent("submarine_map_end");
    ASSERT_EQ(ended.size(), 1u);
    for (const char* key : {"dist", "objs", "generated", "patterns", "bottom_patterns"}) {
        EXPECT_TRUE(ended[0].contains(key)) << key << " in " << ended[0].dump();
    }
    const std::filesystem::path end = std::filesystem::temp_directory_path() / "n162_end.png";
    ASSERT_TRUE(Play(*_host, view, "wait 2\nscreenshot " + end.string() + "\ntap-ui okBtn\nwait 3\n"));
    EXPECT_EQ(Open<SubmarineGameWindow>(), nullptr) << "the end window's button closes the run";
    EXPECT_FALSE(Game::IsAtMiniGame);
    EXPECT_NE(Open<SubmarineMainWindow>(), nullptr) << "and reopens the lobby";
    EXPECT_TRUE(render_test::Image(lobby).Loaded());
    EXPECT_TRUE(render_test::Image(run).Loaded());
    EXPECT_TRUE(render_test::Image(end).Loaded());
}

// The back key asks whether to leave, as the run's close button does: the run
// pauses under the exit window, a second press of the key closes that window
// and the dive goes on; the exit window's Exit ends it and sends the result.
TEST_F(SubmarineRunScriptTest, TheBackKeyPausesTheRunUnderTheExitWindowAndItsExitSendsTheResult)
{
    const SubmarineGameWindow* run = Dive("wait 1\nkey Escape\nwait 1\n");
    ASSERT_NE(run, nullptr);
    ASSERT_NE(run->GameController(), nullptr);
    ASSERT_NE(Open<SubmarineExitGameWindow>(), nullptr) << "the back key asks whether to leave the run";
    EXPECT_TRUE(run->GameController()->IsPaused());

    ASSERT_TRUE(Then("key Escape\nwait 1\n"));
    EXPECT_EQ(Open<SubmarineExitGameWindow>(), nullptr) << "the back key closes the exit window";
    EXPECT_FALSE(run->GameController()->IsPaused()) << "and the dive goes on";
    EXPECT_TRUE(Sent("submarine_map_end").empty());

    ASSERT_TRUE(Then("key Escape\nwait 1\ntap-ui exitBtn\n"));
    ASSERT_TRUE(RunUntil([] { return SubmarineEndGameWindow::Current() != nullptr; })) << "Exit ends the run";
    EXPECT_EQ(Sent("submarine_map_end").size(), 1u);
    // Beyond the room's best, the end window blinks its record badge.
    EXPECT_TRUE(Then("wait 2.5\ncheck-window SubmarineEndGameWindow\n"));
    const SubmarineEndGameWindow* end = SubmarineEndGameWindow::Current();
    ASSERT_NE(end, nullptr);
    EXPECT_TRUE(end->newRecord && end->newRecord->ActiveInHierarchy()) << "a dive past the room's best is a record";
}

// A pause in the moment between the catapult's release and the flight, the
// back key pressed at once, still lets the submarine fly once the exit window
// is closed.
TEST_F(SubmarineRunScriptTest, ALaunchPausedBeforeTheFlightFliesOnAfterThePause)
{
    const SubmarineGameWindow* run = Dive("key Escape\nwait 1\n");
    ASSERT_NE(run, nullptr);
    ASSERT_NE(Open<SubmarineExitGameWindow>(), nullptr);
    ASSERT_TRUE(Then("tap-ui cancelBtn\nwait 1.5\n"));
    EXPECT_FALSE(run->GameController()->IsPreLaunching()) << "the submarine has left the catapult";
    EXPECT_GT(run->GameController()->CurDistanceMeters(), 0);
}

// Held down, the tap button keeps the submarine up for seconds: far beyond the
// first screen the surface and every layer of the sea bed still cross the
// middle of the screen, their tiles moved on as they left it.
TEST_F(SubmarineRunScriptTest, TheSurfaceAndTheSeaBedGoOnFarBeyondTheFirstScreen)
{
    const SubmarineGameWindow* run = Dive("wait 1.2\npress 1173 613\nwait 2.5\nrelease 1173 613\n");
    ASSERT_NE(run, nullptr);
    const SubmarineGameView& dive = *run->Layout.View;
    ASSERT_GT(std::fabs(dive.HorizontalScrollPosition()), 2 * dive.ScreenWidth()) << "the hold kept the submarine going";
    const float middle = dive.ScreenWidth() / 2;
    const SubmarineGameBackContainer& back = *run->Layout.Back;
    for (const engine::RectTransform* layer : {back._layer_0, back._waterLine, back._layer_1, back._layer_2}) {
        bool crossed = false;
        for (engine::GameObject* tile : layer->GetGameObject().Children()) {
            const auto& rect = engine::RectTransform::Ensure(*tile);
            const float left = dive.ScreenX(rect.WorldCorners()[0].x);
            crossed = crossed || (left <= middle && dive.FarCornerScreenX(rect) >= middle);
        }
        EXPECT_TRUE(crossed) << layer->GetGameObject().Name() << " has a tile across the middle of the screen";
    }
}

// The tap button's word reads on its face wherever the button lies: over the
// sea bed too, which rises under it as the submarine sinks.
TEST_F(SubmarineRunScriptTest, TheTapButtonsWordReadsOnItsFaceOverTheSeaBed)
{
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "n162_tap.png";
    ASSERT_NE(Dive("wait 2\nscreenshot " + shot.string() + "\n"), nullptr);
    const render_test::Image image(shot);
    ASSERT_TRUE(image.Loaded());
    // The face left of the word and under its line, inside the rounded corners (the button stands about 1173 613).
    const SDL_Rect face{1108, 640, 30, 30};
    const int pale = image.CountWhere(
        [](engine::Color pixel) { return WindowSightCheck::ContrastOf(engine::Color::White(), pixel) < 3.0f; }, face);
    EXPECT_EQ(pale, 0) << "pixels of the face too pale for its white word";
}

// The server's upgrade file does not read: the event's settings and maps that
// came with it in the same answer still open the lobby on the first tap and
// start the dive.
class SubmarineFaultyFileScriptTest : public DiveScriptFixture {
protected:
    SubmarineFaultyFileScriptTest() : DiveScriptFixture("submarine-faulty-upgrades", "minigames-submarine-faulty-upgrades") {}
};

TEST_F(SubmarineFaultyFileScriptTest, AnUnreadableFileLeavesTheOthersToOpenTheLobbyAndDive)
{
    ASSERT_NE(Dive("wait 1\n"), nullptr) << "the first tap opens the lobby and Dive starts the run";
    int asked = 0;
    for (const auto& files : Sent("getfiles")) {
        for (const auto& file : files["files"]) {
            asked += file.value("name", "") == "submarine.json" ? 1 : 0;
        }
    }
    EXPECT_EQ(asked, 1) << "the event's files are asked for once";
    ASSERT_TRUE(UntilAnswered([this] { return !Sent("submarine_map_start").empty(); }));
    EXPECT_EQ(Sent("submarine_map_start").front().value("id", 0), 2);
}

class SubmarineRunNoAdsScriptTest : public DiveScriptFixture {
protected:
    // The dive's player holds a no-ads offer and an interstitial advert point.
    SubmarineRunNoAdsScriptTest() : DiveScriptFixture("submarine-run-no-ads", "minigames-submarine-dive-no-ads") {}

    // The answer to the dive's result carries the advert, whose no-ads window comes first.
    void PushAdvertWithTheResult() const
    {
        const devserver_wire::Json keys{{"keys", {{"show_adv", {{"id", 3}, {"aid", 601}}}}}, {"in_response", "submarine_map_end"}};
        devserver_wire::Post(_server.HttpPort(), "/devserver/next_answer", keys.dump());
    }
};

// The no-ads window that the result's answer opens is closed before the end
// window shows, which would otherwise stand over it.
TEST_F(SubmarineRunNoAdsScriptTest, TheEndWindowWaitsForTheNoAdsWindowTheResultsAnswerOpens)
{
    PushAdvertWithTheResult();
    ASSERT_NE(Dive("wait 1\n"), nullptr);
    ASSERT_TRUE(RunUntil([] { return Open<IADWindowNew>() != nullptr; })) << "the result's answer opens the no-ads window";
    ASSERT_EQ(Sent("submarine_map_end").size(), 1u);
    ASSERT_TRUE(Then("wait 2\n"));
    EXPECT_EQ(SubmarineEndGameWindow::Current(), nullptr) << "the end window waits while the no-ads window is open";

    ASSERT_TRUE(Then("tap-ui Panel/_closeButton\nwait 1\n"));
    ASSERT_TRUE(RunUntil([] { return SubmarineEndGameWindow::Current() != nullptr; })) << "and opens once it has closed";
}

// Map 2 opens with patterns 4 and 5, whose "rand" and "rand_2" cells are
// filled from the map's "prob" and "prob_2" tables: the dive meets the kinds
// that only those tables name, and no placeholder reaches the wire.
TEST_F(SubmarineRunScriptTest, ADiveFillsItsPatternsDrawnCellsFromTheMapsTables)
{
    Start(163);
    GameInputScriptView view;
    const std::filesystem::path run = std::filesystem::temp_directory_path() / "n163_drawn.png";
    ASSERT_TRUE(Play(*_host, view,
        "wait 1\n" + hud_offers::TapIcon("panelLeft", hud_offers::SUBMARINE) + "wait 3\ntap-ui startButton\nwait 2\n"
        "drag 1300 540 1100 620 0.5\nwait 1\nscreenshot " + run.string() + "\n"));
    ASSERT_TRUE(RunUntil([] { return SubmarineEndGameWindow::Current() != nullptr; })) << "the crash ends the run";
    const auto ended = Sent("submarine_map_end");
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0].value("patterns", "").rfind("4,5,", 0), 0u) << ended[0].dump();

    const std::set<std::string> tableOnly{"boost", "part_2", "part_3", "fish", "geyser", "bonus"};
    const std::set<std::string> allowed{"coin", "battery", "boost", "part_1", "part_2", "part_3", "fish", "geyser", "bonus"};
    int drawn = 0;
    const auto generated = nlohmann::json::parse(ended[0].value("generated", "{}"));
    for (const auto& [type, count] : generated.items()) {
        EXPECT_TRUE(allowed.count(type)) << type << " is no kind of map 2's tables: " << ended[0].dump();
        if (tableOnly.count(type)) {
            drawn += count.get<int>();
        }
    }
    EXPECT_GT(drawn, 0) << "kinds only the tables name were placed: " << ended[0].dump();
    EXPECT_TRUE(render_test::Image(run).Loaded());
}

} // namespace
