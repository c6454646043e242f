// The help of farm quest tasks, played on the "quests-task-help" scenario
// against the development server: on the quest screen each task's Go leads
// the player where the task is done: the task-help hand over a building or a
// character of the map, a pointing hand over a HUD button (the quest screen
// hides the HUD while it offers the help), or the build shop focused on an
// entry; a task with no help does nothing.

#include "integration/FarmScriptRun.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>

namespace {

constexpr const char* MAP_HAND = "wait-ui TaskHelp/TheHand/palm";
// The shop's arrow marks the entry it was opened on; Escape closes the shop.
constexpr const char* SHOP_FOCUS = "wait-ui shopBody/arrow/handImage\nkey Escape\nwait 1";
// A task with no help keeps its Go greyed out: the quest screen stays.
constexpr const char* NO_HELP = "wait 1\ncheck-window QuestsScreen\ntap-ui btnClose\nwait 1";

struct QuestHelp {
    const char* name;
    // Swipes from the first quest card (the sample's three come first).
    int page;
    // What each task's Go shows, in task order.
    std::array<const char*, 4> shows;
};

void PrintTo(const QuestHelp& c, std::ostream* out) { *out << c.name; }

const QuestHelp CASES[] = {
    // A mill slot, the mill's chicken feed, the teletype, the roadside market.
    {"buildings", 3, {MAP_HAND, MAP_HAND, MAP_HAND, MAP_HAND}},
    // The community house, the HUD's racing and friends buttons, the airship.
    {"neighbours", 4,
        {MAP_HAND, "wait-ui btnRacing/TutorHand/hand", "wait-ui friendsButton/TutorHand/hand", MAP_HAND}},
    // A chicken coop in the shop, an animal house in the shop, the delivery truck, the coop itself.
    {"coop", 5, {SHOP_FOCUS, SHOP_FOCUS, MAP_HAND, MAP_HAND}},
    // The order character, the bench in the shop's storage, the coop, the lottery (no help).
    {"guests", 6, {MAP_HAND, SHOP_FOCUS, MAP_HAND, NO_HELP}},
    // The railway station twice, the withered apple tree, a kind no help knows.
    {"trains", 7, {MAP_HAND, MAP_HAND, MAP_HAND, NO_HELP}},
};

std::filesystem::path Shot(const QuestHelp& c, int row)
{
    return std::filesystem::temp_directory_path() / ("quest-task-help-" + std::string(c.name) + std::to_string(row) + ".png");
}

// The quest screen keeps the quest last looked at, so only the first opening swipes.
std::string HelpScript(const QuestHelp& c)
{
    std::string script = "wait-loaded\nwait 1\n";
    for (int row = 0; row < static_cast<int>(c.shows.size()); ++row) {
        script += "tap-ui QuestsIcon/button\nwait 1.5\n";
        for (int i = 0; row == 0 && i < c.page; ++i) {
            script += "drag 820 470 420 470 0.4\nwait 0.8\n";
        }
        script += "tap 640 470\nwait 1\ntap-ui task" + std::to_string(row) + "/view/buttonHelp\n" + c.shows[row]
            + "\nscreenshot " + Shot(c, row).string() + "\n";
    }
    return script + "quit\n";
}

class FarmQuestTaskHelpScriptTest : public ::testing::TestWithParam<QuestHelp> {};

TEST_P(FarmQuestTaskHelpScriptTest, EachTasksGoLeadsWhereTheTaskIsDone)
{
    const QuestHelp& c = GetParam();
    const FarmScriptRun::Played played = FarmScriptRun::PlayScenario("quests-task-help", HelpScript(c), 120);
    ASSERT_EQ(played.Status, 0) << played.Output;
    for (int row = 0; row < static_cast<int>(c.shows.size()); ++row) {
        EXPECT_TRUE(std::filesystem::exists(Shot(c, row))) << row;
    }
}

INSTANTIATE_TEST_SUITE_P(Quests, FarmQuestTaskHelpScriptTest, ::testing::ValuesIn(CASES),
    [](const ::testing::TestParamInfo<QuestHelp>& info) { return std::string(info.param.name); });

} // namespace
