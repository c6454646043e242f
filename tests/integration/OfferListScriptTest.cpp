// The built client against the development server, played by an input
// script: the sample player's offers, with an ended one, a farmer pass sent
// without an id, one id in both offer sections, a type no row holds and an
// "offer_group" section, become the HUD's icons, each of its own class; the
// ended and the unknown offers show none. A screenshot shows the panels.

#include "integration/DevServerProcess.h"
#include "integration/DevServerWire.h"
#include "integration/FarmScriptRun.h"
#include "integration/HudOfferIcons.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using Json = devserver_wire::Json;

constexpr std::int64_t FAR_END = 2000000000;

class OfferListScriptTest : public ::testing::Test {
protected:
    OfferListScriptTest()
    {
        const std::filesystem::path player = _server.DataFolder() / "player.json";
        Json record = Json::parse(devserver_wire::ReadFile(player));
        Json& action = record["action"];
        action["501"].erase("id");
        action["505"] = Json{{"id", 505}, {"type", "pb"}, {"tm", FAR_END}};
        action["506"] = Json{{"id", 506}, {"type", "r"}, {"tm", 1000}};
        action["507"] = Json{{"id", 507}, {"type", "mystery"}, {"tm", FAR_END}};
        action["508"] = Json{{"id", 508}, {"type", "e"}, {"tm", FAR_END}};
        record["story_actions"] = Json{{"505", {{"id", 505}, {"type", "zoo"}, {"tm", FAR_END}}}};
        record["offer_group"]
            = Json{{"offer", {{"505", {{"sort", 9}}}}}, {"type", {{"e", {{"sort", 2}, {"grouping", true}}}}}};
        std::ofstream(player) << record.dump();
        _server.Start();
    }

    static bool Added(const std::string& output, const std::string& offer)
    {
        return output.find("data for Offer " + offer + " loaded And Added") != std::string::npos;
    }

    DevServerProcess _server;
    FarmScriptRun _run{"offer-list"};
};

TEST_F(OfferListScriptTest, ThePlayersOffersBecomeIconsOfTheirOwnKinds)
{
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "farm-offer-list.png";
    std::filesystem::remove(shot);
    std::string output;
    const int status = _run.Play(_server,
        "wait-loaded\n"
        + hud_offers::ShowIcon("panelRight", "OfferIconPiggyBank") + hud_offers::ShowIcon("panelLeft", "OfferIconMeta2") +
        "wait 1\nscreenshot " + shot.string() + "\nquit\n",
        60, output, {"--log-level", "debug"});
    ASSERT_EQ(status, 0) << output;
    EXPECT_TRUE(std::filesystem::exists(shot));
    EXPECT_TRUE(Added(output, "UserOfferPiggyBank 505 (pb)")) << output;
    EXPECT_TRUE(Added(output, "UserStoryOfferMeta2 505 (zoo)")) << "the story twin of the same id" << output;
    EXPECT_TRUE(Added(output, "UserOfferEnergy 508 (e)")) << output;
    EXPECT_EQ(output.find("506 (r)"), std::string::npos) << "the ended offer shows no icon";
    EXPECT_EQ(output.find("(mystery)"), std::string::npos) << "no row, no offer";
    EXPECT_EQ(output.find("No offer icon"), std::string::npos) << output;
}

} // namespace
