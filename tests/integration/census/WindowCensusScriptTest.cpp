// The census's own check, and the windows of the farm's HUD: its buttons'
// windows and the party island's reached from them, then the HUD's offer
// icons' windows in a run of their own, so each column pages down from its top
// through its icons in their order. The farm run's one purchase, the piggy
// bank's, is made for its thank-you window.

#include "integration/census/WindowCensus.h"
#include "integration/HudOfferIcons.h"

#include "UI/WindowsSystem/Components/WindowsHolder.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace {

using hud_offers::TapIcon;

// Both runs are looked up by position further down, Runs()[0] as "hud" and Runs()[1] as
// "offer-icons", so adding or swapping runs here changes what those tests play. Within a run the
// order matters as well. The "salon_tutor" entry taps the party's offer icon, and the salon,
// leaders and guest entries after it tap the party's buttons with no trip of their own, so they
// depend on it having been played. TapIcon's text is joined in front of the rest of a script and
// so runs first. The last list names windows that are not opened, each with its reason.
const census::Area HUD_AREA{
    {
        // In the order played, each opened from where the one before left the
        // player and closed back to it.
        {"", {
            {"quests", "QuestsScreen",
                "tap-ui QuestsIcon/button\n"
                "wait-text questListPart/title Feed for the hens\n",
                1},
            {"quest_details", "QuestsScreen",
                "tap-ui QuestsIcon/button\n"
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
                "wait-text nameTextField Workers' house\n",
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
                TapIcon("panelRight", "OfferIconPiggyBank") +
                "wait-ui OfferPiggyBankWindow/Content/Panel/buyButton\n"
                "wait 5\n"
                "tap-ui OfferPiggyBankWindow/Content/Panel/buyButton\n"
                "wait-ui YouGotItemsWindow\n"
                "wait 3\n",
                2},
            {"prod", "OfferProdWindow",
                TapIcon("panelLeft", "OfferIconProd") +
                "wait-ui OfferProdWindow/Content/Panel/_mainPanel/_endButton\n",
                2},
            // The invitation follows the friend's reward once its coins have landed.
            {"invite", "OfferInviteFriendsRewardWindow",
                "tap-ui buttons/btnInviteFriends\n",
                2, "key Escape\nwait-ui OfferInviteFriendsWindow2\n"},
            {"salon_tutor", "BeautySaloonAnimTutorWindow",
                TapIcon("panelLeft", "OfferIconParty") +
                "wait 4\n"
                "tap-ui rightBottomButtons/beautySaloonBtn\n",
                2},
            {"salon", "BeautySalonWindow",
                "tap-ui rightBottomButtons/beautySaloonBtn\n"
                "wait-ui BeautySaloonAnimTutorWindow\n"
                "wait 1\n"
                "tap-ui BeautySaloonAnimTutorWindow/Content/Panel/playButton\n"
                "wait 1\n",
                1},
            {"party_leaders", "PartyLeaderboardWindow",
                "tap-ui leftBottomButtons/leadersBtn\n"
                "wait 2\n",
                1},
            {"party_guest", "PartyMainGuestWindow",
                "tap-ui partyHUD/MainGuestIcon/button\n",
                1, "tap-ui PartyMainGuestWindow/Content/Panel/closeButton\n"},
        }, census::Run::Ends::Away},
        {"", {
            {"few_items", "OfferOfFewBankItemsNewWindow", TapIcon("panelLeft", "hud_new_offer_icon_common[1]"), 1},
            {"tiger", "StoryOfferMeta6Window",
                TapIcon("panelLeft", "OfferIconMeta6") + "wait-ui Panel/tabs/tabRewards\n", 1},
            {"demolition", "OfferOfDemolitionItemsWindow", TapIcon("panelRight", "hud_new_offer_icon_common[2]"), 1},
            {"energy", "OfferEnergyWindow", TapIcon("panelRight", "hud_new_offer_icon_common[3]"), 1},
            {"scroll_pack", "OfferScrollPackWindow", TapIcon("panelRight", "hud_new_offer_icon_common[6]"), 1},
            {"month", "OfferMOWindow", TapIcon("panelRight", "OfferIconMO"), 1},
            {"dyn_bank", "OfferDynBank3Window", TapIcon("panelRight", "hud_new_offer_icon_common[8]"), 1},
        }},
    },
    {
        {"CheatItemsAddWindow", census::DEVELOPER_WINDOW},
        {"CheatItemsWindow", census::DEVELOPER_WINDOW},
        {"NativeAdTestWindow", census::DEVELOPER_WINDOW},
        {"PartySubmarineDevGameScreen", census::DEVELOPER_WINDOW},
    }};

// Compares two sets of class names in both directions: what the areas list, opened or unplayed,
// and what WindowsHolder registers. The checks are EXPECTs, so one run reports every mismatch
// instead of stopping at the first.
TEST(WindowCensusTest, EveryRegisteredWindowIsOpenedOrNamedWithItsReason)
{
    // Marks per window class, starting from 0: opening sets the value 1 and naming adds 2. Only 1
    // (opened) and 2 (named once) are accepted at the end.
    std::map<std::string, int> listed;
    // Goes through the areas that All() returns and not just HUD_AREA, so a window may be covered
    // by another area's run.
    for (const census::Area* area : census::Area::All()) {
        for (const census::Run& run : area->Runs()) {
            for (const census::Window& window : run.Windows) {
                // Or-ing lets a class be opened more than once: QuestsScreen comes from both
                // "quests" and "quest_details" and still ends at 1.
                listed[window.Class] |= 1;
            }
        }
        for (const census::Unplayed& window : area->Unplayeds()) {
            // Adding instead of or-ing makes a repeat visible: a class named twice reaches 4, and
            // one both opened and named reaches 3, whichever area comes first.
            listed[window.Class] += 2;
            EXPECT_FALSE(window.Why.empty()) << window.Class;
        }
    }
    std::set<std::string> registered;
    // A newly registered window fails here until a run opens it or an unplayed list names it with
    // a reason.
    for (const auto& [name, path] : WindowsHolder::Windows()) {
        registered.insert(name);
        EXPECT_TRUE(listed.count(name) > 0) << name << " is neither opened nor named";
    }
    // The reverse direction catches a listed class that was mistyped, renamed or is no longer
    // registered.
    for (const auto& [name, marks] : listed) {
        EXPECT_TRUE(registered.count(name) > 0) << name << " is not a registered window";
        EXPECT_TRUE(marks == 1 || marks == 2) << name << " is both opened and named, or named twice";
    }
}

using WindowCensusScriptTest = census::ScreenTest;

// Plays the first run once for each screen parameter. The windows of a run share one play, so a
// window that fails to close can upset the entries after it.
TEST_P(WindowCensusScriptTest, EveryWindowAPlayerOpensReadsWhole)
{
    census::Play(HUD_AREA.Runs()[0], "hud", GetParam());
}

// Plays the second run on its own, so its icons do not depend on where the long first run left the
// player.
TEST_P(WindowCensusScriptTest, EveryOfferIconsWindowReadsWhole)
{
    census::Play(HUD_AREA.Runs()[1], "offer-icons", GetParam());
}

// Both TEST_P bodies belong to this one suite, so a single instantiation covers them: each entry
// of SCREENS gives two tests, with ScreenName supplying the suffix of their names.
INSTANTIATE_TEST_SUITE_P(EveryScreen, WindowCensusScriptTest, ::testing::ValuesIn(census::SCREENS), census::ScreenTest::ScreenName);

} // namespace
