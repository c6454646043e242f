// The built client against the development server, played by an input script
// on the buildings-dynamic-contract scenario: the player's record carries a
// contract the server made for this player ("dyn_contr", text id "mill_oats")
// in the mill. The player taps the mill, holds the panel's first card for its
// hint (the contract's own name and five minutes) and taps it: the slot runs
// it, and the server hears "contrstrt" with the text id, takes the wheat, puts
// the text id in the slot for five minutes and counts the run. Started again,
// the game still shows the oats running in the mill's slot (the map loads
// before the player's own contracts).

#include "integration/DevServerFixture.h"
#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"
#include "engine/render/RenderTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

namespace {

TEST(DynamicContractScriptTest, ThePlayerStartsTheServersContractInTheMill)
{
    DevServerProcess server;
    server.Start({{"--scenario", "buildings-dynamic-contract"}, {}});
    const FarmScriptRun run("dynamic-contract");
    std::string output;
    const std::int64_t before = WallSecondsNow();
    // The mill stands on cell 27 73; the dynamic contract is the panel's first card, at 405 232.
    const int status = run.Play(server,
        "wait-loaded\nwait 1\ntap-cell 27 73\nwait-ui contract0\nwait 1\n"
        "press 405 232\nwait-text ContractHint/name Grind oats for the fair\n"
        "wait-text ContractHint/time 00:05:00\nwait 0.8\n"
        "release 405 232\nwait 1\ntap-ui contract0\nwait 2\nquit\n",
        90, output);
    ASSERT_EQ(status, 0) << output;

    const auto sent = FarmScriptRun::Sent(server, "contrstrt");
    ASSERT_EQ(sent.size(), 1u) << output;
    EXPECT_EQ(sent[0]["obj"]["cid"], "mill_oats") << sent[0].dump();
    const engine::json::Value record = FarmScriptRun::SavedRecord(server);
    const engine::json::Value& slot = record["maps"]["1"]["objects"]["2"]["slot"][0];
    EXPECT_EQ(slot["cid"], "mill_oats") << slot.dump();
    const std::int64_t ends = slot.value("tm", std::int64_t{0});
    EXPECT_GE(ends - before, 300 - 10);
    EXPECT_LE(ends - before, 300 + 90) << "started within the run";
    EXPECT_EQ(record["items"]["10"], 10) << "two of the sample's twelve wheat";
    EXPECT_EQ(record["dyn_contr"]["mill_oats"]["used"], 1);

    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "dynamic-contract-reloaded.png";
    std::filesystem::remove(shot);
    // The same device, so the same player.
    ASSERT_EQ(run.Play(server,
                  "wait-loaded\nwait 1\ntap-cell 27 73\nwait-ui contract0\nwait 1\nscreenshot " + shot.string() + "\nquit\n",
                  60, output),
        0)
        << output;
    const render_test::Image image(shot);
    ASSERT_TRUE(image.Loaded()) << shot;
    // The running slot's picture, the oats' green stand-in, where a free slot shows its beige "Empty".
    const auto green = [](engine::Color pixel) { return pixel.g > pixel.r + 0.15f && pixel.g > pixel.b + 0.2f; };
    EXPECT_GT(image.CountWhere(green, {800, 25, 110, 85}), 2000) << "the running oats in the slot";
}

} // namespace
