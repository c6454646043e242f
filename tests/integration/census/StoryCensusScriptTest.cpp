// The census of the windows of the story islands, their offers, the circus and the zoo.

#include "integration/census/WindowCensus.h"
#include "integration/HudOfferIcons.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The circus guide's lines after the circus takes its plot, and in its window.
constexpr int STORY_CIRCUS_FARM_LINES = 3;
constexpr int STORY_CIRCUS_WINDOW_LINES = 6;
// The zoo's keeper and the player's lines when every key is found.
constexpr int ZOO_CLOSING_LINES = 5;
// The producer's lines when the film event's second stage opens.
constexpr int STORY_FILM_STAGE_LINES = 2;

std::string StoryDialogueLines(int lines, const std::string& button = "bubble/btnContinue")
{
    std::string script = "wait-ui " + button + "\n";
    for (int line = 0; line < lines; ++line) {
        script += "wait 1\ntap-ui " + button + "\n";
    }
    return script + "wait 2\n";
}

// The circus building's plot in the "circus" scenario.
const std::string STORY_CIRCUS_TAP = "tap-cell 27 79\nwait-ui StoryOfferCircusWindow\n";

// The story island's pin on the map: its end task runs as the island shows.
const std::string STORY_END_OPEN = "tap-ui btnMap\nwait 1.5\ntap-ui story_chapter_1/buttons/pin_1\n"
                                   "wait 6\n";

const census::Area STORY_AREA{
    {
        // The circus tutorial played as a player meets it: the guide's lines on
        // the farm, then in the circus window, whose first poster it points at.
        {"circus", {
            {"circus", "StoryOfferCircusWindow",
                StoryDialogueLines(STORY_CIRCUS_FARM_LINES) + STORY_CIRCUS_TAP
                    + StoryDialogueLines(STORY_CIRCUS_WINDOW_LINES),
                0},
            {"circus_poster", "StoryOfferCircusPosterWindow", "tap-ui Posters/poster1\n", 1},
            {"circus_help", "StoryOfferCircusHelpWindow", STORY_CIRCUS_TAP + "wait 1\ntap-ui BtnHelp\n", 2},
        }},
        // The workshop's first island is done: its reward waits in the window.
        {"workshop", {
            {"workshop", "StoryOfferMeta1Window",
                "tap-ui-until panelLeft/BtnDown panelLeft/Viewport/ScrollContent/StoryOfferIconMeta1/button\n"
                "tap-ui panelLeft/Viewport/ScrollContent/StoryOfferIconMeta1/button\n"
                "wait-text gotoButton Take\n",
                0},
            // The reward flies to the HUD as the pop-up opens; the shot waits for it to land.
            {"workshop_reward", "StoryOfferWorkshopRewardWindow", "tap-ui gotoButton\nwait 2.5\n", 1},
        }},
        // The zoo offer's first key is found: its frame opens the aviary and
        // the notice's button takes the player to the zoo, where a lemur is
        // raised in the incubator and hatches into its aviary; the carousel
        // beside it waits for its parts.
        {"story-zoo", {
            {"zoo_offer", "StoryOfferMeta2Window", hud_offers::TapIcon("panelLeft", "OfferIconMeta2"), 0},
            {"zoo_offer_help", "Meta2FrameTutor", "wait 1\ntap-ui frameHelp\n", 1},
            {"zoo_offer_academy", "AcademyNotAvailableWindow", "tap-ui awardHelp\n", 1,
                "tap-ui AcademyNotAvailableWindow/Content/Panel/btnClose\n"},
            {"zoo_offer_aviary", "Meta2AviaryOpeningWindow", "tap-ui Items/item1/button\n", 0},
            {"zoo_book", "ZooBookWindow", "tap-ui buttonGo\nwait-ui btnZooBook\nwait 2\ntap-ui btnZooBook\n", 1},
            {"zoo_incubator_choice", "ZooIncubatorChoiceWindow", "tap-ui btnZooIncubator\n", 0},
            {"zoo_incubator", "ZooIncubatorWindow", "tap-ui Animal0/Timer/StartBtn\n", 0},
            // The hatched boy's reveal (shrink, picture, grow) ends before the shot.
            {"zoo_aviary", "ZooAviaryWindow",
                "tap-ui BtnStart\nwait 0.3\ntap-ui BtnStart\nwait-ui BtnOk\ntap-ui BtnOk\n"
                "wait-ui ZooAviaryWindow\nwait 1.5\n",
                1},
            {"zoo_attraction", "ZooAttractionUnavailableWindow", "wait 1\ntap-cell 10 9\n", 1},
        }, census::Run::Ends::Away},
        // The film event's first stage is done: its window opens after loading
        // with the producer's two lines, and the second stage's reward waits.
        {"story-elephant", {
            {"film", "StoryOfferMeta5Window", StoryDialogueLines(STORY_FILM_STAGE_LINES, "btnContinue"), 0},
            {"film_help", "Meta5FrameTutor", "tap-ui helpButton\n", 1},
            {"film_reward", "Meta5RewardWindow", "tap-ui tabRewards\nwait 2\ntap-ui takeRewardButton\n", 1},
        }},
        // The sport camp's first task is done: its window opens after loading
        // on the rewards, the first one to take.
        {"story-tortoise", {
            {"camp", "StoryOfferMeta4Window", "", 0},
            {"camp_reward", "StoryOfferMeta4RewardWindow", "tap-ui takeButton\n", 1},
        }},
        // The workshop has just begun and the zoo's gate stands on the farm.
        {"story-zoo-gate", {
            {"zoo_lock", "ZooLockWindow", "tap-cell 20 69\n", 1},
        }},
        // The tiger event of the stock sample, and its help.
        {"", {
            {"tiger_help", "Meta6FrameTutor",
                hud_offers::TapIcon("panelLeft", "OfferIconMeta6") + "wait-ui Panel/tabs/tabRewards\nwait 1\ntap-ui helpButton\n", 2},
        }},
        // The story island's pin on the map, then the old gate the scenario
        // stands on the island.
        {"story-locker", {
            {"locker", "LockerScreen",
                "tap-ui btnMap\nwait 1.5\ntap-ui story_chapter_1/buttons/pin_1\nwait 6\ntap-cell 6 4\n", 1},
        }, census::Run::Ends::Away},
        // Every key of the zoo offer is found and spent: after loading, its
        // window plays the end with the closing lines, then the academy's
        // notice opens, and closing it opens the academy.
        {"story-zoo-done", {
            {"zoo_academy_opening", "Meta2AcademyOpeningWindow", StoryDialogueLines(ZOO_CLOSING_LINES, "btnContinue"), 3},
        }},
        // The zoo's gate on a farm below the zoo's level, whose story island
        // gives the aviary key: the map shows the island under the notice.
        {"story-zoo-closed", {
            {"zoo_closed", "StoryNotAvailableDialogWindow", "tap-cell 18 67\n", 2},
            // The story map stands a button for the closed zoo, which shows
            // the animals waiting there.
            {"zoo_closed_aviary", "StoryAviaryWindow",
                "tap-ui btnMap\nwait 2\ntap-ui eventContainer/StoryMapEventButton[2]\n", 2},
        }},
        // The story island's first quest unlocks a bench for the farm; the
        // stone waits for the quest after the next one.
        {"story-decor", {
            {"story_decor_tutor", "StoryDecorTutorWindow",
                "tap-ui btnMap\nwait 1.5\ntap-ui story_chapter_1/buttons/pin_1\n"
                "wait 6\n",
                1},
            {"story_not_available", "StoryNotAvailableScreen",
                "wait-ui getRewards\nwait 1\ntap-ui getRewards\n"
                "wait-ui Content/btnClose\nwait 1\ntap-ui Content/btnClose\nwait 2\ntap-cell 8 8\n",
                1},
        }, census::Run::Ends::Away},
        // The story island's collect-items quest: its prize icon in the HUD.
        {"story-collect", {
            {"story_collect_items", "StoryQuestCollectItemsWindow",
                "tap-ui btnMap\nwait 1.5\ntap-ui story_chapter_1/buttons/pin_1\n"
                "wait-ui QuestsCollectIcon/button\nwait 1\ntap-ui QuestsCollectIcon/button\n",
                1, "tap-ui StoryQuestCollectItemsWindow/Content/Panel/btnClose\n"},
        }, census::Run::Ends::Away},
        // The story island's one quest is its end task: arriving ends the
        // story with its reward.
        {"story-end", {
            {"story_complete_with_items", "StoryCompleteWithItemsWindow", STORY_END_OPEN, 1},
        }},
        // The same end task without a reward: the plain window.
        {"story-end-plain", {
            {"story_complete", "StoryCompleteWindow", STORY_END_OPEN, 1},
        }},
        // An end task with a closing countdown on an island whose decor is
        // still for sale: closing the complete window offers the decor (the
        // first back press warns, the second closes), then asks to finish the
        // story; finishing it shows the island's farewell with its drop.
        {"story-end-decor", {
            {"story_complete_with_decor", "StoryCompleteWithDecorWindow",
                STORY_END_OPEN + "wait-ui StoryCompleteWithItemsWindow\nwait 1\nkey Escape\n", 2},
            {"story_need_complete", "StoryNeedCompleteWindow", "", 0},
            {"story_end_dialog", "StoryEndDialogWindow", "tap-ui Panel/buttonGreen\n", 1},
        }},
        // The story island's workbench (cell 6 4) opens its production; its
        // contract asks for two shovels the player lacks.
        {"story-production", {
            {"story_not_enough", "StoryNotEnoughWindow",
                "tap-ui btnMap\nwait 1.5\ntap-ui story_chapter_1/buttons/pin_1\nwait 6\ntap-cell 6 4\n"
                "wait-ui contracts/contract0\nwait 1\ntap-ui contracts/contract0\n",
                1},
        }, census::Run::Ends::Away},
    },
    {
        {"Meta5OpeningWindow", "no window or feature opens it: the film event announces itself through its own window"},
        {"StoryOfferWorkshopHelpWindow", "no window opens it: the workshop shows its help pages in the general carousel"},
    }};

using StoryCensusScriptTest = census::ScreenTest;

TEST_P(StoryCensusScriptTest, TheCircusWindowsReadWhole)
{
    census::Play(STORY_AREA.Runs()[0], "story-circus", GetParam());
}

TEST_P(StoryCensusScriptTest, TheWorkshopWindowsReadWhole)
{
    census::Play(STORY_AREA.Runs()[1], "story-workshop", GetParam());
}

TEST_P(StoryCensusScriptTest, TheZooOfferAndTheZoosWindowsReadWhole)
{
    census::Play(STORY_AREA.Runs()[2], "story-zoo", GetParam());
}

TEST_P(StoryCensusScriptTest, TheFilmEventsWindowsReadWhole)
{
    census::Play(STORY_AREA.Runs()[3], "story-elephant", GetParam());
}

TEST_P(StoryCensusScriptTest, TheSportCampsWindowsReadWhole)
{
    census::Play(STORY_AREA.Runs()[4], "story-tortoise", GetParam());
}

TEST_P(StoryCensusScriptTest, TheZooGatesLockReadsWhole)
{
    census::Play(STORY_AREA.Runs()[5], "story-zoo-gate", GetParam());
}

TEST_P(StoryCensusScriptTest, TheTigerEventsHelpReadsWhole)
{
    census::Play(STORY_AREA.Runs()[6], "story-tiger", GetParam());
}

TEST_P(StoryCensusScriptTest, TheStoryIslandsLockerReadsWhole)
{
    census::Play(STORY_AREA.Runs()[7], "story-locker", GetParam());
}

TEST_P(StoryCensusScriptTest, TheZooOffersEndReadsWhole)
{
    census::Play(STORY_AREA.Runs()[8], "story-zoo-done", GetParam());
}

TEST_P(StoryCensusScriptTest, TheClosedZoosNoticeReadsWhole)
{
    census::Play(STORY_AREA.Runs()[9], "story-zoo-closed", GetParam());
}

TEST_P(StoryCensusScriptTest, TheStoryDecorTutorAndTheWaitingStoneReadWhole)
{
    census::Play(STORY_AREA.Runs()[10], "story-decor", GetParam());
}

TEST_P(StoryCensusScriptTest, TheCollectItemsQuestsWindowReadsWhole)
{
    census::Play(STORY_AREA.Runs()[11], "story-collect", GetParam());
}

TEST_P(StoryCensusScriptTest, TheStoryCompleteWindowReadsWhole)
{
    census::Play(STORY_AREA.Runs()[12], "story-end", GetParam());
}

TEST_P(StoryCensusScriptTest, ThePlainStoryCompleteWindowReadsWhole)
{
    census::Play(STORY_AREA.Runs()[13], "story-end-plain", GetParam());
}

TEST_P(StoryCensusScriptTest, TheStoryDecorSaleAndFarewellReadWhole)
{
    census::Play(STORY_AREA.Runs()[14], "story-end-decor", GetParam());
}

TEST_P(StoryCensusScriptTest, TheStoryProductionsMissingItemsReadWhole)
{
    census::Play(STORY_AREA.Runs()[15], "story-production", GetParam());
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, StoryCensusScriptTest, ::testing::ValuesIn(census::SCREENS), census::ScreenTest::ScreenName);

} // namespace
