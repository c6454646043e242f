// The built client against the development server, played by an input script:
// the sample player holds chicken feed, so the bubble over the chicken pen asks
// for food; a tap on it opens the pen's animals panel, and two taps on the
// panel's food feed two hens ("contrstrt" twice), which then eat. The server's
// saved record follows, and a screenshot shows the pen.

#include "integration/DevServerFixture.h"
#include "integration/DevServerProcess.h"
#include "integration/DevServerWire.h"
#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

class PenBubbleScriptTest : public ::testing::Test {
protected:
    static constexpr int CHICKEN_FOOD = 30;
    static constexpr int EGG_CONTRACT = 4;

    PenBubbleScriptTest()
    {
        EditDataFile(_server.DataFolder() / "player.json",
            [](devserver_wire::Json& player) { player["items"][std::to_string(CHICKEN_FOOD)] = 3; });
        _server.Start();
    }

    std::string Commands() const
    {
        return devserver_wire::Post(_server.HttpPort(), "/devserver/requests", "{}").Body;
    }

    DevServerProcess _server;
    FarmScriptRun _run{"pen-bubble"};
};

TEST_F(PenBubbleScriptTest, TheFoodBubbleOpensTheAnimalsPanelWhoseFoodFeedsTwoHens)
{
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "pen-bubble-eating.png";
    std::string output;
    const int status = _run.Play(_server,
        "wait-loaded\nwait 2\n"
        "tap-ui DoubleItemAdBubble/back\nwait 1\n"
        "tap-ui AnimalsPanel/feed\nwait 0.5\ntap-ui AnimalsPanel/feed\nwait 1\n"
        "key Escape\nwait 1.5\n"
        "screenshot " + shot.string() + "\nquit\n",
        60, output);
    ASSERT_EQ(status, 0) << output;
    EXPECT_NE(output.find("[panelOpen] panel : AnimalsPanel"), std::string::npos) << output;

    const std::string commands = Commands();
    const auto first = commands.find("\"contrstrt\"");
    ASSERT_NE(first, std::string::npos) << commands;
    EXPECT_NE(commands.find("\"contrstrt\"", first + 1), std::string::npos) << "two hens fed: " << commands;
    const engine::json::Value record = FarmScriptRun::SavedRecord(_server);
    EXPECT_EQ(record["items"].value(std::to_string(CHICKEN_FOOD), -1), 1);
    int eating = 0;
    for (const auto& slot : record["maps"]["1"]["objects"]["3"].value("slot", engine::json::Value::array())) {
        eating += slot.value("cid", 0) == EGG_CONTRACT ? 1 : 0;
    }
    EXPECT_EQ(eating, 2) << record.dump();
    EXPECT_TRUE(std::filesystem::exists(shot));
}

} // namespace
