// The census of the windows of the mini-games (forest, submarine) and the farmer pass.
// The submarine's first dive is played on fuel of the player's own, its
// second dive, its room's end and a room entered anew on scenarios of their own; the forest's
// lobby on the stock sample, its first pass prize, a key contract beyond the
// player's goods and a chest on its board on scenarios; the farmer pass's new
// season, its tutorial, a season left unfinished and its premium prizes on
// scenarios.

#include "integration/census/WindowCensus.h"
#include "integration/HudOfferIcons.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string MiniGamesTapSubmarine() { return hud_offers::TapIcon("panelLeft", hud_offers::SUBMARINE); }

std::string MiniGamesTapForest() { return hud_offers::TapIcon("panelLeft", hud_offers::FOREST); }

std::string MiniGamesForestGreetingAway()
{
    return MiniGamesTapForest() + "wait-ui ForestMainWindow\nwait 3\ntap 300 300\n";
}

const census::Area MINI_GAMES_AREA{
    {
        // The first dive, its tutorials taken as they come (each line read with
        // its hand over the window it points into), then the lobby's windows.
        {"minigames-submarine-fuel", {
            {"sub_dive_tutor", "LineTutorWindow",
                MiniGamesTapSubmarine() + "wait-ui SubmarineMainWindow\n"
                "wait-text LineTutorWindow Your submarine is ready! Press Dive to launch it.\n",
                0},
            {"sub_lobby_first", "SubmarineMainWindow", "tap 1000 100\nwait 1\n", 0},
            // Its "tap to continue" fades in a few seconds after the picture.
            {"sub_anim_tutor", "SubmarineGameAnimTutorWindow", "tap-ui startButton\nwait 5\n", 1},
            {"sub_game", "SubmarineGameWindow", "", 0},
            {"sub_exit", "SubmarineExitGameWindow", "wait 1\ntap-ui _btnClose\n", 0},
            {"sub_battery_tutor", "LineTutorWindow",
                "tap-ui cancelBtn\nwait 1\ndrag 1000 360 850 420 0.5\n"
                "wait-text LineTutorWindow This is your battery. Each tap spends one charge and pushes the submarine up.\n",
                0},
            {"sub_score_tutor", "LineTutorWindow",
                "tap 300 300\nwait-ui SubmarineEndGameWindow\n"
                "wait-text LineTutorWindow These are the coins you brought back. They count toward your rewards.\n",
                0},
            {"sub_end", "SubmarineEndGameWindow", "tap 300 300\nwait 1\n", 0},
            {"sub_lobby", "SubmarineMainWindow", "tap-ui okBtn\nwait 3\n", 0},
            {"sub_help", "SubmarineGameHelpWindow", "tap-ui SubmarineMainWindow/Content/Panel/helpBtn\n", 1},
            {"sub_cap", "MiniGameCapDetailedWindow", "tap-ui bookmark3\nwait 2\ntap-ui capButton\n", 1},
            {"sub_rating", "SubmarineGameRatingWindow",
                "tap-ui bookmark4\nwait 2\ntap-ui MiniGameMainPassThresholdItem/freeChest/takeButton\nwait 4\n"
                "tap-ui bookmark3\nwait 2\ntap-ui worldTopButton\n",
                1},
            {"sub_upgrade", "SubmarineUpgradeWindow", "wait 1\ntap-ui bookmark1\nwait 1\ntap-ui upgradeButton\n", 2},
        }},
        // The room's counting is over: the icon runs the end's windows in turn.
        {"minigames-submarine-end", {
            {"sub_room_reward", "MiniGameRoomRewardWindow", MiniGamesTapSubmarine(), 0},
            {"sub_pass_premium", "MiniGamePassMainPremiumWindow",
                "tap-ui container/okButton\nwait-text MiniGamePassMainPremiumWindow/Content/Panel/buyButton $3.99\nwait 3\n", 0},
            {"sub_global_rating_reward", "MiniGameRewardGlobalRatingWindow",
                "tap-ui MiniGamePassMainPremiumWindow/Content/Panel/closeButton\nwait 3\n", 0},
            // The rating's prize flies to the counter over it first: it is read once landed.
            {"sub_end_event", "MiniGameEndEventWindow",
                "tap-ui MiniGameRewardGlobalRatingWindow/Content/Panel/okButton\nwait-ui MiniGameEndEventWindow\nwait 3\n", 0},
        }},
        // Fuel for a second dive: its line and its hand on the dive button.
        {"minigames-submarine-second-dive", {
            {"sub_second_dive_tutor", "LineTutorWindow",
                MiniGamesTapSubmarine() + "wait-ui SubmarineMainWindow\n"
                "wait-text LineTutorWindow You have fuel for another dive. Press Dive!\n",
                0},
        }},
        {"minigames-submarine-new-room", {
            {"sub_skip_tutor", "MiniGameSkipTutorWindow",
                MiniGamesTapSubmarine() + "wait-ui EventEnterWindow\nwait 1\ntap-ui btnConfirm\n", 2},
        }},
        {"", {
            {"forest_anim_tutor", "ForestGameAnimTutorWindow", MiniGamesForestGreetingAway(), 0},
            {"forest_lobby", "ForestMainWindow", "tap-ui ForestGameAnimTutorWindow/Content/Panel/closeButton\nwait 2\n", 0},
            {"forest_help", "ForestGameHelpWindow", "tap-ui ForestMainWindow/Content/Panel/helpBtn\n", 1},
            {"forest_cap", "MiniGameCapDetailedWindow", "tap-ui bookmark3\nwait 2\ntap-ui capButton\n", 1},
            {"forest_rating", "ForestGameRatingWindow", "tap-ui worldTopButton\n", 2},
        }},
        // The first pass prize is due: the progress chest leads to it.
        {"minigames-forest-reward-due", {
            {"forest_premium_help", "MiniGamePremiumHelpWindow",
                MiniGamesForestGreetingAway() + "wait-ui ForestGameAnimTutorWindow\nwait 1\n"
                "tap-ui ForestGameAnimTutorWindow/Content/Panel/closeButton\nwait 2\n"
                "tap-ui chestButton\nwait 3\ntap-ui MiniGameMainPassThresholdItem/freeChest/takeButton\nwait 3\n",
                1},
            {"forest_not_enough", "MiniGameNotEnoughWindow",
                "tap-ui bookmark2\nwait-ui LineTutorWindow\nwait 1\ntap 1000 100\nwait 1\ntap-ui slot0/btnStart\n", 2},
        }},
        // A chest on the cleared way of the forest's board, in the fourth row of
        // the thirteenth column: the 64th cell, counted column by column, five a column.
        {"minigames-forest-chest", {
            {"forest_chest", "ForestChestUnlockWindow",
                MiniGamesForestGreetingAway() + "wait-ui ForestGameAnimTutorWindow\nwait 1\n"
                "tap-ui ForestGameAnimTutorWindow/Content/Panel/closeButton\nwait 2\ntap-ui cellsLayer/ForestFieldCellView[64]\n"
                // The tap's floating hint rises over the window and fades.
                "wait 3\n",
                2},
        }},
        {"minigames-farmer-pass-season", {
            {"fp_enter", "FarmerPassEnterWindow", "wait-ui farmerPassButton\ntap-ui farmerPassButton\n", 0},
            {"fp_new_track", "FarmerPassWindow",
                "tap-ui FarmerPassEnterWindow/Content/Panel/BtnOk\nwait 3\ntap-ui farmerPassButton\n"
                "wait-ui FarmerPassWindow/Content/BtnOk\nwait 3\n",
                0},
        }},
        // The pass's tutorial: the entry's steps, the board, the car, then the pass button.
        {"minigames-farmer-pass-tutorial", {
            {"fp_board_tutor", "FarmerPassBoardTutor",
                "wait-ui FarmerPassEnterWindow/Content/Panel/BtnOk\nwait 2\n"
                "tap-ui FarmerPassEnterWindow/Content/Panel/BtnOk\nwait 2\ntap-ui FarmerPassEnterWindow/Content/Panel/BtnOk\n",
                0},
            // The board (cells 16..17 x 70..71) is tapped where the player sees it.
            {"fp_board_tutor2", "FarmerPassBoardTutor2",
                "tap-cell 16 70\nwait-ui OrdersBoardWindow\nwait 2\ntap-ui card0/selectButton\nwait 2\n"
                "tap-ui sendOrderButton\nwait-ui FarmerPassBoardTutor1\nwait 1\ntap-ui boardCarClicker\n",
                0},
            {"fp_window_tutor", "FarmerPassWindowTutor", "wait 2\ntap-ui FarmerPassBoardTutor2/Content/farmerPassButton\n", 0},
        }},
        // A season left unfinished: its card in the entry window offers to continue it.
        {"minigames-farmer-pass-continue", {
            {"fp_continue", "FarmerPassContinueWindow",
                "wait-ui farmerPassButton\ntap-ui farmerPassButton\nwait-ui FarmerPassEnterWindow\nwait 2\n"
                "tap-ui FarmerPassSeasonView/Btn\n",
                1},
        }},
        {"minigames-farmer-pass-premium", {
            {"fp_track", "FarmerPassWindow",
                "wait-ui farmerPassButton\ntap-ui farmerPassButton\nwait-ui FarmerPassWindow/Content/BtnOk\nwait 3\n", 0},
            {"fp_help", "FarmerPassTutorWindow", "tap-ui BtnHelp\n", 1},
            {"fp_premium_thresholds", "FarmerPassPremiumThresholdsWindow",
                "tap-ui FarmerPassWindow/Content/BtnOk\nwait-ui YouGotItemsWindow\nwait 2\ntap-ui getRwdBtn\nwait 3\n"
                "tap-ui farmerPassButton\n",
                0},
            {"fp_premium", "FarmerPassPremiumWindow",
                "tap-ui FarmerPassPremiumThresholdsWindow/Content/Panel/BtnOk\n"
                "wait-text FarmerPassPremiumWindow/Content/Panel/BtnOk $2.99\n",
                1},
        }},
    },
    {
        {"FarmerPassBoardTutor1",
            "opens in the farmer pass tutorial (the run above taps through it) as a bare button over the "
            "tutorial car: it has no text, no character and no picture, so the check finds nothing drawn"},
        {"MiniGameRatingWindow",
            "the shared base of the forest's and the submarine's rating windows, which open under their own "
            "classes; nothing opens the base by itself"},
    }};

using MiniGamesCensusScriptTest = census::ScreenTest;

TEST_P(MiniGamesCensusScriptTest, TheSubmarinesFirstDiveAndLobbyReadWhole)
{
    census::Play(MINI_GAMES_AREA.Runs()[0], "minigames-submarine", GetParam());
}

TEST_P(MiniGamesCensusScriptTest, TheSubmarineRoomsEndReadsWhole)
{
    census::Play(MINI_GAMES_AREA.Runs()[1], "minigames-submarine-end", GetParam());
}

TEST_P(MiniGamesCensusScriptTest, TheSecondDivesLineReadsWhole)
{
    census::Play(MINI_GAMES_AREA.Runs()[2], "minigames-submarine-second-dive", GetParam());
}

TEST_P(MiniGamesCensusScriptTest, ANewSubmarineRoomOffersToSkipTheTutorial)
{
    census::Play(MINI_GAMES_AREA.Runs()[3], "minigames-submarine-new-room", GetParam());
}

TEST_P(MiniGamesCensusScriptTest, TheForestLobbyReadsWhole)
{
    census::Play(MINI_GAMES_AREA.Runs()[4], "minigames-forest", GetParam());
}

TEST_P(MiniGamesCensusScriptTest, TheForestsFirstPrizeAndAShortContractReadWhole)
{
    census::Play(MINI_GAMES_AREA.Runs()[5], "minigames-forest-reward-due", GetParam());
}

TEST_P(MiniGamesCensusScriptTest, AChestOnTheForestsWayReadsWhole)
{
    census::Play(MINI_GAMES_AREA.Runs()[6], "minigames-forest-chest", GetParam());
}

TEST_P(MiniGamesCensusScriptTest, ANewFarmerPassSeasonReadsWhole)
{
    census::Play(MINI_GAMES_AREA.Runs()[7], "minigames-farmer-pass-season", GetParam());
}

TEST_P(MiniGamesCensusScriptTest, TheFarmerPassTutorialReadsWhole)
{
    census::Play(MINI_GAMES_AREA.Runs()[8], "minigames-farmer-pass-tutorial", GetParam());
}

TEST_P(MiniGamesCensusScriptTest, AnUnfinishedFarmerPassSeasonOffersToContinue)
{
    census::Play(MINI_GAMES_AREA.Runs()[9], "minigames-farmer-pass-continue", GetParam());
}

TEST_P(MiniGamesCensusScriptTest, TheFarmerPassTrackAndItsPremiumReadWhole)
{
    census::Play(MINI_GAMES_AREA.Runs()[10], "minigames-farmer-pass-premium", GetParam());
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, MiniGamesCensusScriptTest, ::testing::ValuesIn(census::SCREENS), census::ScreenTest::ScreenName);

} // namespace
