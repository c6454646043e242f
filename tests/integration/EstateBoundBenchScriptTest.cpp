// An estate object that names a farm object shows that object in its place:
// on the scenario's first estate, the place at cell 8 8 binds the farm's bench
// (object 6 of map 1), so walking through the gate shows the bench there.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(EstateBoundBenchScriptTest, TheEstateShowsTheFarmsBenchWhereItsPlaceStands)
{
    DevServerProcess server;
    server.Start({{"--scenario", "account-estate-bound-bench"}, {}});
    const FarmScriptRun run("estate-bound-bench");
    std::string output;
    // The bench stands on the farm too: it is looked for only once the estate is shown.
    const int status = run.Play(server,
        "wait-loaded\nwait 1\ntap-cell 18 66\nwait 8\n"
        // The estate opens on its lower corner; the places lie towards its top.
        "drag 640 150 640 650 1\nwait 1\n"
        "wait-object decor_bench\nquit\n",
        60, output);
    ASSERT_EQ(status, 0) << output;
    const auto moves = FarmScriptRun::Sent(server, "change_area");
    ASSERT_FALSE(moves.empty()) << output;
    EXPECT_EQ(moves.back().value("to_area", ""), "2000") << "the bench was seen on the estate, not on the farm";
}

} // namespace
