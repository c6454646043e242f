// The built client against the development server, played by an input script:
// the sample player has no wheat left, so a tap on the wheat of a free field's
// planting panel opens the missing-resources alert; two taps on its
// price buy the wheat ("itembuy", one crystal), and the planting the alert
// held back goes on with it. The server's saved record follows. With wheat
// sold in three packs and for an advert, the alert offers the packs instead;
// a card buys its pack, and its info button leads to the field that grows it.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int ALERT_CRYSTALS = 2;
constexpr int ALERT_WHEAT = 10;
constexpr int ALERT_SAMPLE_CRYSTALS = 25;

class ResourcesAlertScriptTest : public ::testing::Test {
protected:

    ResourcesAlertScriptTest()
    {
        // The player is out of wheat, and the idle hint keeps off the fields.
        _server.Start({{"--scenario", "rewards-level-up"}, {}});
    }

    DevServerProcess _server;
    FarmScriptRun _run{"resources-alert"};
};

// A tap on field 7 (21..22 x 62..63) opens the panel of a free field; a tap on
// the panel's wheat, its first seed, plants the field.
TEST_F(ResourcesAlertScriptTest, AFieldWithoutSeedsOpensTheAlertWhosePriceBuysThemAndThePlantingGoesOn)
{
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "resources-alert.png";
    std::string output;
    const int status = _run.Play(_server,
        "wait-loaded\nwait 1\ntap-cell 22 63\nwait 1\ntap-ui dragItems/item0\nwait 1.5\n"
        "screenshot " + shot.string() + "\n"
        "tap-ui buttonNeedPrice\nwait 0.3\ntap-ui buttonNeedPrice\nwait 2\nquit\n",
        120, output);
    ASSERT_EQ(status, 0) << output;

    const std::vector<std::string> commands = FarmScriptRun::Commands(_server);
    EXPECT_NE(std::find(commands.begin(), commands.end(), "itembuy"), commands.end()) << ::testing::PrintToString(commands);
    const engine::json::Value record = FarmScriptRun::SavedRecord(_server);
    EXPECT_EQ(record["items"].value(std::to_string(ALERT_CRYSTALS), -1), ALERT_SAMPLE_CRYSTALS - 1) << "one wheat for one crystal";
    EXPECT_EQ(record["items"].value(std::to_string(ALERT_WHEAT), -1), 0) << "the bought wheat went into the field";
    int planted = 0;
    // Field 9 holds the scenario's ripe wheat; of the free fields only the tapped one grows.
    for (const char* field : {"7", "8"}) {
        const engine::json::Value& object = record["maps"]["1"]["objects"][field];
        planted += object.contains("slot") && !object["slot"].empty() && object["slot"][0].value("cid", 0) == 1 ? 1 : 0;
    }
    EXPECT_EQ(planted, 1) << "the tapped field grows the bought wheat: " << record["maps"]["1"]["objects"].dump();
    EXPECT_TRUE(std::filesystem::exists(shot));
}

// Scenario "buildings-wheat-packs": no wheat, sold in packs of 1, 10 and 25 and, for advert 34, of 3.
class ResourcesAlertPacksScriptTest : public ::testing::Test {
protected:
    static constexpr int BIG_PACK = 802;
    static constexpr int BIG_PACK_WHEAT = 25;
    static constexpr int BIG_PACK_PRICE = 18;
    static constexpr int ADVERT_PACK = 803;
    static constexpr int ADVERT_PACK_WHEAT = 3;
    static constexpr int ADVERT_PARTNER = 340;

    ResourcesAlertPacksScriptTest() { _server.Start({{"--scenario", "buildings-wheat-packs"}, {}}); }

    static std::string OpenPacks()
    {
        return "wait-loaded\nwait 1\ntap-cell 22 63\nwait 1\ntap-ui dragItems/item0\nwait 1.5\n"
               "check-window ResourcesAlertWindow\n";
    }

    DevServerProcess _server;
    FarmScriptRun _run{"resources-alert-packs"};
};

// The ready advert's pack comes first and the smallest paid pack gives way to it;
// two taps on the third card's price buy the pack of 25 and the planting goes on.
TEST_F(ResourcesAlertPacksScriptTest, APackCardBuysItsPackAndThePlantingGoesOn)
{
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "resources-alert-packs.png";
    std::string output;
    const int status = _run.Play(_server,
        OpenPacks() + "wait-text toolView0/adBtn Watch\nwait-text toolView2/BuyButton 18\n"
        "screenshot " + shot.string() + "\n"
        "tap-ui toolView2/BuyButton\nwait 0.3\ntap-ui toolView2/BuyButton\nwait 2\nquit\n",
        120, output);
    ASSERT_EQ(status, 0) << output;

    const std::vector<engine::json::Value> buys = FarmScriptRun::Sent(_server, "itembuy");
    ASSERT_EQ(buys.size(), 1U) << output;
    EXPECT_EQ(buys[0]["buys"][0].value("id", 0), BIG_PACK) << buys[0].dump();
    const engine::json::Value record = FarmScriptRun::SavedRecord(_server);
    EXPECT_EQ(record["items"].value(std::to_string(ALERT_CRYSTALS), -1), ALERT_SAMPLE_CRYSTALS - BIG_PACK_PRICE);
    EXPECT_EQ(record["items"].value(std::to_string(ALERT_WHEAT), -1), BIG_PACK_WHEAT - 1) << "one of the pack went into the field";
    EXPECT_TRUE(std::filesystem::exists(shot));
}

// The advert's card plays the test advert; once it has paid and its window is
// closed, the alert has gone, the pack of 3 comes for the advert alone and the
// planting goes on with one of it.
TEST_F(ResourcesAlertPacksScriptTest, TheAdvertsPackComesForTheAdvertAndThePlantingGoesOn)
{
    std::string output;
    const int status = _run.Play(_server,
        OpenPacks() + "tap-ui toolView0/adBtn\nwait 1\n"
        "wait-text Panel/main Rewarded! Close the window\nwait 0.5\nkey Escape\nwait 3\nquit\n",
        120, output);
    ASSERT_EQ(status, 0) << output;

    const std::vector<engine::json::Value> buys = FarmScriptRun::Sent(_server, "itembuy");
    ASSERT_EQ(buys.size(), 1U) << output;
    EXPECT_EQ(buys[0]["buys"][0].value("id", 0), ADVERT_PACK) << buys[0].dump();
    EXPECT_EQ(buys[0].value("adp_id", 0), ADVERT_PARTNER) << "the partner that served point 34: " << buys[0].dump();
    EXPECT_NE(output.find("[winClose] win : ResourcesAlertWindow_Wheat"), std::string::npos) << output;
    const engine::json::Value record = FarmScriptRun::SavedRecord(_server);
    EXPECT_EQ(record["items"].value(std::to_string(ALERT_CRYSTALS), -1), ALERT_SAMPLE_CRYSTALS) << "the advert pays";
    EXPECT_EQ(record["items"].value(std::to_string(ALERT_WHEAT), -1), ADVERT_PACK_WHEAT - 1) << "one went into the field";
}

// A press on a pack's wheat (the middle card, 640 347 of 1280x720) shows where
// wheat comes from at once; the card's info button opens the where-to-get
// panel, each of whose rows closes the alert, buys nothing and leads on: the
// truck's to the delivery truck, the teletype's to its feed, Go to a field.
TEST(ResourcesAlertInfoScriptTest, EachRowOfThePacksWhereToGetPanelLeadsToItsPlace)
{
    struct Case {
        const char* Button;
        const char* Text;
        const char* Reached;
    };
    const Case cases[] = {
        {"deliveryRaw/deliveryBtn", "Order by truck", "[winOpen] win : DeliveryChooseWindow"},
        {"teletypeRaw/teletypeBtn", "Look in the teletype", "[winOpen] win : TeletypeWindow"},
        {"productionRaw/createBtn", "Go", "[panelOpen] panel : TaskHelpPanel"},
    };
    for (const Case& c : cases) {
        DevServerProcess server;
        server.Start({{"--scenario", "buildings-wheat-packs"}, {}});
        FarmScriptRun run{"resources-alert-info"};
        const std::string button = std::string("infoWindow/layout/") + c.Button;
        std::string output;
        const int status = run.Play(server,
            "wait-loaded\nwait 1\ntap-cell 22 63\nwait 1\ntap-ui dragItems/item0\nwait 1.5\n"
            "press 640 347\nwait-text ItemProductionHint/title Wheat\nrelease 640 347\nwait 0.5\n"
            "tap-ui toolView1/InfoButton\nwait 0.5\n"
            "wait-text " + button + " " + c.Text + "\ntap-ui " + button + "\nwait 2\nquit\n",
            120, output);
        ASSERT_EQ(status, 0) << c.Button << output;

        EXPECT_NE(output.find("[winClose] win : ResourcesAlertWindow_Wheat"), std::string::npos) << c.Button;
        EXPECT_NE(output.find(c.Reached), std::string::npos) << c.Button << output;
        EXPECT_TRUE(FarmScriptRun::Sent(server, "itembuy").empty()) << c.Button << ": the panel buys nothing";
    }
}

} // namespace
