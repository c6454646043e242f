// The census of the windows of the offers: the right column's offer windows
// and their helps, paged down in the column's order; the money boxes at the
// top right, the invitation's progress, the community offer and the
// production jar's help; the announcement of a new event, the offers the
// server's window queue opens, the interstitial offer, the bomb crate and the
// beagle's chest on the map and the production jar's decoration reward, each
// on its scenario; the energy box by a story island's energy, and the chest
// that a story island's beagle digs up.

#include "integration/census/WindowCensus.h"
#include "integration/HudOfferIcons.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using hud_offers::TapIcon;

std::string OffersMoneyBoxTap(int place)
{
    return "tap-ui panelTopRight/Viewport/ScrollContent/OfferIconMoneyBox[" + std::to_string(place) + "]/button\n";
}

// From where `open` leaves the player: waits for the window's element, then taps its help.
std::string OffersHelpTap(const std::string& open, const std::string& shown, const std::string& help)
{
    return open + "wait-ui " + shown + "\nwait 1\ntap-ui " + help + "\n";
}

const census::Area OFFERS_AREA{
    {
        {"", {
            {"do_gift", "OfferDOGiftWindow", TapIcon("panelRight", "hud_new_offer_icon_common[1]"), 1},
            {"expansion", "OfferAchievExtencionWindow", TapIcon("panelRight", "hud_new_offer_icon_common[4]"), 1},
            // The jar first plays what was saved since the last look: the buy button wakes once the count is in.
            {"piggy", "OfferPiggyBankWindow",
                TapIcon("panelRight", "OfferIconPiggyBank") + "wait-ui OfferPiggyBankWindow\nwait 2\n", 1},
            {"piggy_help", "PiggyBankHelpWindow",
                OffersHelpTap(TapIcon("panelRight", "OfferIconPiggyBank"), "OfferPiggyBankWindow/Content/Panel/helpButton",
                    "OfferPiggyBankWindow/Content/Panel/helpButton"),
                2},
            // The help's second page lists what adds to the bank, one task a row.
            {"piggy_help_tasks", "PiggyBankHelpWindow",
                OffersHelpTap(TapIcon("panelRight", "OfferIconPiggyBank"), "OfferPiggyBankWindow/Content/Panel/helpButton",
                    "OfferPiggyBankWindow/Content/Panel/helpButton")
                    + "wait 1\ntap-ui PiggyBankHelpWindow/Content/Panel/nextButton\nwait 1\n",
                2},
            {"board_skin", "OfferBoardSkinWindow", TapIcon("panelRight", "hud_new_offer_icon_common[5]"), 1},
            {"bank_pack_bonus", "OfferBankPackBonusWindow", TapIcon("panelRight", "OfferIconBPB"), 1},
            {"dyn_bank_help", "OfferDynBank3HelpWindow",
                OffersHelpTap(TapIcon("panelRight", "hud_new_offer_icon_common[8]"), "OfferDynBank3Window", "helpBtn"), 2},
            {"pass", "OfferPassWindow", TapIcon("panelRight", "hud_new_offer_icon_common[9]"), 1},
        }},
        {"", {
            {"crystal_box", "OfferMoneyboxCrystalWindow", OffersMoneyBoxTap(1), 1},
            {"crystal_box_help", "MoneyboxHelpWindow",
                OffersHelpTap(OffersMoneyBoxTap(1), "OfferMoneyboxCrystalWindow", "helpBtn"), 2},
            {"coin_box", "OfferMoneyboxCoinWindow", OffersMoneyBoxTap(2), 1},
            {"coin_box_help", "MoneyboxCoinHelpWindow",
                OffersHelpTap(OffersMoneyBoxTap(2), "OfferMoneyboxCoinWindow", "helpBtn"), 2},
            {"invite_progress", "OfferInviteFriendsWindow2",
                "tap-ui buttons/btnInviteFriends\n"
                "wait-ui OfferInviteFriendsRewardWindow\n"
                "wait 1\n"
                "key Escape\n",
                1, "tap-ui OfferInviteFriendsWindow2/Content/Panel/btnClose\n"},
            {"social_group", "OfferSocialGroupWindow", TapIcon("panelLeft", "hud_new_offer_icon_common[2]"), 1},
            {"prod_help", "OfferProdHelpWindow",
                OffersHelpTap(TapIcon("panelLeft", "OfferIconProd"), "OfferProdWindow/Content/Panel/_mainPanel/_endButton",
                    "_helpButton"),
                3},
        }},
        {"announcement", {
            {"new_event", "OfferNewEventWindow", TapIcon("panelLeft", "hud_new_offer_icon_common[3]"), 1},
        }},
        // The server's window queue opens each offer's window once the one before has closed.
        {"offers-queue", {
            {"tutor_reward", "OfferTutorRewardWindow", "", 1},
            // The tutor's reward flies to the counters over the next window first.
            {"energy_storm", "OfferEnergyStormWindow", "wait-ui OfferEnergyStormWindow\nwait 3\n", 1},
            {"decor_story", "OfferDecorStoryWindow", "", 1},
            {"money_pack", "OfferOfFewBankItemsWindow", "", 1},
            {"new_decor", "OfferNewDecorWindow", "", 1},
            {"beagle", "OfferBeagleWindow", "", 0},
            {"beagle_help", "BeagleHelpWindow", "tap-ui OfferBeagleWindow/Content/Panel/_helpButton\n", 2},
            {"vip_preview", "OfferPreviewVipWindowSN",
                "wait-text OfferPreviewVipWindowSN/Content/Panel/VipProperties/row0/Desc "
                "Faster production in buildings, fields and pens\n",
                0},
            {"vip", "OfferVipWindowSN",
                "tap-ui BtnInfo\nwait-text OfferVipWindowSN/Content/Panel/Prices/price1/Sale Save 40%\n", 1},
            {"demolition_man", "OfferBomberWindow", "", 1},
            // The offer's text names its chapter.
            {"chapter_decor", "OfferChapterDecorWindow",
                "wait-text OfferChapterDecorWindow/Content/Panel/Desc Every decoration of Chapter 1 at once, for less\n", 1},
            {"community_gift", "CommunityGiftWindow", "", 2},
        }},
        {"offers-interstitial", {
            {"interstitial", "IADWindowNew", "", 0},
        }},
        {"offers-bomber", {
            {"bomber", "OfferBomber2Window", "tap-cell 22 63\nwait 2\ntap-cell 22 59\n", 1},
        }},
        {"offers-beagle-chest", {
            {"beagle_chest", "BeagleRewardWindow", "tap-cell 18 58\n", 1, "tap-ui BeagleRewardWindow/Content/Panel/btnClose\n"},
        }},
        {"offers-prod-decor", {
            {"decor_reward", "NewDecorRewardWindow",
                TapIcon("panelLeft", "OfferIconProd") +
                "wait-ui OfferProdWindow/Content/Panel/_mainPanel/_endButton\n"
                "wait 1\n"
                "tap-ui OfferProdWindow/Content/Panel/_mainPanel/_endButton\n"
                "wait-ui YouGotItemsWindow\n"
                "wait 2\n"
                "key Escape\n"
                "wait-ui NewDecorRewardWindow\n"
                "wait 3\n",
                1},
        }},
        {"", {
            // The energy box shows by the story energy of an island.
            {"energy_box", "OfferMoneyboxEnergyWindow",
                "tap-ui btnMap\n"
                "wait 1.5\n"
                "tap-ui story_chapter_1/buttons/pin_1\n"
                "wait-ui panelEnergy/Viewport/ScrollContent/OfferIconMoneyBox/button\n"
                "wait 1\n"
                "tap-ui panelEnergy/Viewport/ScrollContent/OfferIconMoneyBox/button\n",
                1},
        }, census::Run::Ends::Away},
        // On arrival the island's beagle digs up its chest, which opens later.
        {"offers-island-beagle-chest", {
            {"island_beagle_chest", "BeagleIslandRewardWindow",
                "tap-ui btnMap\n"
                "wait 1.5\n"
                "tap-ui story_chapter_1/buttons/pin_1\n"
                "wait-ui buttonEnergetics\n"
                "wait 4\n"
                "tap-cell 6 3\n",
                1},
        }, census::Run::Ends::Away},
    },
    {
        {"IADWindow", "nothing in the client opens it: the interstitial offer opens its newer window"},
        {"OfferInviteFriendsWindow",
            "nothing in the client opens it: the HUD's invite button opens the invitation's reward and progress windows"},
    }};

using OffersCensusScriptTest = census::ScreenTest;

TEST_P(OffersCensusScriptTest, TheRightColumnsOfferWindowsReadWhole)
{
    census::Play(OFFERS_AREA.Runs()[0], "offers-right-column", GetParam());
}

TEST_P(OffersCensusScriptTest, TheMoneyBoxesTheInvitationTheCommunityOfferAndTheJarsHelpReadWhole)
{
    census::Play(OFFERS_AREA.Runs()[1], "offers-money-boxes", GetParam());
}

TEST_P(OffersCensusScriptTest, TheNewEventsAnnouncementReadsWhole)
{
    census::Play(OFFERS_AREA.Runs()[2], "offers-announcement", GetParam());
}

TEST_P(OffersCensusScriptTest, TheQueuedOfferWindowsReadWhole)
{
    census::Play(OFFERS_AREA.Runs()[3], "offers-queue", GetParam());
}

TEST_P(OffersCensusScriptTest, TheInterstitialOfferReadsWhole)
{
    census::Play(OFFERS_AREA.Runs()[4], "offers-interstitial", GetParam());
}

TEST_P(OffersCensusScriptTest, TheBombCrateReadsWhole)
{
    census::Play(OFFERS_AREA.Runs()[5], "offers-bomber", GetParam());
}

TEST_P(OffersCensusScriptTest, TheBeaglesChestReadsWhole)
{
    census::Play(OFFERS_AREA.Runs()[6], "offers-beagle-chest", GetParam());
}

TEST_P(OffersCensusScriptTest, TheProductionJarsDecorationRewardReadsWhole)
{
    census::Play(OFFERS_AREA.Runs()[7], "offers-prod-decor", GetParam());
}

TEST_P(OffersCensusScriptTest, TheEnergyBoxOnAStoryIslandReadsWhole)
{
    census::Play(OFFERS_AREA.Runs()[8], "offers-energy-box", GetParam());
}

TEST_P(OffersCensusScriptTest, TheIslandBeaglesChestReadsWhole)
{
    census::Play(OFFERS_AREA.Runs()[9], "offers-island-beagle-chest", GetParam());
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, OffersCensusScriptTest, ::testing::ValuesIn(census::SCREENS), census::ScreenTest::ScreenName);

} // namespace
