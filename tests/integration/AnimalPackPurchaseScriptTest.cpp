// The built client against the development server, played by an input script:
// the sample player's chicken pen stands empty and an animal offer sells its
// pack (bank position 201) for real money. A tap on the pen opens its animals
// panel with the pack; a tap on the pack's buy button buys it in the store
// stand-in, whose signed receipt goes to the server alone as "payment". The
// server credits the pack's items once and the client shows them; a
// screenshot shows the reward window.

#include "integration/DevServerProcess.h"
#include "integration/DevServerWire.h"
#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

class AnimalPackPurchaseScriptTest : public ::testing::Test {
protected:
    static constexpr int CHICKEN_FOOD = 30;
    static constexpr int CRYSTALS = 2;

    AnimalPackPurchaseScriptTest()
    {
        _server.Start({{"--scenario", "offers-animal-pack"}, {}});
        // The scenario leaves the sample's items as they are.
        std::ifstream sample(_server.DataFolder() / "player.json");
        const auto items = devserver_wire::Json::parse(sample, nullptr, false)["items"];
        _food = items.value(std::to_string(CHICKEN_FOOD), 0);
        _crystals = items.value(std::to_string(CRYSTALS), 0);
    }

    DevServerProcess _server;
    FarmScriptRun _run{"animal-pack"};
    int _food = 0;
    int _crystals = 0;
};

TEST_F(AnimalPackPurchaseScriptTest, ThePacksBuyButtonPaysInTheStoreAndTheServerCreditsItOnce)
{
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "animal-pack-paid.png";
    std::filesystem::remove(shot);
    std::string output;
    const int status = _run.Play(_server,
        "wait-loaded\nwait 2\n"
        "drag-cells 18 68 25 70 0.5\nwait 1\n"
        "tap-cell 17 73\nwait-ui Offer/_buyButton\nwait 1\n"
        "tap-ui Offer/_buyButton\nwait-ui YouGotItemsWindow/Content/Panel/getRwdBtn\nwait 1\n"
        "screenshot " + shot.string() + "\nquit\n",
        60, output);
    ASSERT_EQ(status, 0) << output;
    EXPECT_NE(output.find("[StoreIAP]: Server purchase success"), std::string::npos) << output;

    const std::vector<engine::json::Value> payments = FarmScriptRun::Sent(_server, "payment");
    ASSERT_EQ(payments.size(), 1U) << output;
    std::vector<std::string> keys;
    for (const auto& [key, value] : payments[0].items()) {
        if (!value.is_null()) {
            keys.push_back(key);
        }
    }
    for (const char* key : {"pos", "sign", "data", "product_info", "transaction_id", "userId"}) {
        EXPECT_NE(std::find(keys.begin(), keys.end(), key), keys.end()) << key << " in " << payments[0].dump();
    }
    EXPECT_EQ(payments[0]["pos"], 201);
    const auto requests = devserver_wire::Json::parse(
        devserver_wire::Post(_server.HttpPort(), "/devserver/requests", "{}").Body, nullptr, false);
    for (const auto& entry : requests.value("requests", devserver_wire::Json::array())) {
        const auto sent = entry.value("sent", devserver_wire::Json::array());
        const bool paying = std::any_of(sent.begin(), sent.end(),
            [](const auto& command) { return command.value("action", "") == "payment"; });
        EXPECT_TRUE(!paying || sent.size() == 1U) << "the payment goes alone: " << entry.dump();
    }
    EXPECT_EQ(payments[0].value("test_pos", engine::json::Value()), engine::json::Value()) << "no test position";

    const engine::json::Value record = FarmScriptRun::SavedRecord(_server);
    EXPECT_EQ(record["items"].value(std::to_string(CHICKEN_FOOD), -1), _food + 5) << record["items"].dump();
    EXPECT_EQ(record["items"].value(std::to_string(CRYSTALS), -1), _crystals + 10);
    EXPECT_EQ(record.value("paid_transactions", engine::json::Value::array()).size(), 1U);
    EXPECT_TRUE(std::filesystem::exists(shot));
}

// A pack that sells only a building: the server names it apart from the items
// ("payment_entity") and puts it in the store; the payment's window shows it.
class BuildingPackPurchaseScriptTest : public ::testing::Test {
protected:
    static constexpr int COOP = 310;

    BuildingPackPurchaseScriptTest()
    {
        _server.Start({{"--scenario", "offers-building-pack"}, {}});
    }

    DevServerProcess _server;
    FarmScriptRun _run{"building-pack"};
};

TEST_F(BuildingPackPurchaseScriptTest, ABuildingPaidAloneIsShownInThePaymentsWindowAndStored)
{
    std::string output;
    const int status = _run.Play(_server,
        "wait-loaded\nwait 2\n"
        "drag-cells 18 68 25 70 0.5\nwait 1\n"
        "tap-cell 17 73\nwait-ui Offer/_buyButton\nwait 1\n"
        "tap-ui Offer/_buyButton\nwait-ui YouGotItemsWindow/Content/Panel/getRwdBtn\nwait 1\n"
        "check-window YouGotItemsWindow\nquit\n",
        60, output);
    ASSERT_EQ(status, 0) << output;
    EXPECT_NE(output.find("[StoreIAP]: Server purchase success"), std::string::npos) << output;
    const engine::json::Value record = FarmScriptRun::SavedRecord(_server);
    EXPECT_EQ(record["store"].value(std::to_string(COOP), 0), 1) << record["store"].dump();
}

} // namespace
