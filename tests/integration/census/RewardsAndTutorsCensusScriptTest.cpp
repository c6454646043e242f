// The census of the windows of rewards, the tutorials' dialogs, the HUD's pop-ups and the flower weeks.

#include "integration/census/WindowCensus.h"
#include "integration/HudOfferIcons.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A flower edition's window from its HUD icon, the editions counted in the
// left column's order, then its frame tutorial from the window's help button.
std::string RewardsFlowerEdition(int place)
{
    return hud_offers::TapIcon("panelLeft", "OfferIconFlowers[" + std::to_string(place) + "]") + "wait 2\n";
}

const census::Area REWARDS_AND_TUTORS_AREA{
    {
        // The server's start-up queue: the daily calendar, whose reward shows
        // once it closes, the weekly marathon, whose chests left are handed
        // over once it closes, then the newspaper.
        {"rewards-start-windows", {
            {"daily_reward", "DailyRewardScreen", "", 2},
            {"marathon2", "Marathon2Window", "", 1},
            {"marathon2_chests", "YouGotItemsNewWindow", "", 1},
            {"newspaper", "NewspaperWindow", "wait 1\n", 1},
        }},
        // The gift opens after loading and pays through the you-got-items
        // window; the return reward follows it.
        {"gift-and-return", {
            {"gift", "OfferRewardWindow", "", 2},
            {"return_reward", "ReturnRewardWindow", "", 2},
        }},
        // Then the story island's energy button, as on the stock farm.
        {"online-bonus", {
            {"online_bonus", "OnlineBonusWindow", hud_offers::TapIcon("panelLeft", "OfferIconOnlineBonus"), 1},
            {"island_energy", "BuySuperEnergyWindow",
                "tap-ui buttons/btnMap\nwait 1.5\ntap-ui story_chapter_1/buttons/pin_1\nwait 6\ntap-ui buttonEnergetics\n", 1},
        }, census::Run::Ends::Away},
        // On the stock farm: the hens' food runs out, and the alert offers the
        // food's own offer; the flower event; the forest event's first visit.
        {"", {
            {"hens_food", "ResourcesAlertOfferWindow", census::WEST_IN_SIGHT + "tap-cell 17 73\nwait 1\ntap-ui AnimalsPanel/feed\n", 1},
            {"flowers", "OfferFlowersWindow", hud_offers::TapIcon("panelLeft", "OfferIconFlowers") + "wait 2\n", 0},
            {"flowers_help", "OfferFlowersHelpWindow", "tap-ui OfferFlowersWindow/Content/Panel/BtnHelp\n", 2},
            // The forest event's first visit starts its tutorial with a line of the guide's.
            {"forest_tutor", "LineTutorWindow", hud_offers::TapIcon("panelLeft", hud_offers::FOREST) + "wait 2\n", 3},
        }},
        // Out of wheat, with a ripe field one harvest short of the next level.
        {"rewards-level-up", {
            {"no_seeds", "ResourcesAlertWindow", "tap-cell 22 63\nwait 1\ntap-ui dragItems/item0\n", 1},
            {"level_up", "LevelUpScreen", "tap-cell 22 67\nwait 1\ntap-ui PlantingPanel/collect\n", 0},
            {"level_up_panel", "LevelUpScreen", "tap-ui LevelUpScreen/Content/tapToContBtn\nwait 1.5\n", 0},
        }},
        // The flower event's first week's last day done: its reward, the
        // week's prize, the guide's word on the week, then the second week,
        // which waits for a building the farm lacks.
        {"rewards-flower-week-end", {
            {"flowers_week_end", "OfferFlowersWindow", hud_offers::TapIcon("panelLeft", "OfferIconFlowers") + "wait 2\n", 0},
            // The day's coins fly to their counter as the reward window closes: the prize is shot once they are in.
            {"flowers_week_prize", "OfferFlowersWeekRewardWindow",
                "tap-ui OfferFlowersWindow/Content/Panel/BtnGet\nwait-ui YouGotItemsWindow\nwait 1\nkey Escape\nwait 2.5\n", 1},
            {"flowers_need_building", "OfferFlowersNeedEntityWindow", "wait-ui DialogueWindow\nwait 1\nkey Escape\n", 2},
        }},
        // A story plot on the farm with no story to hold yet.
        {"rewards-coming-soon", {
            {"coming_soon", "ComingSoonWindow", "pinch 640 400 500 150 1\nwait 1\ntap-cell 27 79\n", 1},
        }},
        // An energy piggy bank beside the stock one, in words of its own: its help shows the energy tutorial first.
        {"rewards-energy-piggy-bank", {
            // The count climbs to the bank's crystals and its state steps up a second after opening.
            {"energy_piggy", "OfferPiggyBankWindow", hud_offers::TapIcon("panelRight", "OfferIconPiggyBank[2]") + "wait 3\n", 1},
            {"energy_piggy_tutor", "OfferUniversalTutor",
                hud_offers::TapIcon("panelRight", "OfferIconPiggyBank[2]") + "wait 2\ntap-ui helpButton\n", 3},
        }},
        // The coins' bank without its super offer: a big card's question button tells what it holds.
        {"rewards-coins-bank", {
            {"bank_tip", "BankTipWindow", "tap-ui money1/plus\nwait-ui BankScreen\nwait 1\ntap-ui questionButton\n", 2},
        }},
        // The first story island with a quest that is done on arrival.
        {"rewards-island-quest", {
            {"island_quest_reward", "QuestRewardScreen",
                "tap-ui buttons/btnMap\nwait 1.5\ntap-ui story_chapter_1/buttons/pin_1\n", 1},
        }, census::Run::Ends::Away},
        {"rewards-flower-editions", {
            {"fw2", "OfferWindowFW2", RewardsFlowerEdition(1), 0},
            {"fw2_tutor", "FW2FrameTutor", "tap-ui helpButton\n", 2},
            {"fw3", "OfferWindowFW3", RewardsFlowerEdition(2), 0},
            {"fw3_tutor", "FW3FrameTutor", "tap-ui helpButton\n", 2},
            {"fw4", "OfferWindowFW4", RewardsFlowerEdition(3), 0},
            {"fw4_tutor", "FW4FrameTutor", "tap-ui helpButton\n", 2},
            {"fw5", "OfferWindowFW5", RewardsFlowerEdition(4), 0},
            {"fw5_tutor", "FW5FrameTutor", "tap-ui helpButton\n", 2},
            {"fw6", "OfferWindowFW6", RewardsFlowerEdition(5), 0},
            {"fw6_tutor", "FW6FrameTutor", "tap-ui helpButton\n", 2},
        }},
        // The zoo's first aviary key found and its unlock tutorial not yet
        // seen: the zoo event's window leads into the zoo, where the keeper's
        // dialogue tells of the aviary to open.
        {"rewards-zoo-unlock-tutorial", {
            {"zoo_unlock_dialog", "DialogWindowTutor",
                hud_offers::TapIcon("panelLeft", "OfferIconMeta2") +
                "wait 2\n"
                "tap-ui Items/item1/button\n"
                "wait 2\n"
                "tap-ui buttonGo\n"
                "wait-ui btnZooBook\n"
                "wait 3\n",
                1},
        }, census::Run::Ends::Away},
        // A cat of the second estate's kind on the farm, not yet fed: after
        // loading the camera goes to it and the farmer thinks aloud; the shot
        // waits past the delay of the thought's tap prompt.
        {"rewards-estate-cat", {
            {"estate_cat_thought", "BubbleWindowTutor", "wait-ui BubbleWindowTutor\nwait 1\n", 1},
        }},
        // The flower event's day asks to finish the story island: its end task
        // done, the event's own window tells of the island and the event.
        {"rewards-flower-island-end", {
            {"flower_island_end", "FW2CompleteWindow",
                "tap-ui btnMap\n"
                "wait 1.5\n"
                "tap-ui story_chapter_1/buttons/pin_1\n"
                "wait 6\n",
                1},
        }, census::Run::Ends::Away},
        // The daily calendar's "Double it" served by the game's own film ("vtro").
        {"rewards-marathon-cross-promo", {
            {"cross_promo", "CrossPromoScreen",
                "wait-ui DailyRewardScreen\nwait 1\n"
                "tap-ui DailyRewardScreen/Content/Panel/views/day2/prize\n"
                "wait-ui YouGotItemsWindow/Content/Panel/doubleBtn\nwait 1.5\n"
                "tap-ui YouGotItemsWindow/Content/Panel/doubleBtn\n",
                0},
        }},
    },
    {
        {"RateUsWindow", "nothing in the client opens it: the server's rate-us entry starts the store's own review instead"},
        {"RewardItemsWindow", "nothing in the client opens it: the daily reward shows in the you-got-items window"},
    }};

using RewardsAndTutorsCensusScriptTest = census::ScreenTest;

TEST_P(RewardsAndTutorsCensusScriptTest, TheStartUpQueuesRewardWindowsReadWhole)
{
    census::Play(REWARDS_AND_TUTORS_AREA.Runs()[0], "rewards-start-windows", GetParam());
}

TEST_P(RewardsAndTutorsCensusScriptTest, TheGiftAndTheReturnRewardReadWhole)
{
    census::Play(REWARDS_AND_TUTORS_AREA.Runs()[1], "rewards-gift-and-return", GetParam());
}

TEST_P(RewardsAndTutorsCensusScriptTest, TheOnlineBonusAndTheIslandsEnergyReadWhole)
{
    census::Play(REWARDS_AND_TUTORS_AREA.Runs()[2], "rewards-online-bonus", GetParam());
}

TEST_P(RewardsAndTutorsCensusScriptTest, TheStockFarmsAlertFlowerEventAndTutorLineReadWhole)
{
    census::Play(REWARDS_AND_TUTORS_AREA.Runs()[3], "rewards-flowers", GetParam());
}

TEST_P(RewardsAndTutorsCensusScriptTest, TheResourcesAlertAndTheLevelUpReadWhole)
{
    census::Play(REWARDS_AND_TUTORS_AREA.Runs()[4], "rewards-level-up", GetParam());
}

TEST_P(RewardsAndTutorsCensusScriptTest, TheFlowerWeeksPrizeAndItsNextWeeksBuildingReadWhole)
{
    census::Play(REWARDS_AND_TUTORS_AREA.Runs()[5], "rewards-flower-week-end", GetParam());
}

TEST_P(RewardsAndTutorsCensusScriptTest, AStoryPlotWithoutAStoryReadsWhole)
{
    census::Play(REWARDS_AND_TUTORS_AREA.Runs()[6], "rewards-coming-soon", GetParam());
}

TEST_P(RewardsAndTutorsCensusScriptTest, TheEnergyPiggyBanksTutorialReadsWhole)
{
    census::Play(REWARDS_AND_TUTORS_AREA.Runs()[7], "rewards-energy-piggy-bank", GetParam());
}

TEST_P(RewardsAndTutorsCensusScriptTest, TheBanksTipReadsWhole)
{
    census::Play(REWARDS_AND_TUTORS_AREA.Runs()[8], "rewards-coins-bank", GetParam());
}

TEST_P(RewardsAndTutorsCensusScriptTest, TheIslandQuestsRewardReadsWhole)
{
    census::Play(REWARDS_AND_TUTORS_AREA.Runs()[9], "rewards-island-quest", GetParam());
}

TEST_P(RewardsAndTutorsCensusScriptTest, EveryFlowerEditionsWindowAndTutorialReadsWhole)
{
    census::Play(REWARDS_AND_TUTORS_AREA.Runs()[10], "rewards-flower-editions", GetParam());
}

} // namespace

TEST_P(RewardsAndTutorsCensusScriptTest, TheZoosUnlockDialogueReadsWhole)
{
    census::Play(REWARDS_AND_TUTORS_AREA.Runs()[11], "rewards-zoo-unlock-tutorial", GetParam());
}

TEST_P(RewardsAndTutorsCensusScriptTest, TheEstateCatsFirstThoughtReadsWhole)
{
    census::Play(REWARDS_AND_TUTORS_AREA.Runs()[12], "rewards-estate-cat", GetParam());
}

TEST_P(RewardsAndTutorsCensusScriptTest, AFlowerIslandsEndReadsWhole)
{
    census::Play(REWARDS_AND_TUTORS_AREA.Runs()[13], "rewards-flower-island-end", GetParam());
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, RewardsAndTutorsCensusScriptTest, ::testing::ValuesIn(census::SCREENS), census::ScreenTest::ScreenName);

TEST_P(RewardsAndTutorsCensusScriptTest, TheGamesOwnPromotionFilmReadsWhole)
{
    census::Play(REWARDS_AND_TUTORS_AREA.Runs()[14], "rewards-marathon-cross-promo", GetParam());
}
