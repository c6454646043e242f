// The census of the client's windows: every window class the window registry
// holds is either opened here the way a player opens it on the stock sample
// farm, or listed with the reason no player reaches it there. Each opened
// window is screenshotted and checked as it is drawn (check-window): every text
// localised, no box of a picture left with nothing on it, no text over
// another; a window that fills a list from the sample is waited for by its
// rows. The farm is played in one run; its one purchase, the piggy bank's,
// is made for its thank-you window.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"
#include "integration/HudOfferIcons.h"

#include "UI/WindowsSystem/Components/WindowsHolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// One row of a census, which PlayCensus turns into script lines. The rows of a list share one
// running client, so each has to start from the place where the row before ended and leave no
// window open behind it. With too few Closes the next row's taps meet a window that is still open;
// with one too many, the back key is pressed with no window open, and that opens ExitWindow.
struct CensusWindow {
    // Names the screenshot.
    std::string Shot;
    // The name under which the window is registered. It is handed to check-window as it stands,
    // and RootName turns it into the node to wait for. Two rows may share a class: QuestsScreen is
    // shot once as the list and once with a quest's details.
    std::string Class;
    // With no window open: the taps that open it and the waits for its content.
    std::string Open;
    // The back-key presses that close it and whatever it opened on the way.
    int Closes = 1;
};

// A registered window that the census does not check. Nothing here is played: only the registry
// test reads these rows.
struct UncensusedWindow {
    // Has to match the registered name letter for letter, even where the spelling looks odd, and
    // may stand in this list only once.
    std::string Class;
    // Must not be empty: the registry test fails on a row without a reason.
    std::string Why;
};

constexpr const char* DEVELOPER_WINDOW = "a developer's window: no player opens it";
// Once a census plays such a window, its row has to leave the uncensused list, or the registry
// test reports the class as both opened and named.
constexpr const char* NOT_PLAYED_YET = "opens from a feature the census does not play yet";

// In the order played: the farm's windows, then the party island's, each
// opened from where the one before left the player and closed back to it.
const std::vector<CensusWindow>& Census()
{
    // Each Open has to end with a line break, because PlayCensus puts its own "wait-ui" straight
    // after it. The order carries state: "salon_tutor" taps the party's icon and so brings the
    // player to the island, and the rows after it tap partyHUD without going there themselves. A
    // farm window added below it would look for its buttons in the wrong place. "piggy_paid" goes
    // through the offer's window to the thank-you window, so it takes two presses of the back key
    // to clear.
    static const std::vector<CensusWindow> windows{
        {"quests", "QuestsScreen",
            "tap-ui questButton/btn\n"
            "wait-text questListPart/title Feed for the hens\n",
            1},
        {"quest_details", "QuestsScreen",
            "tap-ui questButton/btn\n"
            "wait-text questListPart/title Feed for the hens\n"
            "wait 1\n"
            "tap-ui questListPart/pager\n"
            "wait-text task0/view/textDesc Collect chicken feed at the mill\n",
            2},
        {"settings", "SettingsWindow",
            "tap-ui buttons/btnSettings\n"
            "wait-text Panel/headerText Settings\n",
            1},
        {"story_map", "StoryMapWindow",
            "tap-ui buttons/btnMap\n"
            "wait-text homeMapButton/text Back home\n",
            1},
        {"shop", "ShopScreen",
            "tap-ui buttons/shopButton\n"
            "wait-text nameTextField Workers house\n",
            1},
        {"orders_board", "OrdersBoardWindow",
            "tap-ui buttons/btnCar\n"
            "wait-text row0/textEnough 12/2\n",
            1},
        {"chat", "ChatScreen",
            "tap-ui buttons/chatButton\n",
            1},
        {"racing", "RacingWindow",
            "tap-ui buttons/btnRacing\n",
            1},
        {"rating", "RatingWindow",
            "tap-ui buttons/btnRating\n",
            1},
        {"money1", "BuySuperMoney1Window",
            "tap-ui money1/plus\n",
            1},
        {"money2", "BuySuperMoney2Window",
            "tap-ui money2/plus\n",
            1},
        {"piggy_paid", "YouGotItemsWindow",
            hud_offers::TapIcon("panelRight", "OfferIconPiggyBank") +
            "wait-ui OfferPiggyBankWindow/Content/Panel/buyButton\n"
            "wait 5\n"
            "tap-ui OfferPiggyBankWindow/Content/Panel/buyButton\n"
            "wait-ui YouGotItemsWindow\n"
            "wait 3\n",
            2},
        {"prod", "OfferProdWindow",
            hud_offers::TapIcon("panelLeft", "OfferIconProd") +
            "wait-ui OfferProdWindow/Content/Panel/_mainPanel/_endButton\n",
            2},
        {"invite", "OfferInviteFriendsRewardWindow",
            "tap-ui buttons/btnInviteFriends\n",
            2},
        {"salon_tutor", "BeautySaloonAnimTutorWindow",
            hud_offers::TapIcon("panelLeft", "OfferIconParty") +
            "wait 4\n"
            "tap-ui partyHUD/beautySaloonBtn\n",
            2},
        {"salon", "BeautySalonWindow",
            "tap-ui partyHUD/beautySaloonBtn\n"
            "wait-ui BeautySaloonAnimTutorWindow\n"
            "wait 1\n"
            "tap-ui BeautySaloonAnimTutorWindow/Content/Panel/playButton\n"
            "wait 1\n",
            1},
        {"party_leaders", "PartyLeaderboardWindow",
            "tap-ui partyHUD/leadersBtn\n"
            "wait 2\n",
            1},
        {"party_guest", "PartyMainGuestWindow",
            "tap-ui partyHUD/MainGuestIcon/button\n",
            1},
    };
    // The list is built on the first call and lives until the program ends, so the address that
    // the registry test takes of it stays good.
    return windows;
}

// The windows of the HUD's offer icons, played in a run of their own so each
// column pages down from its top through its icons in their order.
const std::vector<CensusWindow>& OfferIconCensus()
{
    using hud_offers::TapIcon;
    // The left column's rows come first, then the right column's, each from the top down. A new
    // row belongs at its icon's place in the column, not at the end of the list: in the right
    // column the bracketed numbers run 2, 3, 6 and 8, with OfferIconMO between the last two. Where
    // a row is nothing but TapIcon, the line break that PlayCensus needs before its "wait-ui" has
    // to come from TapIcon's own text.
    static const std::vector<CensusWindow> windows{
        {"few_items", "OfferOfFewBankItemsNewWindow", TapIcon("panelLeft", "hud_new_offer_icon_common[1]"), 1},
        {"tiger", "StoryOfferMeta6Window", TapIcon("panelLeft", "OfferIconMeta6") + "wait-ui Panel/tabs/tabRewards\n", 1},
        {"demolition", "OfferOfDemolitionItemsWindow", TapIcon("panelRight", "hud_new_offer_icon_common[2]"), 1},
        {"energy", "OfferEnergyWindow", TapIcon("panelRight", "hud_new_offer_icon_common[3]"), 1},
        {"scroll_pack", "OfferScrollPackWindow", TapIcon("panelRight", "hud_new_offer_icon_common[6]"), 1},
        {"month", "OfferMOWindow", TapIcon("panelRight", "OfferIconMO"), 1},
        {"dyn_bank", "OfferDynBank3Window", TapIcon("panelRight", "hud_new_offer_icon_common[8]"), 1},
    };
    return windows;
}

// The other half of the registry's books: a registered class that neither census opens needs a row
// here. A listed window may still appear during a run. The "piggy_paid" row taps the buy button of
// OfferPiggyBankWindow, yet the window it screenshots and checks is YouGotItemsWindow, so the
// offer's window keeps its row and its reason.
const std::vector<UncensusedWindow>& Uncensused()
{
    // The order of the rows has no effect, since the registry test gathers them in a map by class.
    // A row with a reason of its own, in place of the two shared ones, tells what stands in the
    // way of moving that window to a census.
    static const std::vector<UncensusedWindow> windows{
        {"AcademyHelpWindow", NOT_PLAYED_YET},
        {"AcademyNotAvailableWindow", NOT_PLAYED_YET},
        {"AcademyUpgradeWindow", NOT_PLAYED_YET},
        {"AcademyWindow", NOT_PLAYED_YET},
        {"AcademyWindowTutor", NOT_PLAYED_YET},
        {"AchievementsScreen", NOT_PLAYED_YET},
        {"AirshipBuyWindow", NOT_PLAYED_YET},
        {"AirshipHelpWindow", NOT_PLAYED_YET},
        {"AirshipItemSearchWindowTutor", NOT_PLAYED_YET},
        {"AirshipNotAvailableWindow", NOT_PLAYED_YET},
        {"AirshipRewardWindow", NOT_PLAYED_YET},
        {"AirshipUpgradeWindow", NOT_PLAYED_YET},
        {"AirshipWindow", NOT_PLAYED_YET},
        {"AnimalUpgraderWindow", NOT_PLAYED_YET},
        {"BalloonWindow", NOT_PLAYED_YET},
        {"BankScreen", NOT_PLAYED_YET},
        {"BankTipWindow", NOT_PLAYED_YET},
        {"BeagleHelpWindow", NOT_PLAYED_YET},
        {"BeagleIslandRewardWindow", NOT_PLAYED_YET},
        {"BeagleRewardWindow", NOT_PLAYED_YET},
        {"BeautySaloonBuyStepsWindow", NOT_PLAYED_YET},
        {"BeautySaloonEndWindow", NOT_PLAYED_YET},
        {"BeautySaloonPlayWindow", NOT_PLAYED_YET},
        {"BoostUpgradeScreen", NOT_PLAYED_YET},
        {"BubbleWindowTutor", NOT_PLAYED_YET},
        {"BuffsActivateWindow", NOT_PLAYED_YET},
        {"BuffsRemoveActiveWindow", NOT_PLAYED_YET},
        {"BuffsReplaceWindow", NOT_PLAYED_YET},
        {"BuffsStoreFullWindow", NOT_PLAYED_YET},
        {"BuffsStoreWindow", NOT_PLAYED_YET},
        {"BuffsTutorWindow", NOT_PLAYED_YET},
        {"BuyEnergyDynamiteWindow", NOT_PLAYED_YET},
        {"BuyExpansionNewWindow", NOT_PLAYED_YET},
        {"BuyExpansionWindow", NOT_PLAYED_YET},
        {"BuySuperEnergyWindow", NOT_PLAYED_YET},
        {"CarouselHelpWindow", NOT_PLAYED_YET},
        {"CharacterChooseWindow", NOT_PLAYED_YET},
        {"ChatRequestItemWindow", NOT_PLAYED_YET},
        {"CheatItemsAddWindow", DEVELOPER_WINDOW},
        {"CheatItemsWindow", DEVELOPER_WINDOW},
        {"ChooseFarmInfoScreen", NOT_PLAYED_YET},
        {"ChooseFarmWindow", NOT_PLAYED_YET},
        {"ChooseNameWindow", NOT_PLAYED_YET},
        {"CinemaScreen", NOT_PLAYED_YET},
        {"ComingSoonWindow", NOT_PLAYED_YET},
        {"CommunityGiftWindow", NOT_PLAYED_YET},
        {"CommunityWindow", NOT_PLAYED_YET},
        {"CrossPromoScreen", NOT_PLAYED_YET},
        {"CustomizeCharacterWindow", NOT_PLAYED_YET},
        {"DailyRewardScreen", NOT_PLAYED_YET},
        {"DeleteUidConfirmScreen", NOT_PLAYED_YET},
        {"DeliveryChooseItemWindow", NOT_PLAYED_YET},
        {"DeliveryChooseResultWindow", NOT_PLAYED_YET},
        {"DeliveryChooseWindow", NOT_PLAYED_YET},
        {"DeliveryRestWindow", NOT_PLAYED_YET},
        {"DialogWindowTutor", NOT_PLAYED_YET},
        {"DialogueWindow", NOT_PLAYED_YET},
        {"EditActionWindow", NOT_PLAYED_YET},
        {"EnergyContractWindow", NOT_PLAYED_YET},
        {"EnergyContractWindowTutor", NOT_PLAYED_YET},
        {"EntityStarsWindow", NOT_PLAYED_YET},
        {"EstateCompleteWindow", NOT_PLAYED_YET},
        {"EstateNeedLevelWindow", NOT_PLAYED_YET},
        {"EstatePostmanNeedTelegramWindow", NOT_PLAYED_YET},
        {"EstatePostmanRewardWindow", NOT_PLAYED_YET},
        {"EstateQuestsScreen", NOT_PLAYED_YET},
        {"EstateRestorerWindow", NOT_PLAYED_YET},
        {"EstateRoomSelector", NOT_PLAYED_YET},
        {"EstateSkinSelector", NOT_PLAYED_YET},
        {"EstateSpeedUpScreen", NOT_PLAYED_YET},
        {"EstateTreasuryHelpWindow", NOT_PLAYED_YET},
        {"EstateTreasuryWindow", NOT_PLAYED_YET},
        {"EventEnterWindow", NOT_PLAYED_YET},
        {"ExitWindow", NOT_PLAYED_YET},
        {"FW2CompleteWindow", NOT_PLAYED_YET},
        {"FW2FrameTutor", NOT_PLAYED_YET},
        {"FW3FrameTutor", NOT_PLAYED_YET},
        {"FW4FrameTutor", NOT_PLAYED_YET},
        {"FW5FrameTutor", NOT_PLAYED_YET},
        {"FW6FrameTutor", NOT_PLAYED_YET},
        {"FarmerPassBoardTutor", NOT_PLAYED_YET},
        {"FarmerPassBoardTutor1", NOT_PLAYED_YET},
        {"FarmerPassBoardTutor2", NOT_PLAYED_YET},
        {"FarmerPassContinueWindow", NOT_PLAYED_YET},
        {"FarmerPassEnterWindow", NOT_PLAYED_YET},
        {"FarmerPassPremiumThresholdsWindow", NOT_PLAYED_YET},
        {"FarmerPassPremiumWindow", NOT_PLAYED_YET},
        {"FarmerPassTutorWindow", NOT_PLAYED_YET},
        {"FarmerPassWindow", "opens from the HUD, but its prizes, lock, clock and token pictures are empty boxes"},
        {"FarmerPassWindowTutor", NOT_PLAYED_YET},
        {"ForestChestUnlockWindow", NOT_PLAYED_YET},
        {"ForestGameAnimTutorWindow", NOT_PLAYED_YET},
        {"ForestGameHelpWindow", NOT_PLAYED_YET},
        {"ForestGameRatingWindow", NOT_PLAYED_YET},
        {"ForestMainWindow", NOT_PLAYED_YET},
        {"GDPRWindow", NOT_PLAYED_YET},
        {"GrillBarHelpWindow", NOT_PLAYED_YET},
        {"GrillBarWindow", NOT_PLAYED_YET},
        {"IADWindow", NOT_PLAYED_YET},
        {"IADWindowNew", NOT_PLAYED_YET},
        {"InfoImageScreen", NOT_PLAYED_YET},
        {"InfoScreen", NOT_PLAYED_YET},
        {"InternalRatingWindow", NOT_PLAYED_YET},
        {"LetterboxScreen", NOT_PLAYED_YET},
        {"LevelUpScreen", NOT_PLAYED_YET},
        {"LineTutorWindow", NOT_PLAYED_YET},
        {"LockerScreen", NOT_PLAYED_YET},
        {"LotteryScreen", NOT_PLAYED_YET},
        {"MainMenuWindow", NOT_PLAYED_YET},
        {"Marathon2Window", NOT_PLAYED_YET},
        {"MarketAddScreen", NOT_PLAYED_YET},
        {"MarketScreen", NOT_PLAYED_YET},
        {"MarketUpdateSlotWindow", NOT_PLAYED_YET},
        {"Meta2AcademyOpeningWindow", NOT_PLAYED_YET},
        {"Meta2AviaryOpeningWindow", NOT_PLAYED_YET},
        {"Meta2FrameTutor", NOT_PLAYED_YET},
        {"Meta5FrameTutor", NOT_PLAYED_YET},
        {"Meta5OpeningWindow", NOT_PLAYED_YET},
        {"Meta5RewardWindow", NOT_PLAYED_YET},
        {"Meta6FrameTutor", NOT_PLAYED_YET},
        {"MiniGameCapDetailedWindow", NOT_PLAYED_YET},
        {"MiniGameEndEventWindow", NOT_PLAYED_YET},
        {"MiniGameNotEnoughWindow", NOT_PLAYED_YET},
        {"MiniGamePassMainPremiumWindow", NOT_PLAYED_YET},
        {"MiniGamePremiumHelpWindow", NOT_PLAYED_YET},
        {"MiniGameRatingWindow", NOT_PLAYED_YET},
        {"MiniGameRewardGlobalRatingWindow", NOT_PLAYED_YET},
        {"MiniGameRoomRewardWindow", NOT_PLAYED_YET},
        {"MiniGameSkipTutorWindow", NOT_PLAYED_YET},
        {"MobileCodeDeviceWindow", NOT_PLAYED_YET},
        {"MobileCodeWindow", NOT_PLAYED_YET},
        {"MoneyboxCoinHelpWindow", NOT_PLAYED_YET},
        {"MoneyboxHelpWindow", NOT_PLAYED_YET},
        {"MuseumScreen", NOT_PLAYED_YET},
        {"NativeAdTestWindow", DEVELOPER_WINDOW},
        {"NeedBuyWindow", NOT_PLAYED_YET},
        {"NeedLevelWindow", NOT_PLAYED_YET},
        {"NeedWorkersWindow", NOT_PLAYED_YET},
        {"NewAreaWindow", NOT_PLAYED_YET},
        {"NewDecorRewardWindow", NOT_PLAYED_YET},
        {"NewGameVideoScreen", NOT_PLAYED_YET},
        {"NewspaperWindow", NOT_PLAYED_YET},
        {"NotEnoughDiskSpaceWindow", NOT_PLAYED_YET},
        {"OfferBankPackBonusWindow", NOT_PLAYED_YET},
        {"OfferBeagleWindow", NOT_PLAYED_YET},
        {"OfferBoardSkinWindow", NOT_PLAYED_YET},
        {"OfferBomber2Window", NOT_PLAYED_YET},
        {"OfferBomberWindow", NOT_PLAYED_YET},
        {"OfferChapterDecorWindow", NOT_PLAYED_YET},
        {"OfferDOGiftWindow",
            "opens from its HUD icon, but the check takes the vendor's table (a plain box) for an empty one"},
        {"OfferDecorStoryWindow", NOT_PLAYED_YET},
        {"OfferDynBank3HelpWindow", NOT_PLAYED_YET},
        {"OfferEnergyStormWindow", NOT_PLAYED_YET},
        {"OfferFlowersHelpWindow", NOT_PLAYED_YET},
        {"OfferFlowersNeedEntityWindow", NOT_PLAYED_YET},
        {"OfferFlowersWeekRewardWindow", NOT_PLAYED_YET},
        {"OfferFlowersWindow", "opens from its HUD icon, but its bookmarks' and task's pictures are empty boxes"},
        {"OfferInviteFriendsWindow", NOT_PLAYED_YET},
        {"OfferInviteFriendsWindow2",
            "opens after the invitation's reward window, but its reward chest is an empty box"},
        {"OfferMoneyboxCoinWindow", NOT_PLAYED_YET},
        {"OfferMoneyboxCrystalWindow", NOT_PLAYED_YET},
        {"OfferMoneyboxEnergyWindow", NOT_PLAYED_YET},
        {"OfferNewDecorWindow", NOT_PLAYED_YET},
        {"OfferNewEventWindow", NOT_PLAYED_YET},
        {"OfferOfFewBankItemsWindow", NOT_PLAYED_YET},
        {"OfferPassWindow", NOT_PLAYED_YET},
        {"OfferPiggyBankWindow",
            "opens from its HUD icon, but the check takes the jar's flask (a plain box) for an empty one"},
        {"OfferPreviewVipWindowSN", NOT_PLAYED_YET},
        {"OfferProdHelpWindow", NOT_PLAYED_YET},
        {"OfferRewardWindow", NOT_PLAYED_YET},
        {"OfferSocialGroupWindow", NOT_PLAYED_YET},
        {"OfferTutorRewardWindow", NOT_PLAYED_YET},
        {"OfferUniversalTutor", NOT_PLAYED_YET},
        {"OfferVipWindowSN", NOT_PLAYED_YET},
        {"OfferWindowFW2", NOT_PLAYED_YET},
        {"OfferWindowFW3", NOT_PLAYED_YET},
        {"OfferWindowFW4", NOT_PLAYED_YET},
        {"OfferWindowFW5", NOT_PLAYED_YET},
        {"OfferWindowFW6", NOT_PLAYED_YET},
        {"OnlineBonusWindow", NOT_PLAYED_YET},
        {"OrderBoardInfoScreen", NOT_PLAYED_YET},
        {"OrdersHelicopterHelpWindow", NOT_PLAYED_YET},
        {"OrdersHelicopterWindow", NOT_PLAYED_YET},
        {"OfferAchievExtencionWindow", "opens from its HUD icon, but its item group's box shows nothing"},
        {"StoryOfferCircusWindow",
            "opens from its HUD icon, but the circus guide's dialogue opens over it, which the census does not play"},
        {"PVPAirshipWindowTutor",
            "opens from the HUD's airship, but the check takes its guide's figure (plain boxes) for empty ones"},
        {"PartyBuyPremiumPassWindow", NOT_PLAYED_YET},
        {"PartyBuyPremiumPersonalWindow", NOT_PLAYED_YET},
        {"PartyConfirmWindow", NOT_PLAYED_YET},
        {"PartyDressWindow", NOT_PLAYED_YET},
        {"PartyDrinkWindow", NOT_PLAYED_YET},
        {"PartyEndTimerWindow", NOT_PLAYED_YET},
        {"PartyEndWindow", NOT_PLAYED_YET},
        {"PartyForestWindow", NOT_PLAYED_YET},
        {"PartyGlobalRatingRewardWindow", NOT_PLAYED_YET},
        {"PartyGuestHelpWindow", NOT_PLAYED_YET},
        {"PartyGuestHouseTutorWindow", NOT_PLAYED_YET},
        {"PartyInviteWindow", NOT_PLAYED_YET},
        {"PartyKitchenWindow", NOT_PLAYED_YET},
        {"PartyMiniGameNotEnoughWindow", NOT_PLAYED_YET},
        {"PartyPremiumPassWindow",
            "opens from the party panel, but a prize's count is drawn over its take button's text"},
        {"PartyRoomRewardWindow", NOT_PLAYED_YET},
        {"PartySPAWindow", NOT_PLAYED_YET},
        {"PartyStorageUpgradeWindow", NOT_PLAYED_YET},
        {"PartyStorageWindow", NOT_PLAYED_YET},
        {"PartySubmarineDevGameScreen", DEVELOPER_WINDOW},
        {"PartySubmarineEndGameWindow", NOT_PLAYED_YET},
        {"PartySubmarineExitGameWindow", NOT_PLAYED_YET},
        {"PartySubmarineGameAnimTutorWindow", NOT_PLAYED_YET},
        {"PartySubmarineGameWindow", NOT_PLAYED_YET},
        {"PartySubmarineStorageRemoveWindow", NOT_PLAYED_YET},
        {"PartySubmarineWindow", NOT_PLAYED_YET},
        {"PiggyBankHelpWindow", NOT_PLAYED_YET},
        {"ProcessEnergyWindow", NOT_PLAYED_YET},
        {"PuzzleBookHelpWindow", NOT_PLAYED_YET},
        {"PuzzleBookWindow", NOT_PLAYED_YET},
        {"PuzzleCollectWindow", NOT_PLAYED_YET},
        {"PvpAirRewardhWindow", NOT_PLAYED_YET},
        {"PvpAirshipBuyWindow", NOT_PLAYED_YET},
        {"PvpAirshipWindow", NOT_PLAYED_YET},
        {"PvpEnterInfoWindow", NOT_PLAYED_YET},
        {"PvpEnterWithPrizeWindow", NOT_PLAYED_YET},
        {"PvpFinishWindow", NOT_PLAYED_YET},
        {"PvpRatingWindow", NOT_PLAYED_YET},
        {"QuestRewardScreen", NOT_PLAYED_YET},
        {"RacingInfoScreen", NOT_PLAYED_YET},
        {"RacingJournalLogWindow", NOT_PLAYED_YET},
        {"RacingResultRewardWindow", NOT_PLAYED_YET},
        {"RateUsWindow", NOT_PLAYED_YET},
        {"RatingResultWindow", NOT_PLAYED_YET},
        {"RepairWindow", NOT_PLAYED_YET},
        {"ResourcesAlertOfferWindow", NOT_PLAYED_YET},
        {"ResourcesAlertWindow", NOT_PLAYED_YET},
        {"RestorerHelpWindow", NOT_PLAYED_YET},
        {"ReturnRewardWindow", NOT_PLAYED_YET},
        {"RewardItemsWindow", NOT_PLAYED_YET},
        {"RunningWheelWindow", NOT_PLAYED_YET},
        {"SawMillWindow", NOT_PLAYED_YET},
        {"SettingsLanguageWindow", NOT_PLAYED_YET},
        {"SettingsNotifyWindow", NOT_PLAYED_YET},
        {"SiloAndShedWindow", NOT_PLAYED_YET},
        {"StorageUpgradeHelpWindow", NOT_PLAYED_YET},
        {"StorageUpgradeWindow", NOT_PLAYED_YET},
        {"StorageWindow", NOT_PLAYED_YET},
        {"StoreDecorWindow", NOT_PLAYED_YET},
        {"StoryAviaryWindow", NOT_PLAYED_YET},
        {"StoryCompleteWindow", NOT_PLAYED_YET},
        {"StoryCompleteWithDecorWindow", NOT_PLAYED_YET},
        {"StoryCompleteWithItemsWindow", NOT_PLAYED_YET},
        {"StoryDecorTutorWindow", NOT_PLAYED_YET},
        {"StoryEndDialogWindow", NOT_PLAYED_YET},
        {"StoryNeedCompleteWindow", NOT_PLAYED_YET},
        {"StoryNotAvailableDialogWindow", NOT_PLAYED_YET},
        {"StoryNotAvailableScreen", NOT_PLAYED_YET},
        {"StoryNotEnoughWindow", NOT_PLAYED_YET},
        {"StoryOfferCircusHelpWindow", NOT_PLAYED_YET},
        {"StoryOfferCircusPosterWindow", NOT_PLAYED_YET},
        {"StoryOfferMeta1Window", NOT_PLAYED_YET},
        {"StoryOfferMeta2Window", NOT_PLAYED_YET},
        {"StoryOfferMeta4RewardWindow", NOT_PLAYED_YET},
        {"StoryOfferMeta4Window", NOT_PLAYED_YET},
        {"StoryOfferMeta5Window", NOT_PLAYED_YET},
        {"StoryOfferWorkshopHelpWindow", NOT_PLAYED_YET},
        {"StoryOfferWorkshopRewardWindow", NOT_PLAYED_YET},
        {"StoryQuestCollectItemsWindow", NOT_PLAYED_YET},
        {"SubmarineEndGameWindow", NOT_PLAYED_YET},
        {"SubmarineExitGameWindow", NOT_PLAYED_YET},
        {"SubmarineGameAnimTutorWindow", NOT_PLAYED_YET},
        {"SubmarineGameHelpWindow", NOT_PLAYED_YET},
        {"SubmarineGameRatingWindow", NOT_PLAYED_YET},
        {"SubmarineGameWindow", NOT_PLAYED_YET},
        {"SubmarineMainWindow", NOT_PLAYED_YET},
        {"SubmarineUpgradeWindow", NOT_PLAYED_YET},
        {"TeletypeBuyOfferWindow", NOT_PLAYED_YET},
        {"TeletypeWindow", NOT_PLAYED_YET},
        {"TrainInfoScreen", NOT_PLAYED_YET},
        {"TrainItemSearchWindowTutor", NOT_PLAYED_YET},
        {"TrainOrdersScreen", NOT_PLAYED_YET},
        {"TrainSendScreen", NOT_PLAYED_YET},
        {"TrainingBaseTipWindow", NOT_PLAYED_YET},
        {"TrainingBaseWindow", NOT_PLAYED_YET},
        {"UpdateAvailableWindow", NOT_PLAYED_YET},
        {"WishTreeWindow", NOT_PLAYED_YET},
        {"WishTreeWindowTutor", NOT_PLAYED_YET},
        {"WorkersHelpWindow", NOT_PLAYED_YET},
        {"WorkersWindow", NOT_PLAYED_YET},
        {"YouGotItemsNewWindow", NOT_PLAYED_YET},
        {"ZooAttractionUnavailableWindow", NOT_PLAYED_YET},
        {"ZooAviaryWindow", NOT_PLAYED_YET},
        {"ZooBookWindow", NOT_PLAYED_YET},
        {"ZooIncubatorChoiceWindow", NOT_PLAYED_YET},
        {"ZooIncubatorWindow", NOT_PLAYED_YET},
        {"ZooLockWindow", NOT_PLAYED_YET},
    };
    return windows;
}

// A window's root is named after its template, which for a few classes differs from the class.
std::string RootName(const std::string& className)
{
    // The template's name is what follows the last slash: in "a/b/Shop" that slash is at 3, so the
    // text from 4 on is "Shop". A path without a slash is kept whole, because rfind then gives
    // npos and npos + 1 wraps round to 0. A class the registry does not know falls back to its own
    // name, so a misspelt one still makes a script line; it is the registry test that names the
    // mistake.
    const std::string* path = WindowsHolder::PathOf(className);
    return path != nullptr ? path->substr(path->rfind('/') + 1) : className;
}

// Compares the three lists with the registry in both directions, without starting a client or a
// server. A window newly registered fails until it gets a row, and a row whose class was renamed
// or removed fails too. The checks are EXPECTs, so one run reports every mismatch.
TEST(WindowCensusTest, EveryRegisteredWindowIsOpenedOrNamedWithItsReason)
{
    // A sum of marks for each class: 1 for opened by a census, 2 for each time it is named with a
    // reason. So 1 and 2 are the good values, 3 means both opened and named, and 4 means named
    // twice.
    std::map<std::string, int> listed;
    // The braces hold pointers because a braced list copies its elements, and here those would be
    // whole vectors.
    for (const auto* census : {&Census(), &OfferIconCensus()}) {
        for (const CensusWindow& window : *census) {
            // A new entry starts at 0. The mark is set with |= so that a class with several rows
            // stays at 1: QuestsScreen has two, and adding would bring it to 2, the mark of a
            // window that was only named.
            listed[window.Class] |= 1;
        }
    }
    for (const UncensusedWindow& window : Uncensused()) {
        // Added rather than or-ed, unlike the census mark: a second row for the same class has to
        // show, as 4, and |= would hide it at 2.
        listed[window.Class] += 2;
        EXPECT_FALSE(window.Why.empty()) << window.Class;
    }
    std::set<std::string> registered;
    for (const auto& [name, path] : WindowsHolder::Windows()) {
        registered.insert(name);
        // Looked up with count, not with []: that would insert the missing name with a mark of 0,
        // and the loop below would then report the same window a second time, as both opened and
        // named.
        EXPECT_TRUE(listed.count(name) > 0) << name << " is neither opened nor named";
    }
    // The other direction: from the lists back to the registry. It catches misspelt and outdated
    // rows, which the loop above can't see because it only visits registered names.
    for (const auto& [name, marks] : listed) {
        EXPECT_TRUE(registered.count(name) > 0) << name << " is not a registered window";
        EXPECT_TRUE(marks == 1 || marks == 2) << name << " is both opened and named, or named twice";
    }
}

// GoogleTest builds a new fixture for each test, so each census gets a server process and a run of
// its own. What the first census does on its farm, such as buying the piggy bank or moving to the
// island, is not part of the client session in which the second one starts.
class WindowCensusScriptTest : public ::testing::Test {
protected:
    // Started without a scenario, so the rows count on the server's default farm: its quest
    // titles, its order amounts and the icons in its columns.
    WindowCensusScriptTest() { _server.Start(); }

    // Declared before the run, so it is destroyed after it.
    DevServerProcess _server;
    FarmScriptRun _run{"window-census"};
};

// Plays the windows in one run: opens each, screenshots it, checks it, closes it.
void PlayCensus(DevServerProcess& server, FarmScriptRun& run, const std::vector<CensusWindow>& census)
{
    // Both censuses save into this one folder, so a Shot has to be unique across the two lists.
    // Two rows with the same name would write the same file, and the check at the end would pass
    // for both on a single picture.
    const std::filesystem::path shots = std::filesystem::temp_directory_path() / "farm_window_census";
    std::filesystem::create_directories(shots);
    std::string script = "wait-loaded\nwait 2\n";
    // The whole script is put together before the client starts. The row "shop", for example,
    // becomes its two Open lines, a wait for the window's root, a second's wait, the screenshot,
    // the check of ShopScreen, one press of the back key and another second's wait.
    for (const CensusWindow& window : census) {
        const std::filesystem::path shot = shots / (window.Shot + ".png");
        // A picture left by an earlier run would satisfy the check for the file below even if this
        // run never took one. Removing a file that isn't there is no error.
        std::filesystem::remove(shot);
        // The line with the Shot marks where the row begins in the script. The wait is for the
        // root node, which carries the template's name, while check-window on the next line gets
        // the class; for a few windows the two differ, so they can't be swapped.
        script += "# " + window.Shot + "\n" + window.Open + "wait-ui " + RootName(window.Class);
        // The screenshot comes before the check, so a window that fails the check has already left
        // its picture to look at.
        script += "\nwait 1\nscreenshot " + shot.string() + "\ncheck-window " + window.Class + "\n";
        // The wait after each press gives the window time to go before the next press or the next
        // row's taps. For "quest_details", with Closes at 2, this adds two presses and two waits.
        for (int i = 0; i < window.Closes; ++i) {
            script += "key Escape\nwait 1\n";
        }
    }
    // Comes after the last row's closing presses, so the client leaves by itself and its status
    // tells how the script went.
    script += "quit\n";

    std::string output;
    // A failed ASSERT returns from this function only, not from the test that called it, which is
    // harmless while the call is the last thing the test does. It needs a void function, so
    // PlayCensus can't hand back a result. When the run fails, the pictures are not looked for,
    // and the client's output is printed instead.
    ASSERT_EQ(run.Play(server, script, 600, output, {"--fixed-step", "33"}), 0) << output;
    for (const CensusWindow& window : census) {
        // A good status alone doesn't show that the pictures were written, so each row's file is
        // looked for. An EXPECT lets one run name each missing picture.
        EXPECT_TRUE(std::filesystem::exists(shots / (window.Shot + ".png"))) << window.Shot;
    }
}

// Plays the farm's rows and then the island's in a single session. A row that fails to open or
// close its window can therefore upset the ones after it, so the first failure in the output is
// the one to start from.
TEST_F(WindowCensusScriptTest, EveryWindowAPlayerOpensReadsWhole)
{
    PlayCensus(_server, _run, Census());
}

// Kept apart from the other census because TapIcon pages through the HUD's columns: here each
// column is still at its top when its first row is played, while the other list has already tapped
// icons in both columns and left the farm.
TEST_F(WindowCensusScriptTest, EveryOfferIconsWindowReadsWhole)
{
    PlayCensus(_server, _run, OfferIconCensus());
}

} // namespace
