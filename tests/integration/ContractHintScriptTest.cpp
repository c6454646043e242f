// The built client against the development server, played by an input script
// on the stock farm: a press held on a contract shows its hint at the pointer
// (the run's name, its time, the need against the player's amount, and what
// the storage holds of the result), in the mill's production view, in a
// field's planting panel and in the mining panel of the mine built from its
// gate. A held press on a production or planting cell only shows the hint:
// its release starts nothing.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct HintCase {
    const char* name;
    // The steps that open the panel, and the contract cell's point in it.
    const char* open;
    int x;
    int y;
    const char* title;
    const char* time;
    const char* need;
    const char* stored;
    bool releaseRunsNothing;
};

void PrintTo(const HintCase& c, std::ostream* out) { *out << c.name; }

// The mill (cells 25..27 x 71..73) opens its view with the chicken feed cell
// first; field 9 (cell 22, 67) its planting panel with the wheat cell; the
// mine, built for 300 coins, its panel with the stone run first. The sample
// player holds 12 wheat, 1500 coins before the build, no chicken feed and no
// stone.
const HintCase CASES[] = {
    {"mill", "tap-cell 27 73\nwait 1\n", 405, 213, "Make chicken feed", "00:10:00", "12/3", "In the barn: 0", true},
    {"field", "tap-cell 22 67\nwait 1\n", 500, 210, "Grow wheat", "00:02:00", "12/1", "In the silo: 12", true},
    {"mine",
        "tap-ui BuildBubble/back\nwait 1.5\ntap-ui NeedBuyWindow/Content/_mainPanel/btn\nwait 2\n"
        "wait-object Mine\ntap-object Mine\nwait-ui MiningPanel/drags/0\nwait 1\n",
        484, 250, "Dig stone", "00:03:00", "1200/20", "In the barn: 0", false},
};

class ContractHintScriptTest : public ::testing::TestWithParam<HintCase> {
protected:
    ContractHintScriptTest() { _server.Start(); }

    DevServerProcess _server;
    FarmScriptRun _run{"contract-hint"};
};

std::filesystem::path Shot(const HintCase& c)
{
    return std::filesystem::temp_directory_path() / ("contract-hint-" + std::string(c.name) + ".png");
}

TEST_P(ContractHintScriptTest, AHeldPressOnAContractShowsWhatTheRunTakesAndWhatIsStored)
{
    const HintCase& c = GetParam();
    const std::string point = std::to_string(c.x) + " " + std::to_string(c.y);
    std::filesystem::remove(Shot(c));
    std::string output;
    const int status = _run.Play(_server,
        std::string("wait-loaded\nwait 1\n") + c.open + "press " + point + "\nwait-ui ContractHint/name\n"
            + "wait-text ContractHint/name " + c.title + "\nwait-text ContractHint/time " + c.time
            + "\nwait-text ContractHint/needs " + c.need + "\nwait-text ContractHint/amount/text " + c.stored
            + "\nwait 0.8\nscreenshot " + Shot(c).string() + "\nrelease " + point + "\nwait 1.5\nquit\n",
        90, output);
    ASSERT_EQ(status, 0) << output;
    EXPECT_EQ(output.find("Can't find hint of type ContractHint"), std::string::npos) << output;
    EXPECT_TRUE(std::filesystem::exists(Shot(c)));
    if (c.releaseRunsNothing) {
        const std::vector<std::string> commands = FarmScriptRun::Commands(_server);
        EXPECT_EQ(std::find(commands.begin(), commands.end(), "contrstrt"), commands.end()) << "the held press ran the contract";
    }
}

INSTANTIATE_TEST_SUITE_P(Panels, ContractHintScriptTest, ::testing::ValuesIn(CASES),
    [](const ::testing::TestParamInfo<HintCase>& info) { return std::string(info.param.name); });

} // namespace
