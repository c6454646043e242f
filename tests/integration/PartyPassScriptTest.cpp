// The party pass window against the development server. Past its last row,
// with the premium pass bought, the idol counts the stars beyond the last row
// and pays its waiting reward, and the window offers no second purchase of the
// pass. Without the premium pass, the first free reward taken on a line past
// the first one brings the host's two lines on the premium pass, once.

#include "integration/HelpCarouselPerson.h"
#include "integration/HudOfferIcons.h"
#include "integration/ScreenScriptFixture.h"

#include "UI/ControlElements/ButtonText.h"
#include "UI/Screens/Party/PartyPremiumPassWindow.h"
#include "UI/Screens/Party/Pass/PartyPremiumPassIdol.h"

#include "Tutors/Party/PartyTutorHawaii.h"
#include "Utils/Utils.h"

#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each test here goes the same way: the party's icon takes the player to the island, the HUD's
// pass button opens the pass window, and a script taps inside it. The tests then compare three
// views of the result: the live window object, the commands the client sent, and the record the
// server saved. A script must finish before its effects are read, and a command's answer is
// awaited before its command or the saved record is checked.
constexpr int PARTY = 1551;
const std::string PANEL = "PartyPremiumPassWindow/Content/Panel/";

// Both tests on this fixture are parameterized by screen size, so layout-dependent taps and
// screenshots are tried at each one.
class PartyPassIdolScriptTest : public ScreenScriptFixture, public ::testing::WithParamInterface<ScreenSize> {
protected:
    PartyPassIdolScriptTest() : ScreenScriptFixture("party_pass_idol", "party-pass-idol") {}
};

TEST_P(PartyPassIdolScriptTest, TheIdolPaysItsWaitingRewardAndTheBoughtPassIsNotOfferedAgain)
{
    const Screen screen = LoadAt(GetParam());
    GameInputScriptView view;
    ASSERT_TRUE(Play(*screen.Host, view, "wait 2\n" + hud_offers::TapIcon("panelLeft", "OfferIconParty")
            + "wait 5\nwait-ui rightBottomButtons/battlePassBtn\ntap-ui rightBottomButtons/battlePassBtn\nwait-ui " + PANEL
            + "idol/btn\nwait 1\nscreenshot " + GetParam().Shot("party_pass_idol") + "\n"));
    // This pointer is fetched once and used again after the idol is tapped, so the later script
    // must leave the window open.
    const auto* window = Open<PartyPremiumPassWindow>();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->idol.Get(), nullptr);
    EXPECT_EQ(window->idol->progressBarText->GetText(), "15/10") << "one waiting reward and 45 - 30 stars past the last row";
    EXPECT_FALSE(window->buyPremiumBtn->GetGameObject().ActiveSelf()) << "the pass is bought: nothing to activate";
    // The count is taken before the tap, so the check below measures the gain and not the
    // scenario's starting sum. An item missing from both records reads as -1 twice and fails,
    // since -1 is not -1 + 5.
    const int crystals = FarmScriptRun::SavedRecord(_server)["items"].value("2", -1);

    ASSERT_TRUE(Play(*screen.Host, view, "tap-ui " + PANEL + "idol/btn\nwait 2\n"));
    // Waiting here keeps the saved record from being read before the server has handled the claim,
    // and guarantees that front() below has an element.
    ASSERT_TRUE(UntilAnswered([this] { return !Sent("story_action_battlepass_totem").empty(); }));
    EXPECT_EQ(Sent("story_action_battlepass_totem").front().value("aid", -1), PARTY);
    const engine::json::Value record = FarmScriptRun::SavedRecord(_server);
    EXPECT_EQ(record["items"].value("2", -1), crystals + 5) << "the idol's five crystals";
    EXPECT_TRUE(record["story_actions"][std::to_string(PARTY)]["battlepass"]["totem"]["reward"].empty());
    // The claim uses up one full bar of ten: 15 - 10 leaves 5, too few for another reward.
    EXPECT_EQ(window->idol->progressBarText->GetText(), "5/10");
    EXPECT_FALSE(window->idol->btn->GetGameObject().ActiveSelf()) << "no idol reward waits any more";
}

TEST_P(PartyPassIdolScriptTest, TheHelpCarouselShowsThePartyHostByName)
{
    const Screen screen = LoadAt(GetParam());
    GameInputScriptView view;
    ASSERT_TRUE(Play(*screen.Host, view, "wait 2\n" + hud_offers::TapIcon("panelLeft", "OfferIconParty")
            + "wait 5\nwait-ui rightBottomButtons/battlePassBtn\ntap-ui rightBottomButtons/battlePassBtn\nwait-ui " + PANEL
            + "helpBtn\nwait 1\ntap-ui " + PANEL + "helpBtn\nwait 2\nscreenshot " + GetParam().Shot("party_pass_help") + "\n"));
    EXPECT_TRUE(help_carousel::ShowsPersonNamed(Utils::Localize("director_party1")));
}

// The pass's 16 stars reach its second line, whose free reward waits; the first is taken.
class PartyPassPremiumTutorScriptTest : public ScreenScriptFixture {
protected:
    PartyPassPremiumTutorScriptTest() : ScreenScriptFixture("party_pass_premium_tutor", "party-pass-premium-tutorial") {}

    std::vector<int> SavedHawaiiFlags() const { return SentSetting(std::string(PartyTutorHawaii::KEY)); }
};

TEST_F(PartyPassPremiumTutorScriptTest, TheSecondLinesRewardBringsTheHostsTwoLinesOnThePremiumPassOnce)
{
    // The size is fixed because the script below taps the point 640 360, the middle of a 1280 by
    // 720 screen; change the two together.
    const Screen screen = LoadAt({1280, 720});
    GameInputScriptView view;
    // The row index in a script path counts from one, so [2] is the second line, while the command
    // sent for it carries tid 1.
    const std::string secondLine = PANEL + "scrollViewAdvanced/scrollContent/PartyPassLineRow[2]/container/"
                                           "PartyPremiumPassElementGroup/normalElement/button";
    ASSERT_TRUE(Play(*screen.Host, view, "wait 2\n" + hud_offers::TapIcon("panelLeft", "OfferIconParty")
            + "wait 5\nwait-ui rightBottomButtons/battlePassBtn\ntap-ui rightBottomButtons/battlePassBtn\nwait-ui " + secondLine
            + "\nwait 1\ntap-ui " + secondLine + "\nwait 3\n"));
    EXPECT_EQ(LineText(), Utils::Localize("party_tutor_premium_1"));
    const auto* window = Open<PartyPremiumPassWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->CanClose.Value()) << "the window stays while the host speaks";

    // With the host speaking, this tap moves her on to the second line; the tap in the middle of
    // the screen then ends that one and lets the window close again.
    ASSERT_TRUE(Play(*screen.Host, view, "tap-ui " + PANEL + "buyPremiumBtn\nwait 2\n"));
    EXPECT_EQ(LineText(), Utils::Localize("party_tutor_premium_2")) << "the buy button ends the first line";
    ASSERT_TRUE(Play(*screen.Host, view, "tap 640 360\nwait 1\n"));
    EXPECT_TRUE(window->CanClose.Value());
    ASSERT_TRUE(UntilAnswered([this] { return !SavedHawaiiFlags().empty(); }));
    // Only the last saved value is compared, so earlier saves of the flags do not affect the
    // check.
    EXPECT_EQ(SavedHawaiiFlags().back(), 2047) << "the premium step is recorded";
    EXPECT_EQ(Sent("story_action_battlepass").front().value("tid", -1), 1);
}

// Two tests at two sizes make four runs; the premium tutorial test is a plain TEST_F and is not
// multiplied.
INSTANTIATE_TEST_SUITE_P(Sizes, PartyPassIdolScriptTest, ::testing::Values(ScreenSize{1280, 720}, ScreenSize{1024, 768}),
    ScreenSize::Name);

} // namespace
