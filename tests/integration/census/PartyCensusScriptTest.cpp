// The census of the windows of the party island. The stock sample's party is
// running: its HUD icon takes the player to the island, where a tap on each
// building opens its window. The submarine, the beauty salon, the forest, the
// invitation and the party's end are each played on a scenario of their own,
// and so are the tutorials of the kitchen, the bar, and the submarine's
// launch and upgrade, each line read with its hand over the window it points
// into.

#include "integration/census/WindowCensus.h"
#include "integration/HudOfferIcons.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// From the home farm to the party island, zoomed out so that every building is in sight.
std::string PartyToIsland()
{
    return hud_offers::TapIcon("panelLeft", "OfferIconParty") + "wait 5\npinch 640 360 500 250 0.5\nwait 1\n";
}

// To the island, where the host's two lines on the first guest open a workshop.
std::string PartyHostOpens(const std::string& waitForWorkshop)
{
    const std::string next = "bubble/btnContinue";
    return hud_offers::TapIcon("panelLeft", "OfferIconParty") + "wait 2\nwait-ui " + next + "\nwait 1\ntap-ui " + next
        + "\nwait 2\nwait-ui " + next + "\nwait 1\ntap-ui " + next + "\nwait 2\n" + waitForWorkshop;
}

const std::string PARTY_KITCHEN = "PartyKitchenWindow/Content/Panel/";
const std::string PARTY_LOBBY = "PartySubmarineWindow/Content/Panel/";

const census::Area PARTY_AREA{
    {
        // The island's buildings, each closed back to the island; the kitchen stays
        // open under the windows its buttons open.
        {"", {
            {"party_kitchen", "PartyKitchenWindow", PartyToIsland() + "tap-cell 4 4\n", 0},
            {"party_personal", "PartyBuyPremiumPersonalWindow",
                "tap-ui " + PARTY_KITCHEN + "premiumPanel/premiumBtn\n"
                "wait-text PartyBuyPremiumPersonalWindow/Content/Panel/btn $1.99\n"
                // The sale badge's text fades in after the buy button's.
                "wait 2\n",
                1},
            {"party_storage", "PartyStorageWindow", "tap-ui " + PARTY_KITCHEN + "storageBtn\n", 0},
            {"party_storage_upgrade", "PartyStorageUpgradeWindow",
                "tap-ui PartyStorageWindow/Content/Panel/rightPanel/upgradeBtn\n", 3},
            {"party_drink", "PartyDrinkWindow", "tap-cell 9 4\n", 1},
            // The bar's window left the island zoomed in on it: the spa beside it is dragged into sight.
            {"party_spa", "PartySPAWindow", "drag-cells 6 4 5 5 0.5\nwait 1\ntap-cell 13 5\n", 1},
            {"party_dress_nobody", "PartyDressWindow", "tap-cell 8 9\n", 1},
            {"party_pass", "PartyPremiumPassWindow", "tap-cell 3 11\n", 0},
            {"party_buy_pass", "PartyBuyPremiumPassWindow",
                "tap-ui PartyPremiumPassWindow/Content/Panel/buyPremiumBtn\n"
                "wait-text PartyBuyPremiumPassWindow/Content/Panel/btn $3.99\n",
                2},
        }, census::Run::Ends::Away},
        // The lobby's fuel view, then its store, which it sells; then a dive
        // shows the run's animated tutorial, and leaving the run ends it.
        {"party-submarine", {
            {"party_submarine", "PartySubmarineWindow",
                hud_offers::TapIcon("panelLeft", "OfferIconParty") + "wait 5\nwait-ui rightBottomButtons/submarineBtn\n"
                    "tap-ui rightBottomButtons/submarineBtn\nwait-ui " + PARTY_LOBBY + "mainView/startButton\n",
                0},
            {"party_submarine_fuel", "PartySubmarineWindow", "tap-ui " + PARTY_LOBBY + "leftBtn\nwait 1\n", 0},
            {"party_submarine_store", "PartySubmarineWindow",
                "tap-ui " + PARTY_LOBBY + "rightBtn\nwait 1\ntap-ui " + PARTY_LOBBY + "rightBtn\n"
                "wait-ui " + PARTY_LOBBY + "storeView/buttonContainer/buttonSold\n",
                0},
            {"party_submarine_store_remove", "PartySubmarineStorageRemoveWindow",
                "tap-ui " + PARTY_LOBBY + "storeView/buttonContainer/buttonSold\n", 0},
            {"party_submarine_anim_tutor", "PartySubmarineGameAnimTutorWindow",
                "tap-ui PartySubmarineStorageRemoveWindow/Content/Panel/applyButton\nwait 2\n"
                    "tap-ui " + PARTY_LOBBY + "mainView/startButton\nwait 2\n"
                    // Its picture fades in, and a while later the line that a tap goes on.
                    "wait-ui PartySubmarineGameAnimTutorWindow\nwait 4\n",
                1},
            {"party_submarine_game", "PartySubmarineGameWindow", "wait 1\n", 0},
            // A short launch first, so that the leave and end windows have a catch to list.
            {"party_submarine_exit", "PartySubmarineExitGameWindow",
                "drag 1000 360 850 420 0.5\nwait 1.5\ntap 500 400\nwait 0.3\ntap 500 400\nwait 2.2\nwait-ui _btnClose\ntap-ui _btnClose\n", 0},
            {"party_submarine_end", "PartySubmarineEndGameWindow",
                "tap-ui PartySubmarineExitGameWindow/Content/Panel/exitBtn\n", 0},
        }},
        // A guest waits for an outfit the player lacks the coupons for, and one
        // salon move is left, which the first swipe spends.
        {"party-salon", {
            {"party_dress_outfit", "PartyDressWindow", PartyToIsland() + "tap-cell 8 9\n", 0},
            {"party_salon_play", "BeautySaloonPlayWindow", "tap-ui PartyDressWindow/Content/Panel/applyButton\n", 2},
            {"party_salon_buy_steps", "BeautySaloonBuyStepsWindow",
                "tap-ui rightBottomButtons/beautySaloonBtn\nwait-ui BeautySaloonAnimTutorWindow\nwait 1\n"
                "tap-ui BeautySaloonAnimTutorWindow/Content/Panel/playButton\nwait 2\ndrag 560 400 760 400 0.3\n"
                "wait-text BeautySaloonBuyStepsWindow/Content/Panel/buyStepItems/real/stepsCountText +15\n",
                1},
            {"party_salon_end", "BeautySaloonEndWindow", "", 0},
        }},
        // The troll stands in the board's middle row, in the last cleared column
        // (the tenth): its cell is the 48th, counted column by column, five a column.
        {"party-forest", {
            {"party_forest", "PartyForestWindow",
                hud_offers::TapIcon("panelLeft", "OfferIconParty") + "wait 5\nwait-ui forestBtn\ntap-ui forestBtn\nwait 3\n", 0},
            {"party_forest_not_enough", "PartyMiniGameNotEnoughWindow",
                "tap-ui cellsLayer/ForestFieldCellView[48]\nwait-ui trollInfoClip/btn\nwait 1\ntap-ui trollInfoClip/btn\n", 2},
        }, census::Run::Ends::Away},
        // Before the party starts its invitation opens by itself; once its main
        // time is over the icon counts down its extra time; at its end the icon
        // runs the end chain, whose windows open one after another.
        {"party-invite", {
            {"party_invite", "PartyInviteWindow", "", 1},
        }},
        {"party-end-time", {
            {"party_end_timer", "PartyEndTimerWindow", hud_offers::TapIcon("panelLeft", "OfferIconParty"), 1},
        }},
        {"party-ended", {
            {"party_room_reward", "PartyRoomRewardWindow", hud_offers::TapIcon("panelLeft", "OfferIconParty"), 1},
            // The room prize flies to its counter over the next window first.
            {"party_global_rating_reward", "PartyGlobalRatingRewardWindow", "wait 2\n", 4},
        }},
        // The room prize holds a box and a building: the entity's block shows under the first cup.
        {"party-room-reward-box", {
            {"party_room_reward_box", "PartyRoomRewardWindow", hud_offers::TapIcon("panelLeft", "OfferIconParty"), 1},
            {"party_room_box_global_rating", "PartyGlobalRatingRewardWindow", "wait 2\n", 4},
        }},
        // The host's two lines open the kitchen on the first guest's bowl, held by
        // its tutorial: cook it, then take it.
        {"party-kitchen-tutorial", {
            {"party_kitchen_cook_tutor", "LineTutorWindow", PartyHostOpens("wait-ui locker/cookBtn\n"), 0},
            {"party_kitchen_take_tutor", "LineTutorWindow", "tap-ui locker/cookBtn\nwait-ui locker/takeDishBtn/TutorHand\n", 0},
        }},
        // The second guest's punch: the host opens the bar with her own line.
        {"party-bar-cook-tutorial", {
            {"party_bar_cook_tutor", "LineTutorWindow",
                hud_offers::TapIcon("panelLeft", "OfferIconParty")
                    + "wait-ui PartyDrinkWindow\nwait-text TopRight/Text Now mix a drink for our guest.\n",
                0},
            {"party_bar_take_tutor", "LineTutorWindow", "tap-ui locker/cookBtn\nwait-ui locker/takeDishBtn/TutorHand\n", 0},
        }},
        // Enough parts for an element, its upgrade stage not seen: the lobby's line
        // points at the upgrade, whose panel points at its own button.
        {"party-submarine-upgrade-tutorial", {
            {"party_submarine_upgrade_tutor", "LineTutorWindow",
                hud_offers::TapIcon("panelLeft", "OfferIconParty")
                    + "wait 5\nwait-ui rightBottomButtons/submarineBtn\ntap-ui rightBottomButtons/submarineBtn\n",
                0},
            {"party_submarine_upgrade_panel_tutor", "PartySubmarineWindow", "tap-ui openUpgradeButton\nwait 1\n", 0},
        }},
        // A guest wishes for tunas, a catch of the submarine, before the player has
        // ever launched it: the wish's search opens the lobby on its launch line.
        {"party-submarine-tuna-wish", {
            {"party_submarine_launch_tutor", "LineTutorWindow",
                hud_offers::TapIcon("panelLeft", "OfferIconParty")
                    + "wait 5\nwait-ui PartyGuestBubbleSmall/button\nwait 1\ntap-ui PartyGuestBubbleSmall/button\n"
                      "wait-ui PartyGuestBubbleBig/search\nwait 1\ntap-ui PartyGuestBubbleBig/search\nwait-ui startButton\n",
                0},
        }},
    },
    {
        {"PartyConfirmWindow", "nothing in the client opens it: no feature of the party calls it"},
        {"PartyEndWindow", "nothing in the client opens it: no feature of the party calls it"},
        {"PartyGuestHelpWindow", "nothing in the client opens it: no feature of the party calls it"},
        {"PartyGuestHouseTutorWindow", "nothing in the client opens it: no feature of the party calls it"},
    }};

using PartyCensusScriptTest = census::ScreenTest;

TEST_P(PartyCensusScriptTest, TheIslandsBuildingsWindowsReadWhole)
{
    census::Play(PARTY_AREA.Runs()[0], "party-island", GetParam());
}

TEST_P(PartyCensusScriptTest, TheSubmarinesWindowsReadWhole)
{
    census::Play(PARTY_AREA.Runs()[1], "party-submarine", GetParam());
}

TEST_P(PartyCensusScriptTest, TheDressingRoomsAndTheSalonsWindowsReadWhole)
{
    census::Play(PARTY_AREA.Runs()[2], "party-salon", GetParam());
}

TEST_P(PartyCensusScriptTest, TheForestAndItsMissingItemsReadWhole)
{
    census::Play(PARTY_AREA.Runs()[3], "party-forest", GetParam());
}

TEST_P(PartyCensusScriptTest, TheInvitationReadsWhole)
{
    census::Play(PARTY_AREA.Runs()[4], "party-invite", GetParam());
}

TEST_P(PartyCensusScriptTest, TheEndTimerReadsWhole)
{
    census::Play(PARTY_AREA.Runs()[5], "party-end-time", GetParam());
}

TEST_P(PartyCensusScriptTest, TheEndChainsWindowsReadWhole)
{
    census::Play(PARTY_AREA.Runs()[6], "party-ended", GetParam());
}

TEST_P(PartyCensusScriptTest, TheRoomPrizeWithABoxedBuildingReadsWhole)
{
    census::Play(PARTY_AREA.Runs()[7], "party-room-reward-box", GetParam());
}

TEST_P(PartyCensusScriptTest, TheKitchensTutorialReadsWhole)
{
    census::Play(PARTY_AREA.Runs()[8], "party-kitchen-tutorial", GetParam());
}

TEST_P(PartyCensusScriptTest, TheBarsTutorialReadsWhole)
{
    census::Play(PARTY_AREA.Runs()[9], "party-bar-tutorial", GetParam());
}

TEST_P(PartyCensusScriptTest, TheSubmarinesUpgradeLinesReadWhole)
{
    census::Play(PARTY_AREA.Runs()[10], "party-submarine-upgrade", GetParam());
}

TEST_P(PartyCensusScriptTest, TheSubmarinesLaunchLineReadsWhole)
{
    census::Play(PARTY_AREA.Runs()[11], "party-submarine-launch", GetParam());
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, PartyCensusScriptTest, ::testing::ValuesIn(census::SCREENS), census::ScreenTest::ScreenName);

} // namespace
