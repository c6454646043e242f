// The submarine event's first-run tutorial on the sample farm against the
// development server: the first lobby opening shows its start text over the
// locked lobby; the run's half-way text about the battery pauses it, and the
// end window's score text, once tapped away, stores "sub_1_tut" alone in a
// "flash". Headless screenshots of the lobby's text and the end window's.
// Later openings: the second run's text and its first battery, the first
// boost, the upgrade's hands, and the first pass reward's tap-anywhere chest
// with the premium help.

#include "integration/TutorScriptFixture.h"

#include "integration/DevServerFixture.h"
#include "integration/FarmScriptRun.h"
#include "integration/HudOfferIcons.h"

#include "Game.h"
#include "GameInputScriptView.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarineGameController.h"
#include "UI/Screens/MiniGames/SubmarineGame/SubmarineEndGameWindow.h"
#include "UI/Screens/MiniGames/SubmarineGame/SubmarineGameWindow.h"
#include "UI/Screens/MiniGame/MiniGamePremiumHelpWindow.h"
#include "UI/Screens/MiniGames/SubmarineMainWindow/SubmarineMainWindow.h"
#include "UI/Screens/MiniGames/SubmarineUpgradeWindow/SubmarineUpgradeWindow.h"
#include "Tutors/Events/SubmarineFirstRewardTutor.h"
#include "Utils/Gestures/PointerInputState.h"
#include "Utils/Utils.h"

#include "engine/core/Random.h"
#include "engine/render/EngineHost.h"
#include "engine/render/InputScript.h"
#include "engine/render/RenderTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

namespace {

class SubmarineTutorScriptTest : public TutorScriptFixture {
protected:
    // The sample's fuel scenario: fuel for the run, and none of the event's
    // tutorials seen.
    SubmarineTutorScriptTest() : TutorScriptFixture("submarine-tutor")
    {
        _server.Stop();
        _server.Start({{"--scenario", "minigames-submarine-fuel"}, {}});
        GameConsts::SetServerEntryPoint(_server.BaseUrl());
    }
};

TEST_F(SubmarineTutorScriptTest, TheFirstLobbyShowsTheStartTextAndTheFirstRunStoresItsKeyAlone)
{
    engine::Random::Seed(178);
    std::unique_ptr<engine::EngineHost> host = render_test::StartHeadlessHost(_application, 1920, 1080);
    engine::Disposable pointer =
        host->OnInput.Subscribe([](const engine::InputEvent& event) { PointerInputState::Shared().Feed(event); });
    Load();
    GameInputScriptView view;
    const std::filesystem::path lobbyShot = std::filesystem::temp_directory_path() / "h178_sub_tut_start.png";
    ASSERT_TRUE(Play(*host, view, "wait 1\n" + hud_offers::TapIcon("panelLeft", hud_offers::SUBMARINE) + "wait 3\nscreenshot " + lobbyShot.string() + "\n"));
    SubmarineMainWindow* lobby = Open<SubmarineMainWindow>();
    ASSERT_NE(lobby, nullptr);
    EXPECT_EQ(LineText(), Utils::Localize("submarine_tut_start"));
    EXPECT_FALSE(lobby->CanClose.Value()) << "the lobby stays for the first run";

    // The text goes at a tap; start launches the run, whose animated tutorial closes with the back key.
    ASSERT_TRUE(Play(*host, view, "tap 300 300\nwait 1\ntap-ui startButton\nwait 2\nkey Escape\nwait 1\n"));
    ASSERT_NE(Open<SubmarineGameWindow>(), nullptr);
    ASSERT_TRUE(Play(*host, view, "drag 1300 540 1100 620 0.5\n"));
    ASSERT_TRUE(RunUntil([] { return LineText() == Utils::Localize("submarine_tut_battery_count"); }))
        << "the battery text half-way up";
    EXPECT_TRUE(Open<SubmarineGameWindow>()->GameController()->IsPaused());
    ASSERT_TRUE(Play(*host, view, "wait 1\ntap 300 300\nwait 0.5\n"));
    EXPECT_FALSE(Open<SubmarineGameWindow>()->GameController()->IsPaused());

    ASSERT_TRUE(RunUntil([] { return SubmarineEndGameWindow::Current() != nullptr; })) << "the crash ends the run";
    ASSERT_TRUE(RunUntil([] { return LineText() == Utils::Localize("submarine_tut_score"); })) << "the score text";
    EXPECT_FALSE(SubmarineEndGameWindow::Current()->CanClose.Value());
    bool alone = false;
    EXPECT_EQ(Flashes("sub_1_tut", alone), 0);
    const std::filesystem::path endShot = std::filesystem::temp_directory_path() / "h178_sub_tut_score.png";
    ASSERT_TRUE(Play(*host, view, "wait 1\nscreenshot " + endShot.string() + "\ntap 300 300\nwait 1\n"));
    ASSERT_TRUE(UntilAnswered([&] { return Flashes("sub_1_tut", alone) > 0; }));
    EXPECT_EQ(Flashes("sub_1_tut", alone), 1);
    EXPECT_TRUE(alone) << "the key goes alone";
    EXPECT_TRUE(SubmarineEndGameWindow::Current()->CanClose.Value());
    EXPECT_TRUE(render_test::Image(lobbyShot).Loaded());
    EXPECT_TRUE(render_test::Image(endShot).Loaded());
}

// A dive whose first item of a kind stops it for that kind's text.
struct ItemTutorCase {
    const char* Name;
    const char* Scenario;
    const char* LobbyText; // the lobby's own text first, or none
    const char* ItemText;
    const char* Key;
};

void PrintTo(const ItemTutorCase& tutor, std::ostream* out) { *out << tutor.Name; }

class SubmarineItemTutorScriptTest : public TutorScriptFixture, public ::testing::WithParamInterface<ItemTutorCase> {
protected:
    SubmarineItemTutorScriptTest() : TutorScriptFixture("submarine-item-tutor", GetParam().Scenario) {}
};

TEST_P(SubmarineItemTutorScriptTest, TheFirstItemOfItsKindPausesTheDiveForItsTextStoredAlone)
{
    const ItemTutorCase& tutor = GetParam();
    engine::Random::Seed(1);
    Screen screen = LoadAt({1280, 720});
    engine::EngineHost& host = *screen.Host;
    GameInputScriptView view;
    ASSERT_TRUE(Play(host, view, "wait 1\n" + hud_offers::TapIcon("panelLeft", hud_offers::SUBMARINE) + "wait 3\n"));
    SubmarineMainWindow* lobby = Open<SubmarineMainWindow>();
    ASSERT_NE(lobby, nullptr);
    if (tutor.LobbyText != nullptr) {
        EXPECT_EQ(LineText(), Utils::Localize(tutor.LobbyText));
        EXPECT_FALSE(lobby->CanClose.Value()) << "the lobby stays for the run";
        ASSERT_TRUE(Play(host, view, "tap 300 300\nwait 1\n"));
    } else {
        EXPECT_EQ(LineText(), "") << "the lobby has nothing to say";
    }

    ASSERT_TRUE(Play(host, view, "tap-ui startButton\nwait 3\ndrag 900 400 700 460 0.5\nwait 3\n"));
    ASSERT_NE(Open<SubmarineGameWindow>(), nullptr);
    ASSERT_TRUE(RunUntil([&] { return LineText() == Utils::Localize(tutor.ItemText); })) << "the first item's text";
    EXPECT_TRUE(Open<SubmarineGameWindow>()->GameController()->IsPaused());
    bool alone = false;
    EXPECT_EQ(Flashes(tutor.Key, alone), 0);
    ASSERT_TRUE(Play(host, view, "wait 1\ntap 300 300\nwait 0.5\n"));
    ASSERT_TRUE(UntilAnswered([&] { return Flashes(tutor.Key, alone) > 0; }));
    EXPECT_EQ(Flashes(tutor.Key, alone), 1);
    EXPECT_TRUE(alone) << "the key goes alone";
    EXPECT_FALSE(Open<SubmarineGameWindow>()->GameController()->IsPaused());
}

INSTANTIATE_TEST_SUITE_P(LaterDives, SubmarineItemTutorScriptTest,
    ::testing::Values(
        // The second run: the lobby points at Dive, and its first battery is explained.
        ItemTutorCase{"Battery", "minigames-submarine-second-dive", "submarine_tut_2_start", "submarine_tut_battery", "sub_bat_tut"},
        // After the second run: the first boost met is explained.
        ItemTutorCase{"Boost", "minigames-submarine-boost-tutorial", nullptr, "submarine_tut_boost", "sub_bst_tut"}),
    [](const ::testing::TestParamInfo<ItemTutorCase>& info) { return std::string(info.param.Name); });

class SubmarineUpgradeTutorScriptTest : public TutorScriptFixture {
protected:
    // Coins and parts for the hull, the run's tutorials seen and the upgrade's not.
    SubmarineUpgradeTutorScriptTest() : TutorScriptFixture("submarine-upgrade-tutor", "minigames-submarine-upgrade-tutorial") {}
};

TEST_F(SubmarineUpgradeTutorScriptTest, TheUpgradeIsGuidedThenTheNextLobbyLeadsFromItsChestToTheFirstFreeReward)
{
    Screen screen = LoadAt({1280, 720});
    engine::EngineHost& host = *screen.Host;
    GameInputScriptView view;
    ASSERT_TRUE(Play(host, view, "wait 1\n" + hud_offers::TapIcon("panelLeft", hud_offers::SUBMARINE) + "wait 3\n"));
    ASSERT_NE(Open<SubmarineMainWindow>(), nullptr);
    EXPECT_EQ(LineText(), Utils::Localize("submarine_tut_upgrade"));
    EXPECT_EQ(SubmarineFirstRewardTutor::Instance, nullptr) << "the first reward waits for the upgrade";

    ASSERT_TRUE(Play(host, view, "tap 300 300\nwait 1\ntap-ui upgradeButton\nwait 2\n"));
    SubmarineUpgradeWindow* upgrade = Open<SubmarineUpgradeWindow>();
    ASSERT_NE(upgrade, nullptr);
    bool alone = false;
    EXPECT_EQ(Flashes("sub_upg_tut", alone), 0);
    ASSERT_TRUE(Play(host, view, "tap-ui SubmarineUpgradeItemClip/button\nwait 2\n"));
    ASSERT_TRUE(UntilAnswered([&] { return Flashes("sub_upg_tut", alone) > 0; })) << "the upgrade stores the tutorial";
    EXPECT_EQ(Flashes("sub_upg_tut", alone), 1);

    const std::filesystem::path chestShot = std::filesystem::temp_directory_path() / "f8_sub_first_reward.png";
    ASSERT_TRUE(Play(host, view, "key Escape\nwait 2\n" + hud_offers::TapIcon("panelLeft", hud_offers::SUBMARINE)
                                      + "wait 4\nscreenshot " + chestShot.string() + "\n"));
    SubmarineMainWindow* lobby = Open<SubmarineMainWindow>();
    ASSERT_NE(lobby, nullptr);
    EXPECT_NE(SubmarineFirstRewardTutor::Instance, nullptr) << "the reopened lobby leads to the first reward";
    EXPECT_FALSE(lobby->CanClose.Value());
    ASSERT_TRUE(Play(host, view, "tap 400 300\nwait 3\n"));
    EXPECT_EQ(lobby->CurrentBookmark(), SubmarineMainWindow::BM_REWARDS) << "a tap anywhere opens the rewards tab";
    ASSERT_TRUE(Play(host, view, "tap-ui MiniGameMainPassThresholdItem/freeChest/takeButton\nwait-ui MiniGamePremiumHelpWindow\n"));
    EXPECT_EQ(SubmarineFirstRewardTutor::Instance, nullptr);
    EXPECT_TRUE(lobby->CanClose.Value()) << "the lobby is free again";
    EXPECT_TRUE(render_test::Image(chestShot).Loaded());
}

} // namespace
