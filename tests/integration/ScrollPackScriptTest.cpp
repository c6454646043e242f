// The built client against the development server, played by an input
// script: the sample scroll pack 1401's icon opens its window of packs, the
// first of which is free; its button sends one "actionrwrs" of the offer, the
// server gives the pack's 300 coins and sells it out, and the window closes.
// A screenshot shows the window. The starter pack 1402 opens its one panel,
// which reads whole and whose wheels, held down, tell what their item is for,
// and its price pays in the store stand-in: the server
// credits the pack's crystals and coins once and the window closes. With the
// test partner serving advert point 7, the gift pack's third pack is the
// energy for a video: its Watch plays the test advert, the window closes, and
// once the advert has paid the offer's prize is claimed with the advert's
// record and the energy is credited. A gift pack whose free pack was taken
// and whose time runs out asks the server for new packs once, on the home
// farm, and its icon then opens the renewed packs with the free one back.

#include "integration/DevServerFixture.h"
#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"
#include "integration/HudOfferIcons.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int SCROLL_PACK = 1401;

class ScrollPackScriptTest : public ::testing::Test {
protected:
    ScrollPackScriptTest()
    {
        _server.Start();
        _coins = ReadDataFile(_server.DataFolder() / "player.json")["items"].value("1", 0);
    }

    DevServerProcess _server;
    FarmScriptRun _run{"scroll-pack"};
    int _coins = 0;
};

TEST_F(ScrollPackScriptTest, TheFreePackIsTakenOnceFromItsPanelAndTheWindowCloses)
{
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "scroll-pack.png";
    std::filesystem::remove(shot);
    const std::string button =
        "OfferScrollPackWindow/Content/Panel/_scrollSnap/content/OfferScrollPackWindowPanel/card/_buyButton";
    std::string output;
    const int status = _run.Play(_server,
        "wait-loaded\n"
        // The right panel's sixth icon of the common look, after the gift,
        // demolition, energy, achievement and board skin offers.
        + hud_offers::TapIcon("panelRight", "hud_new_offer_icon_common[6]") +
        "wait-ui " + button + "\n"
        "wait 1\nscreenshot " + shot.string() + "\n"
        "tap-ui " + button + "\nwait 3\nquit\n",
        90, output);
    ASSERT_EQ(status, 0) << output;
    EXPECT_TRUE(std::filesystem::exists(shot));

    const std::vector<engine::json::Value> claims = FarmScriptRun::Sent(_server, "actionrwrs");
    ASSERT_EQ(claims.size(), 1u) << output;
    EXPECT_EQ(claims.front().value("aid", 0), SCROLL_PACK);
    const engine::json::Value record = FarmScriptRun::SavedRecord(_server);
    EXPECT_EQ(record["items"].value("1", -1), _coins + 300);
}

TEST_F(ScrollPackScriptTest, TheStarterPackReadsWholeAndItsPricePaysInTheStoreOnce)
{
    const int crystals = ReadDataFile(_server.DataFolder() / "player.json")["items"].value("2", 0);
    const std::string window = "OfferScrollPackWindow/Content/Panel/_scrollSnap/content/OfferScrollStartPackWindowPanel/card/";
    std::string output;
    const int status = _run.Play(_server,
        "wait-loaded\n"
        // The seventh icon of the common look, after the gift pack.
        + hud_offers::TapIcon("panelRight", "hud_new_offer_icon_common[7]") +
        "wait-ui " + window + "_buyButton\nwait 1\n"
        "check-window OfferScrollPackWindow\n"
        // Held down, the big crystal wheel tells what crystals are for.
        "press 512 312\nwait-text HeaderTextHint/header Crystals\n"
        "wait-text HeaderTextHint/description Speeds up work and buys rare goods\nrelease 512 312\nwait 1\n"
        "tap-ui " + window + "_buyButton\n"
        "wait-ui YouGotItemsWindow/Content/Panel/getRwdBtn\nquit\n",
        90, output);
    ASSERT_EQ(status, 0) << output;
    EXPECT_NE(output.find("[winClose] win : OfferScrollPackWindow"), std::string::npos) << output;

    const std::vector<engine::json::Value> payments = FarmScriptRun::Sent(_server, "payment");
    ASSERT_EQ(payments.size(), 1u) << output;
    EXPECT_EQ(payments.front().value("pos", 0), 1402);
    const engine::json::Value record = FarmScriptRun::SavedRecord(_server);
    EXPECT_EQ(record["items"].value("2", -1), crystals + 100);
    EXPECT_EQ(record["items"].value("1", -1), _coins + 2000);
}

// A scenario's server and a run named after it.
struct ScenarioRun {
    explicit ScenarioRun(const std::string& scenario) : Run(scenario) { Server.Start({{"--scenario", scenario}, {}}); }

    DevServerProcess Server;
    FarmScriptRun Run;
};

TEST(ScrollPackAdvertScriptTest, TheVideoPackPlaysTheAdvertAndItsPrizeIsClaimedWithTheAdvertsRecord)
{
    constexpr int STORY_ENERGY = 51;
    const ScenarioRun played("rewards-coins-advert");
    const DevServerProcess& server = played.Server;
    const int energy = ReadDataFile(server.DataFolder() / "player.json")["items"].value(std::to_string(STORY_ENERGY), 0);
    const std::string packs = "OfferScrollPackWindow/Content/Panel/_scrollSnap/content/";
    std::string output;
    const int status = played.Run.Play(server,
        "wait-loaded\n"
        // The test partner loads its advert a few seconds after the start.
        "wait 10\n"
        + hud_offers::TapIcon("panelRight", "hud_new_offer_icon_common[6]") +
        "wait-ui " + packs + "OfferScrollPackWindowPanel/card/_buyButton\nwait 1\n"
        "drag 900 400 300 400 0.4\nwait 1\ndrag 900 400 300 400 0.4\nwait 1\n"
        "wait-text " + packs + "OfferScrollPackWindowPanel[3]/card/_buyButton Watch\n"
        "tap-ui " + packs + "OfferScrollPackWindowPanel[3]/card/_buyButton\n"
        "wait-text InfoScreen/Content/Panel/main Rewarded! Close the window\n"
        "tap-ui InfoScreen/Content/Panel/closeButton\nwait 3\nquit\n",
        90, output);
    ASSERT_EQ(status, 0) << output;
    EXPECT_NE(output.find("[winClose] win : OfferScrollPackWindow"), std::string::npos) << output;

    const std::vector<engine::json::Value> claims = FarmScriptRun::Sent(server, "actionrwrs");
    ASSERT_EQ(claims.size(), 1u) << output;
    EXPECT_EQ(claims.front().value("aid", 0), SCROLL_PACK);
    EXPECT_EQ(claims.front().value("show_pos", 0), 3);
    EXPECT_EQ(claims.front().value("prio", -1), 0) << "the advert variant leads its position";
    EXPECT_EQ(claims.front().value("adp_id", 0), 7);
    const engine::json::Value record = FarmScriptRun::SavedRecord(server);
    EXPECT_EQ(record["items"].value(std::to_string(STORY_ENERGY), -1), energy + 10);
}

TEST(ScrollPackRenewalScriptTest, AnEndedPackAsksForNewPacksOnceAndOpensThemWithTheFreePackBack)
{
    const ScenarioRun played("offers-scroll-pack-renewal");
    const std::string first = "OfferScrollPackWindow/Content/Panel/_scrollSnap/content/OfferScrollPackWindowPanel/card/";
    std::string output;
    const int status = played.Run.Play(played.Server,
        "wait-loaded\n"
        // The scenario's pack ends 20 s after the server starts.
        "wait 25\n"
        // The ended pack left the panel; renewed, its icon comes back as the
        // last of the common look, the ninth.
        + hud_offers::TapIcon("panelRight", "hud_new_offer_icon_common[9]") +
        "wait-ui " + first + "_buyButton\n"
        "wait-text " + first + "_title A gift pack\n"
        "wait-text " + first + "_buyButton Free\nquit\n",
        90, output);
    ASSERT_EQ(status, 0) << output;

    const std::vector<engine::json::Value> refreshes = FarmScriptRun::Sent(played.Server, "actionrefresh");
    ASSERT_EQ(refreshes.size(), 1u) << output;
    EXPECT_EQ(refreshes.front().value("aid", 0), SCROLL_PACK);
}

} // namespace
