// The native adverts of the windows that carry one, played by input scripts
// against the development server: the scenario's player has each window's
// native-advert point served by the AdMob partner, whose test device gets a
// test advert. The player opens the window; it shows the advert in its own
// widgets, headline and call to action included, reads whole, and reports the
// show of its point.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"
#include "integration/HudOfferIcons.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string SCENARIO = "account-native-adverts";
const std::string HEADLINE = "Sunny Garden: match flowers";
const std::string CALL_TO_ACTION = "Install";

struct AdvertWindow {
    const char* Name;
    int Point;
    // The player's way to the window.
    std::string Reach;
    const char* Window;
    // The advert's node in the window.
    const char* Advert;
    std::vector<std::string> Arguments;
};

std::ostream& operator<<(std::ostream& out, const AdvertWindow& window) { return out << window.Name; }

const std::string SUBMARINE_LOBBY = "wait-loaded\nwait 2\n" + hud_offers::TapIcon("panelLeft", hud_offers::SUBMARINE) + "wait-ui startButton\nwait 2\n";

const std::vector<AdvertWindow> WINDOWS = {
    {"Achievements", 97, "wait-loaded\nwait 2\ndrag-cells 21 62 17 66 0.5\nwait 1\ntap-cell 25 61\n", "AchievementsScreen",
        "achievementsList/scrollRect/content/nativeAdView", {}},
    {"Expansion", 99, "wait-loaded\nwait 2\npinch 640 400 500 100 1\nwait 1\ntap-cell 35 77\n", "BuyExpansionNewWindow", "_mainPanel/_nativeAd", {}},
    {"Newspaper", 100, "wait-loaded\nwait 2\ntap-ui btnNews\n", "NewspaperWindow", "Panel/_nativeAd", {}},
    {"Rating", 101, "wait-loaded\nwait 2\ntap-ui btnRating\n", "RatingWindow", "Panel/_nativeAd", {}},
    // The sample's joined friend's reward comes first.
    {"InviteFriends", 103,
        "wait-loaded\nwait 2\ntap-ui buttons/btnInviteFriends\n"
        "wait-ui OfferInviteFriendsRewardWindow/Content/Panel/getRwdBtn\nwait 1.5\n"
        "tap-ui OfferInviteFriendsRewardWindow/Content/Panel/getRwdBtn\nwait-ui OfferInviteFriendsWindow2/Content/Panel/btn\n",
        "OfferInviteFriendsWindow2",
        "OfferInviteFriendsWindow2/Content/Panel/_nativeAd", {}},
    {"SubmarineLobby", 104, SUBMARINE_LOBBY, "SubmarineMainWindow", "SubmarineMainWindow/Content/Panel/_nativeAd", {"--size", "1920x1080"}},
    // A dive: the catapult drawn and released, a few taps, then the crash.
    {"SubmarineEnd", 105,
        SUBMARINE_LOBBY + "tap-ui startButton\nwait 2\ndrag 1300 540 1100 620 0.5\nwait 1.5\n"
                          "tap 1650 900\nwait 0.3\ntap 1650 900\nwait 0.3\ntap 1650 900\nwait-ui okBtn\n",
        "SubmarineEndGameWindow", "SubmarineEndGameWindow/Content/Panel/_nativeAd", {"--size", "1920x1080"}},
};

class NativeAdvertWindowsScriptTest : public ::testing::TestWithParam<AdvertWindow> {
protected:
    NativeAdvertWindowsScriptTest() { _server.Start({{"--scenario", SCENARIO}, {}}); }

    DevServerProcess _server;
    FarmScriptRun _run{"native-advert-windows"};
};

TEST_P(NativeAdvertWindowsScriptTest, TheWindowShowsTheAdvertInItsOwnWidgetsAndReportsItsPoint)
{
    const AdvertWindow& window = GetParam();
    const std::string advert = window.Advert;
    std::string output;
    const int status = _run.Play(_server,
        window.Reach + "wait-text " + advert + "/adHeadline " + HEADLINE + "\n" + "wait-text " + advert + "/adCallToAction "
            + CALL_TO_ACTION + "\n" + "wait-text " + advert + "/sponsoredText Sponsored\nwait 1\n" + "check-window " + window.Window
            + "\nquit\n",
        90, output, window.Arguments);
    ASSERT_EQ(status, 0) << output;

    std::vector<std::string> acts;
    for (const engine::json::Value& sent : FarmScriptRun::Sent(_server, "adprtntr")) {
        if (sent.value("id", 0) == window.Point) {
            acts.push_back(sent.value("act", std::string()));
        }
    }
    EXPECT_EQ(acts, std::vector<std::string>{"show"}) << output;
}

INSTANTIATE_TEST_SUITE_P(Windows, NativeAdvertWindowsScriptTest, ::testing::ValuesIn(WINDOWS),
    [](const ::testing::TestParamInfo<AdvertWindow>& info) { return std::string(info.param.Name); });

} // namespace
