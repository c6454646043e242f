// The built client against the development server, played by an input
// script: the HUD's airship button taps the sample farm's airship, which opens the fair, whose first-visit
// tutorial is clicked through; a box is loaded and the airship sent
// ("fair2goodssend"); a load's reward reads whole and the rating tab shows it
// is chosen. Screenshots of the loading and the rating tabs are left
// in the temporary folder.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include "engine/core/Color.h"
#include "engine/json/Value.h"
#include "engine/render/RenderTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace {

class AirshipFairScriptTest : public ::testing::Test {
protected:
    AirshipFairScriptTest()
    {
        // The sample's offer and event icons stay off the farm, and its PvP contest, which would
        // take the airship's tap, is over: the fair runs alone, on its first visit.
        _server.Start({{"--scenario", "attractions-fair-tutorial"}, {}});
    }

    DevServerProcess _server;
    FarmScriptRun _run{"airship"};
};

TEST_F(AirshipFairScriptTest, ATapOnTheAirshipOpensTheFairWhoseTutorialLeadsToALoadedSend)
{
    const auto folder = std::filesystem::temp_directory_path();
    const std::filesystem::path loading = folder / "airship-loading.png";
    const std::filesystem::path rating = folder / "airship-rating.png";
    std::filesystem::remove(loading);
    std::filesystem::remove(rating);
    std::string output;
    const int status = _run.Play(_server,
        "wait-loaded\nwait 1\ntap-ui btnAirship\nwait 2\n"
        // The tutorial's first page shows; three taps turn to the others and the fourth ends it.
        "tap-ui _tutor\nwait 0.5\ntap-ui _tutor\nwait 0.5\ntap-ui _tutor\nwait 0.5\n"
        "tap-ui _tutor\nwait 1\n"
        "tap-ui loadingPanel/buttonPlus\nwait 0.3\ntap-ui loadingPanel/buttonPlus\nwait 1.5\nscreenshot " + loading.string() + "\n"
        "tap-ui _sendButton\nwait 3\ntap-ui tab2\nwait 2\nscreenshot " + rating.string() + "\nwait 0.5\nquit\n",
        90, output, {"--seed", "5", "--fixed-step", "33"});
    ASSERT_EQ(status, 0) << output;
    EXPECT_NE(output.find("[winOpen] win : AirshipWindow"), std::string::npos) << output;

    const std::vector<std::string> commands = FarmScriptRun::Commands(_server);
    EXPECT_EQ(std::count(commands.begin(), commands.end(), "fair2goodssend"), 1) << ::testing::PrintToString(commands);
    const std::vector<engine::json::Value> sent = FarmScriptRun::Sent(_server, "fair2goodssend");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].dump().find("\"cnt\":2") != std::string::npos, true) << sent[0].dump();
    EXPECT_TRUE(std::filesystem::exists(loading));
    EXPECT_TRUE(std::filesystem::exists(rating));
}

// Loaded goods show their reward slot by slot, each an icon over its count; the tab
// the player chose keeps the chosen tab's colour (at 1024x768 the tabs lie at the
// window's foot, their left ends at x 385 and 523).
TEST_F(AirshipFairScriptTest, TheLoadsRewardReadsWholeAndTheChosenTabKeepsItsColour)
{
    const std::filesystem::path rating = std::filesystem::temp_directory_path() / "airship-rating-tab.png";
    std::filesystem::remove(rating);
    std::string output;
    const int status = _run.Play(_server,
        "wait-loaded\nwait 1\ntap-ui btnAirship\nwait 2\n"
        "tap-ui _tutor\nwait 0.5\ntap-ui _tutor\nwait 0.5\ntap-ui _tutor\nwait 0.5\ntap-ui _tutor\nwait 1\n"
        "tap-ui loadingPanel/buttonPlus\nwait 1.5\ncheck-window AirshipWindow\n"
        "tap-ui tab2\nwait 1\nscreenshot " + rating.string() + "\ncheck-window AirshipWindow\nquit\n",
        90, output, {"--seed", "5", "--fixed-step", "33", "--size", "1024x768"});
    ASSERT_EQ(status, 0) << output;
    const render_test::Image shot(rating);
    ASSERT_TRUE(shot.Loaded());
    const engine::Color loading = shot.At(385, 600);
    const engine::Color chosen = shot.At(523, 600);
    EXPECT_GT(chosen.r, loading.r + 0.2f) << "the rating tab wears the chosen colour, the loading tab the other";
    EXPECT_GT(chosen.g, loading.g + 0.15f);
}

} // namespace

namespace {

// The fair with the player's airship 50 minutes from home (of a 90-minute
// flight whose full speed-up costs 6 crystals) and one fair ticket in store.
struct FairSpeedUpCase {
    const char* Name;
    const char* Taps;
    const char* PaidKey;
    int Paid;
    const char* SpentItem;
    int Left;
};

void PrintTo(const FairSpeedUpCase& paid, std::ostream* out) { *out << paid.Name; }

class AirshipFairSpeedUpScriptTest : public ::testing::TestWithParam<FairSpeedUpCase> {
protected:
    AirshipFairSpeedUpScriptTest() { _server.Start({{"--scenario", "attractions-fair-away"}, {}}); }

    DevServerProcess _server;
    FarmScriptRun _run{"airship-speed-up"};
};

TEST_P(AirshipFairSpeedUpScriptTest, TheAwayAirshipComesBackForWhatThePlayerPays)
{
    const FairSpeedUpCase& paid = GetParam();
    const std::filesystem::path away = std::filesystem::temp_directory_path() / (std::string("airship-away-") + paid.Name + ".png");
    std::filesystem::remove(away);
    std::string output;
    const int status = _run.Play(_server,
        // The ticket box reads the tickets held over the one the speed-up takes.
        "wait-loaded\nwait 1\ntap-ui btnAirship\nwait 2\nwait-text _ticketItemCount 1/1\nscreenshot " + away.string() + "\n"
            + paid.Taps + "wait 2\nquit\n",
        90,
        output, {"--seed", "5", "--fixed-step", "33"});
    ASSERT_EQ(status, 0) << output;
    EXPECT_NE(output.find("[winOpen] win : AirshipWindow"), std::string::npos) << output;

    const std::vector<engine::json::Value> sent = FarmScriptRun::Sent(_server, "fair2speedup");
    ASSERT_EQ(sent.size(), 1u) << ::testing::PrintToString(FarmScriptRun::Commands(_server));
    EXPECT_EQ(sent[0].value(paid.PaidKey, 0), paid.Paid) << sent[0].dump();
    int keys = 0;
    for (const char* key : {"ticket", "tp", "c"}) {
        keys += sent[0].contains(key) ? 1 : 0;
    }
    EXPECT_EQ(keys, 1) << "exactly one way of paying: " << sent[0].dump();
    const engine::json::Value saved = FarmScriptRun::SavedRecord(_server);
    EXPECT_EQ(saved["items"].value(paid.SpentItem, -1), paid.Left);
    EXPECT_EQ(saved["fair2"]["data"]["users"]["1"].value("gtm", -1), 0) << "the airship is home";
    EXPECT_TRUE(std::filesystem::exists(away));
}

INSTANTIATE_TEST_SUITE_P(EveryPayment, AirshipFairSpeedUpScriptTest,
    ::testing::Values(FairSpeedUpCase{"ticket", "tap-ui _ticketButton\n", "ticket", 1, "150", 0},
        // 50 of 90 minutes left: ceil(6 * 3000 / 5400) crystals, confirmed by a second tap.
        FairSpeedUpCase{"crystals", "tap-ui _moneyButton\nwait 0.5\ntap-ui _moneyButton\n", "c", 4, "2", 21}),
    [](const ::testing::TestParamInfo<FairSpeedUpCase>& info) { return std::string(info.param.Name); });

} // namespace

namespace {

// The fair's advert (point 10) served by the test partner while the airship is away.
class AirshipFairAdvertScriptTest : public ::testing::Test {
protected:
    AirshipFairAdvertScriptTest() { _server.Start({{"--scenario", "attractions-fair-away-advert"}, {}}); }

    DevServerProcess _server;
    FarmScriptRun _run{"airship-advert"};
};

// The watched advert is reported as the fair's point, whose answer brings the airship home
// to be loaded again; its button was reported seen once, as it showed.
TEST_F(AirshipFairAdvertScriptTest, TheWatchedAdvertBringsTheAirshipHome)
{
    std::string output;
    const int status = _run.Play(_server,
        "wait-loaded\nwait 1\ntap-ui btnAirship\nwait 2\ncheck-window AirshipWindow\nwait 2\n"
        "tap-ui _advButton\nwait-text Panel/main Rewarded! Close the window\nwait 0.5\nkey Escape\n"
        "wait-ui loadingPanel/buttonPlus\nwait 1\nquit\n",
        90, output, {"--seed", "5", "--fixed-step", "33"});
    ASSERT_EQ(status, 0) << output;
    const std::vector<engine::json::Value> watched = FarmScriptRun::Sent(_server, "adprtntr");
    const std::vector<std::string> commands = FarmScriptRun::Commands(_server);
    ASSERT_EQ(watched.size(), 1u) << ::testing::PrintToString(commands);
    EXPECT_EQ(watched[0].value("id", 0), 110) << "the test partner's record: " << watched[0].dump();
    EXPECT_EQ(std::count(commands.begin(), commands.end(), "fair2speedup"), 0) << "the advert alone brings it home";
    EXPECT_EQ(FarmScriptRun::SavedRecord(_server)["fair2"]["data"]["users"]["1"].value("gtm", -1), 0);
    const std::vector<engine::json::Value> seen = FarmScriptRun::Logs(_server, "ad_win_seen");
    ASSERT_EQ(seen.size(), 1u) << "once for its one showing, not once a refresh";
    EXPECT_EQ(seen[0].value("ad_id", 0), 10) << seen[0].dump();
}

// The fair under the player's festive airship skin, two days left, whose coins grow by half.
class AirshipFairSkinScriptTest : public ::testing::Test {
protected:
    AirshipFairSkinScriptTest() { _server.Start({{"--scenario", "buildings-airship-skin"}, {}}); }

    DevServerProcess _server;
    FarmScriptRun _run{"airship-skin"};
};

// The skin's header names it with its own countdown; two units of wheat (4 coins each) show their
// 8 coins and, below the bonus line, the 12 the send pays, which the server pays too.
TEST_F(AirshipFairSkinScriptTest, TheSkinsHeaderAndBonusShowAndTheSendPaysTheBonus)
{
    std::string output;
    const int status = _run.Play(_server,
        "wait-loaded\nwait 1\ntap-ui btnAirship\nwait-text timerTitlePanel/title Airship fair: festive airship\n"
        "tap-ui loadingPanel/buttonPlus\nwait 0.3\ntap-ui loadingPanel/buttonPlus\n"
        "wait-text _rewardPanel/reward1/extra 12\nwait 1\ncheck-window AirshipWindow\n"
        "tap-ui _sendButton\nwait 3\nquit\n",
        90, output, {"--seed", "5", "--fixed-step", "33", "--size", "1024x768"});
    ASSERT_EQ(status, 0) << output;
    ASSERT_EQ(FarmScriptRun::Sent(_server, "fair2goodssend").size(), 1u) << ::testing::PrintToString(FarmScriptRun::Commands(_server));
    EXPECT_EQ(FarmScriptRun::SavedRecord(_server)["items"].value("1", -1), 1500 + 12);
}

// The skin runs out while the fair's window is open (its skin ends 15 s after the server starts,
// on the clock, so the run keeps the clock's pace): the window closes and opens again with the
// plain title.
TEST(AirshipFairSkinEndingScriptTest, TheWindowReopensWithThePlainTitleWhenTheSkinEnds)
{
    DevServerProcess server;
    server.Start({{"--scenario", "buildings-airship-skin-ending"}, {}});
    const FarmScriptRun run{"airship-skin-ending"};
    std::string output;
    const int status = run.Play(server,
        "wait-loaded\nwait 1\ntap-ui btnAirship\nwait-text timerTitlePanel/title Airship fair: festive airship\n"
        "wait-text AirshipWindow/Content/Panel/title Airship\nwait 1\ncheck-window AirshipWindow\nquit\n",
        60, output, {"--size", "1024x768"});
    ASSERT_EQ(status, 0) << output;
    const auto opened = [&output] {
        std::size_t count = 0;
        for (std::size_t at = output.find("[winOpen] win : AirshipWindow"); at != std::string::npos;
             at = output.find("[winOpen] win : AirshipWindow", at + 1)) {
            ++count;
        }
        return count;
    };
    EXPECT_EQ(opened(), 2u) << "opened by the tap, then again once the skin ended";
}

// The airship still to build wants a permit (item 956) the player lacks, which a build pack
// (offer 621, bank position 1702) sells.
class AirshipBuyOfferScriptTest : public ::testing::Test {
protected:
    AirshipBuyOfferScriptTest() { _server.Start({{"--scenario", "buildings-airship-offer"}, {}}); }

    DevServerProcess _server;
    FarmScriptRun _run{"airship-offer"};
};

// The pack slides out from under the purchase window (at 1024x768 its panel stands right of the
// window, at x 835); bought, the permit builds the airship from the window that now shows alone.
TEST_F(AirshipBuyOfferScriptTest, ThePackBesideThePurchaseSellsThePermitThatBuildsTheAirship)
{
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "airship-buy-offer.png";
    std::filesystem::remove(shot);
    std::string output;
    const int status = _run.Play(_server,
        "wait-loaded\nwait 1\ntap-ui btnAirship\nwait-text _rightPanel/_rightTitle Fly today\nwait 1\n"
        "screenshot " + shot.string() + "\ncheck-window AirshipBuyWindow\n"
        "tap-ui _rightPanel/_rightBuyButton\nwait-ui YouGotItemsWindow/Content/Panel/getRwdBtn\nwait 1\n"
        "tap-ui YouGotItemsWindow/Content/Panel/getRwdBtn\nwait 2\n"
        "wait-ui OfferBankPackBonusWindow/Content/Panel/closeButton\ntap-ui OfferBankPackBonusWindow/Content/Panel/closeButton\nwait 2\n"
        "tap-ui btnAirship\nwait-ui AirshipBuyWindow/Content/_mainPanel/face/buyButton\nwait 1\n"
        "tap-ui AirshipBuyWindow/Content/_mainPanel/face/buyButton\nwait 2\nquit\n",
        90, output, {"--size", "1024x768"});
    ASSERT_EQ(status, 0) << output;
    const render_test::Image opened(shot);
    ASSERT_TRUE(opened.Loaded());
    const engine::Color pack = opened.At(835, 260);
    EXPECT_TRUE(pack.r > 0.9f && pack.g > 0.78f && pack.b > 0.6f && pack.b < 0.8f)
        << "the pack's panel, not the map: " << pack.r << " " << pack.g << " " << pack.b;
    const std::vector<engine::json::Value> payments = FarmScriptRun::Sent(_server, "payment");
    ASSERT_EQ(payments.size(), 1U) << ::testing::PrintToString(FarmScriptRun::Commands(_server));
    EXPECT_EQ(payments[0]["pos"], 1702);
    const engine::json::Value record = FarmScriptRun::SavedRecord(_server);
    EXPECT_EQ(record["maps"]["1"]["objects"]["1031"].value("l", 0), 2) << "built with the permit";
    EXPECT_EQ(record["items"].value("956", -1), 0) << "the permit was spent on it";
}

class AirshipFairUpgradeScriptTest : public ::testing::Test {
protected:
    AirshipFairUpgradeScriptTest() { _server.Start({{"--scenario", "attractions-fair-away"}, {}}); }

    DevServerProcess _server;
    FarmScriptRun _run{"airship-upgrade"};
};

// The sample room holds 12 units a flight, the catalogue's start, and offers 16 for 8 crystals,
// paid with two taps.
TEST_F(AirshipFairUpgradeScriptTest, TheUpgradeWindowBuysTheNextCapacityOnceTheAirshipIsHome)
{
    std::string output;
    const int status = _run.Play(_server,
        "wait-loaded\nwait 1\ntap-ui btnAirship\nwait 2\ntap-ui _ticketButton\nwait 2\n"
        "tap-ui _upgradeButton\nwait 1.5\ntap-ui _buyButton\nwait 0.5\ntap-ui _buyButton\nwait 2\nquit\n",
        90, output, {"--seed", "5", "--fixed-step", "33"});
    ASSERT_EQ(status, 0) << output;
    EXPECT_NE(output.find("[winOpen] win : AirshipUpgradeWindow"), std::string::npos) << output;
    const std::vector<engine::json::Value> sent = FarmScriptRun::Sent(_server, "fair2addcpct");
    ASSERT_EQ(sent.size(), 1u) << ::testing::PrintToString(FarmScriptRun::Commands(_server));
    EXPECT_EQ(sent[0].value("k", 0), 4) << "the slots above the start after the purchase: " << sent[0].dump();
    const engine::json::Value saved = FarmScriptRun::SavedRecord(_server);
    EXPECT_EQ(saved["fair2"].value("c", 0), 16);
    EXPECT_EQ(saved["items"].value("2", -1), 25 - 8) << "the server took the capacity's price";
}

// The fair over with the player second in the room: the reward window shows the place's cup
// and chest, and its take brings the second place's 6 crystals.
TEST(AirshipFairSecondPlaceScriptTest, TheSecondPlacesRewardShowsItsCupAndPaysItsCrystals)
{
    DevServerProcess server;
    server.Start({{"--scenario", "buildings-airship-ended-second"}, {}});
    const FarmScriptRun run{"airship-second"};
    std::string output;
    const int status = run.Play(server,
        "wait-loaded\nwait 1\ntap-ui btnAirship\nwait-text _getButton Take\nwait 1\ncheck-window AirshipRewardWindow\n"
        "tap-ui _getButton\nwait-ui YouGotItemsWindow/Content/Panel/getRwdBtn\nwait 1\nquit\n",
        60, output, {"--seed", "5", "--fixed-step", "33", "--size", "1024x768"});
    ASSERT_EQ(status, 0) << output;
    ASSERT_EQ(FarmScriptRun::Sent(server, "fair2rwrd").size(), 1u) << ::testing::PrintToString(FarmScriptRun::Commands(server));
    EXPECT_EQ(FarmScriptRun::SavedRecord(server)["items"].value("2", -1), 25 + 6);
}

class AirshipFairJoinScriptTest : public ::testing::Test {
protected:
    // The room's fair is over with its prize not taken, while the sample's fair window still runs.
    AirshipFairJoinScriptTest() { _server.Start({{"--scenario", "buildings-airship-ended"}, {}}); }

    DevServerProcess _server;
    FarmScriptRun _run{"airship-join"};
};

TEST_F(AirshipFairJoinScriptTest, TheTakenPrizeLetsTheAirshipJoinTheRunningFair)
{
    std::string output;
    const int status = _run.Play(_server,
        "wait-loaded\nwait 1\ntap-ui btnAirship\nwait 2\ntap-ui _getButton\nwait 3\nkey Escape\nwait 1.5\n"
        "tap-ui btnAirship\nwait 3\nquit\n",
        90, output, {"--seed", "5", "--fixed-step", "33"});
    ASSERT_EQ(status, 0) << output;
    const std::vector<std::string> commands = FarmScriptRun::Commands(_server);
    const auto prize = std::find(commands.begin(), commands.end(), "fair2rwrd");
    ASSERT_NE(prize, commands.end()) << ::testing::PrintToString(commands);
    ASSERT_NE(std::find(prize, commands.end(), "fair2init"), commands.end()) << "the join follows the prize";
    const std::vector<engine::json::Value> joined = FarmScriptRun::Sent(_server, "fair2init");
    ASSERT_EQ(joined.size(), 1u);
    EXPECT_EQ(joined[0].value("tid", 0), 1) << joined[0].dump();
    EXPECT_NE(output.rfind("[winOpen] win : AirshipWindow"), std::string::npos) << output;
}

} // namespace
