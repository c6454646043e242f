// The census of the windows of start-up, the account and the device, chat,
// the community, ratings, racing, settings, achievements, videos and the estate.

#include "integration/census/WindowCensus.h"

#include "integration/HudOfferIcons.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The settings window, from the HUD's button.
const std::string ACCOUNT_SETTINGS = "tap-ui buttons/btnSettings\nwait-text Panel/headerText Settings\n";
// From the farm through its gate to the second estate, loaded and settled.
const std::string ACCOUNT_TO_ESTATE = "tap-cell 18 66\nwait 1\nwait-loaded\nwait 4\n";
const std::string ESTATE_QUESTS_AFTER = "key Escape\nwait-ui EstateQuestsScreen\nwait 1\nkey Escape\n";

const census::Area ACCOUNT_AND_SOCIAL_AREA{
    {
        // The stock farm: the back key, the settings' windows, the community
        // house, the chat's and the race's windows, the achievements' building.
        {"", {
            {"exit", "ExitWindow", "key Escape\n", 1},
            {"settings_language", "SettingsLanguageWindow",
                ACCOUNT_SETTINGS + "tap-ui topButtonsContainer/langBtn\nwait-text buttonsContent/en English\n", 2},
            {"settings_notify", "SettingsNotifyWindow", ACCOUNT_SETTINGS + "tap-ui notifyContainer/notifyBtn\n", 2},
            {"delete_uid", "DeleteUidConfirmScreen", ACCOUNT_SETTINGS + "tap-ui removeProfileBtn\n", 2},
            {"community", "CommunityWindow", "tap-object Community\nwait 2\n", 1},
            {"race_log", "RacingJournalLogWindow",
                "tap-ui buttons/chatButton\nwait 2\ntap-ui tab2\nwait 1\ntap-ui btn_removed\n", 2},
            // An item chosen, so the count's buttons show.
            {"chat_request", "ChatRequestItemWindow",
                "tap-ui buttons/chatButton\nwait 2\ntap-ui tab3\nwait 1\ntap-ui btnFreeRequest\nwait 1\n"
                "tap-ui ChatRequestItemWindowItem/button\n",
                2},
            {"racing_info", "RacingInfoScreen",
                "tap-ui buttons/btnRacing\nwait 2\ntap-ui slot_3\nwait 1\ntap-ui flowerHelpButton\n", 2},
            {"internal_rating", "InternalRatingWindow",
                "tap-ui buttons/btnRacing\nwait 2\ntap-ui bookmark_1\nwait 1\ntap-ui btnShowInfoPanel\nwait 1\n"
                "tap-ui btn_details\n"
                "wait-text uname Robin\n",
                2},
            {"achievements", "AchievementsScreen", "drag-cells 21 62 17 66 0.5\nwait 1\ntap-cell 25 61\n", 1},
        }},
        // A first start: the character's choice, then the name.
        {"account-first-start", {
            {"character_choose", "CharacterChooseWindow", "", 0},
            {"choose_name", "ChooseNameWindow", "tap-ui malPos\nwait 1\ntap-ui doneBtn\nwait-ui chooseBtn\n", 0},
        }},
        // A player with a character: the settings' character button opens its shop.
        {"account-character", {
            {"customize_character", "CustomizeCharacterWindow", ACCOUNT_SETTINGS + "tap-ui characterBtn\n", 2},
        }},
        // Start-up with windows waiting: the server's update notice, the
        // rating's prize box and, with no coin offer running, the coins' bank.
        {"account-start-windows", {
            {"update_available", "UpdateAvailableWindow", "", 1},
            {"rating_result", "RatingResultWindow", "wait-text winners1/userPlace Place 2\n", 2},
            {"bank", "BankScreen", "tap-ui money1/plus\n", 1},
        }},
        // The circus's tutorial starts its talk after loading.
        {"circus", {
            {"dialogue", "DialogueWindow", "", 0},
        }},
        // The second estate, through the farm's gate.
        {"account-estate", {
            {"treasury", "EstateTreasuryWindow", ACCOUNT_TO_ESTATE + "tap-ui btnEstatePass\n", 1},
            {"treasury_help", "EstateTreasuryHelpWindow", "tap-ui btnEstatePass\nwait 2\ntap-ui _helpButton\n", 2},
            {"puzzle_book", "PuzzleBookWindow", "tap-ui btnEstateBook\n", 1},
            {"puzzle_book_help", "PuzzleBookHelpWindow", "tap-ui btnEstateBook\nwait 2\ntap-ui _helpButton\n", 2},
            {"rooms", "EstateRoomSelector", "tap-ui btnEstateLocations\n", 1},
            // The quests icon's carousel; its card's button swaps it for the kitchen's skin strip.
            {"estate_quests", "EstateQuestsScreen", "tap-ui QuestsIcon/button\nwait 2\n", 0},
            // The second press puts back the kitchen's skin it was trying on.
            {"estate_skins", "EstateSkinSelector", "tap-ui EstateQuestsScreenItem/Panel/Button\nwait 2\n", 2},
        }, census::Run::Ends::Away},
        // The story map's festival island, whose first visit asks to enter, and
        // the chapter island's energy bar with no super energy offer running.
        {"account-story", {
            {"event_enter", "EventEnterWindow", "tap-ui btnMap\nwait 1.5\ntap-ui eventContainer/StoryMapEventButton\n", 2},
            {"island_energy", "BuyEnergyDynamiteWindow",
                "tap-ui btnMap\nwait 1.5\ntap-ui story_chapter_1/buttons/pin_1\nwait 6\ntap-ui EnergyDisplay/buttonEnergetics\n", 1},
        }, census::Run::Ends::Away},
        // The stock farm's training base: a goat bought and put to training,
        // whose Cancel asks first.
        {"", {
            {"training_abort", "InfoScreen",
                "pinch 640 360 600 100 1\nwait 1\ntap-object AnimalUpgrader\nwait 10\ntap-ui goat/button\nwait 1\n"
                "tap-ui buyButtonPrice\nwait 0.3\ntap-ui buyButtonPrice\nwait 2\ntap-ui trainButton\nwait 3\n"
                "tap-ui buttonCancelUpgrade\n",
                2},
        }},
        // The party island with cargo left in the party storage: the
        // submarine's start asks to sell it first.
        {"account-party-storage", {
            {"party_storage_full", "ChooseFarmInfoScreen",
                hud_offers::TapIcon("panelLeft", "OfferIconParty")
                    + "wait 2\nwait-loaded\nwait 3\nwait-ui rightBottomButtons/submarineBtn\ntap-ui rightBottomButtons/submarineBtn\n"
                      "wait-ui PartySubmarineWindow/Content/Panel/mainView/startButton\nwait 1\n"
                      "tap-ui PartySubmarineWindow/Content/Panel/mainView/startButton\n",
                2},
        }, census::Run::Ends::Away},
        // The workshop event's window, from its icon; its help button pages
        // through the event's help.
        {"workshop", {
            {"workshop_help", "CarouselHelpWindow",
                hud_offers::TapIcon("panelLeft", "StoryOfferIconMeta1") + "wait 4\ntap-ui helpButton\n", 0},
        }},
        // A race that has ended with the community's prize still to take: the
        // race button shows the result first, the prize taken, then the race's window.
        {"account-race-result", {
            {"race_result", "RacingResultRewardWindow", "tap-ui buttons/btnRacing\n", 0},
            {"race_prize", "YouGotItemsWindow", "key Escape\nwait-ui YouGotItemsWindow\nwait 1\n", 2},
        }},
        // The postman's first slot pays a puzzle piece too: its drop shows the
        // puzzle the piece belongs to.
        {"account-postman-puzzle", {
            {"puzzle_collect", "PuzzleCollectWindow",
                "wait-object pers_postman_estate\n"
                "tap-object pers_postman_estate\n"
                "wait-ui EstatePostmanOrderPanel/_estatePostmanPanelWithOrders/0/_orderSellButton\n"
                "tap-ui EstatePostmanOrderPanel/_estatePostmanPanelWithOrders/0/_orderSellButton\n"
                "wait-ui PuzzleCollectWindow/Content/Panel/_okBtn\n",
                1, "tap-ui PuzzleCollectWindow/Content/Panel/_okBtn\n"},
        }},
        // The stock farm zoomed out to the restorer's car at the farm's far
        // corner: his exchange, and its help over it.
        {"", {
            {"restorer", "EstateRestorerWindow",
                "pinch 640 360 600 100 1\nwait 1\npinch 640 360 600 100 1\nwait 1\n" + census::WEST_IN_SIGHT + "tap-cell 12 83\n", 0},
            {"restorer_help", "RestorerHelpWindow", "tap-ui helpBtn\n", 2},
        }},
        // The second estate with a quest that, once the kitchen's is done, opens
        // the dining room with its window.
        {"account-estate-room-complete", {
            // Its close opens the estate's quests, which the second press closes.
            {"room_complete", "EstateCompleteWindow", ACCOUNT_TO_ESTATE, 1, ESTATE_QUESTS_AFTER},
        }, census::Run::Ends::Away},
        // The second estate with a quest that tells the dining room is not open yet.
        {"account-estate-coming-soon", {
            {"room_locked", "EstateNeedLevelWindow", ACCOUNT_TO_ESTATE, 1, ESTATE_QUESTS_AFTER},
        }, census::Run::Ends::Away},
        // The farm with the helicopter of the estate's orders, whose contract wants
        // three telegrams of which the player holds one.
        {"account-estate-telegrams", {
            {"need_telegrams", "EstatePostmanNeedTelegramWindow", "tap-cell 25 69\nwait 2\ntap-ui contracts/contract0\n", 1},
        }},
        // The first estate's hall, through the farm's gate: its quest's card
        // opens the hall's skins, whose next one is bought and built on a
        // timer; the timer's bubble offers to finish it at once.
        {"account-estate-speed-up", {
            {"speed_up", "EstateSpeedUpScreen",
                ACCOUNT_TO_ESTATE + "tap-ui QuestsIcon/button\nwait 2\ntap-ui EstateQuestsScreenItem/Panel/Button\nwait 2\n"
                    "tap-ui ApplyButton\nwait-ui EstateTimerBubble/button\ntap-ui EstateTimerBubble/button\n",
                1},
        }, census::Run::Ends::Away},
        // The second estate with a quest whose cut scene waits, under its bars,
        // for a tap on the maid.
        {"account-estate-cut-scene", {
            {"cut_scene_bars", "LetterboxScreen", ACCOUNT_TO_ESTATE, 0},
        }},
        // The shop sells a bee hive first: the first hive placed brings the bees' help page.
        {"account-first-hive", {
            {"bees_help", "InfoImageScreen",
                "tap-ui shopButton\nwait 1.5\ntap 160 600\nwait 1.5\ntap-ui buildingPanel/panelWithButtons/confirm\n", 1},
        }},
    },
    {
        {"ChooseFarmWindow",
            "asks which farm to keep when an account that a second device's farm signed in with signs in here: two devices' sessions, and a census run plays one device"},
        {"EstatePostmanRewardWindow",
            "the postman's present after the last order of a series: the window is only the present's opening animation and closes by itself when it ends, before the received items; EstatePostmanScriptTest reads it whole while it plays"},
        {"GDPRWindow",
            "stands before the farm is first shown, for a server that asks for consent (devserver --consent on); a census session starts once the map is shown"},
        {"MobileCodeDeviceWindow",
            "asks for the web game's code when a phone set to Russian signs in with the OK or My World network: a census "
            "run's phone speaks English (AccountCodeLoginScriptTest reads it whole in Russian and plays its code)"},
        {"MobileCodeWindow",
            "the web game's code for the OK and My World networks, from those platforms' HUD button: not on this machine, and nothing else opens it"},
        {"NewGameVideoScreen",
            "opens on a first start with the start video on (the account-first-start scenario), but this machine has no video clip: it finds nothing to play and closes before the farm is shown"},
        {"NotEnoughDiskSpaceWindow",
            "the notice of a full device: nothing in the client opens it, no check on this machine reports a full device"},
    }};

using AccountAndSocialCensusScriptTest = census::ScreenTest;

TEST_P(AccountAndSocialCensusScriptTest, TheFarmsAccountAndSocialWindowsReadWhole)
{
    census::Play(ACCOUNT_AND_SOCIAL_AREA.Runs()[0], "account-farm", GetParam());
}

TEST_P(AccountAndSocialCensusScriptTest, AFirstStartsCharacterWindowsReadWhole)
{
    census::Play(ACCOUNT_AND_SOCIAL_AREA.Runs()[1], "account-first-start", GetParam());
}

TEST_P(AccountAndSocialCensusScriptTest, TheCharacterShopReadsWhole)
{
    census::Play(ACCOUNT_AND_SOCIAL_AREA.Runs()[2], "account-character", GetParam());
}

TEST_P(AccountAndSocialCensusScriptTest, TheStartUpsWaitingWindowsReadWhole)
{
    census::Play(ACCOUNT_AND_SOCIAL_AREA.Runs()[3], "account-start-windows", GetParam());
}

TEST_P(AccountAndSocialCensusScriptTest, TheCircusTalkReadsWhole)
{
    census::Play(ACCOUNT_AND_SOCIAL_AREA.Runs()[4], "account-circus", GetParam());
}

TEST_P(AccountAndSocialCensusScriptTest, TheSecondEstatesWindowsReadWhole)
{
    census::Play(ACCOUNT_AND_SOCIAL_AREA.Runs()[5], "account-estate", GetParam());
}

TEST_P(AccountAndSocialCensusScriptTest, TheStoryMapsEnterWindowAndTheIslandsEnergyReadWhole)
{
    census::Play(ACCOUNT_AND_SOCIAL_AREA.Runs()[6], "account-story", GetParam());
}

TEST_P(AccountAndSocialCensusScriptTest, TheTrainingsStopQuestionReadsWhole)
{
    census::Play(ACCOUNT_AND_SOCIAL_AREA.Runs()[7], "account-training", GetParam());
}

TEST_P(AccountAndSocialCensusScriptTest, TheSubmarinesSellFirstNoticeReadsWhole)
{
    census::Play(ACCOUNT_AND_SOCIAL_AREA.Runs()[8], "account-party-storage", GetParam());
}

TEST_P(AccountAndSocialCensusScriptTest, TheWorkshopsHelpReadsWhole)
{
    census::Play(ACCOUNT_AND_SOCIAL_AREA.Runs()[9], "account-workshop", GetParam());
}

TEST_P(AccountAndSocialCensusScriptTest, TheRacesResultReadsWhole)
{
    census::Play(ACCOUNT_AND_SOCIAL_AREA.Runs()[10], "account-race-result", GetParam());
}

TEST_P(AccountAndSocialCensusScriptTest, ThePostmansPuzzlePieceReadsWhole)
{
    census::Play(ACCOUNT_AND_SOCIAL_AREA.Runs()[11], "account-postman-puzzle", GetParam());
}

TEST_P(AccountAndSocialCensusScriptTest, TheRestorersExchangeAndItsHelpReadWhole)
{
    census::Play(ACCOUNT_AND_SOCIAL_AREA.Runs()[12], "account-restorer", GetParam());
}

TEST_P(AccountAndSocialCensusScriptTest, TheDiningRoomsOpeningReadsWhole)
{
    census::Play(ACCOUNT_AND_SOCIAL_AREA.Runs()[13], "account-estate-room-complete", GetParam());
}

TEST_P(AccountAndSocialCensusScriptTest, TheLockedDiningRoomsNoticeReadsWhole)
{
    census::Play(ACCOUNT_AND_SOCIAL_AREA.Runs()[14], "account-estate-coming-soon", GetParam());
}

TEST_P(AccountAndSocialCensusScriptTest, TheHelicoptersShortOfTelegramsNoticeReadsWhole)
{
    census::Play(ACCOUNT_AND_SOCIAL_AREA.Runs()[15], "account-estate-telegrams", GetParam());
}

TEST_P(AccountAndSocialCensusScriptTest, TheFirstEstatesSpeedUpReadsWhole)
{
    census::Play(ACCOUNT_AND_SOCIAL_AREA.Runs()[16], "account-estate-speed-up", GetParam());
}

TEST_P(AccountAndSocialCensusScriptTest, TheCutScenesBarsReadWhole)
{
    census::Play(ACCOUNT_AND_SOCIAL_AREA.Runs()[17], "account-estate-cut-scene", GetParam());
}

TEST_P(AccountAndSocialCensusScriptTest, TheFirstHivesHelpPageReadsWhole)
{
    census::Play(ACCOUNT_AND_SOCIAL_AREA.Runs()[18], "account-first-hive", GetParam());
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, AccountAndSocialCensusScriptTest, ::testing::ValuesIn(census::SCREENS), census::ScreenTest::ScreenName);

} // namespace
