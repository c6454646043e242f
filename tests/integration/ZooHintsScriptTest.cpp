// The built client against the development server, played by an input script:
// the sample scenario "rewards-zoo-hints", the zoo event's player with the
// zoo's first hint not seen. The player enters the zoo from the event's
// window, hatches a young lemur in the incubator and closes the lemurs'
// aviary window that shows him: with no window left open, a bubble over the
// aviary tells that the animal lives there and the server keeps "zoo_tutor_1".
// A screenshot of the bubble is kept for a person to look at. The later
// hints, each in a scenario that leaves it alone unseen, follow the same
// pattern: the incubator's hint after an aviary window once two animals are
// owned, the young one's hint after an aviary window, and the family's hint
// after the zoo book once the whole lemur family is owned. On
// "rewards-zoo-pass-decor" the farmer pass's first prize is the zoo's
// incubator: once the player takes it from the pass's track (by its row or
// by Take all) and the prize window closes, the decoration flies to the
// stash and the zoo's decoration hint shows; on "rewards-zoo-pass-collection"
// the prize is the box of a zoo attraction's collection, and the hint tells
// that its parts build the attraction.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"
#include "integration/HudOfferIcons.h"

#include "engine/json/Value.h"
#include "engine/render/RenderTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace {

// From the loaded farm into the zoo, through the event's window.
std::string EnterZoo()
{
    return "wait-loaded\nwait 2\n" + hud_offers::TapIcon("panelLeft", "OfferIconMeta2")
        + "wait 2\ntap-ui Items/item1/button\nwait 2\ntap-ui buttonGo\nwait-ui btnZooBook\nwait 3\n";
}

// The incubator hatches the animal of that row at once for crystals, and its aviary's window shows him.
std::string HatchInIncubator(int row)
{
    return "tap-ui btnZooIncubator\nwait 1\ntap-ui Animal" + std::to_string(row) + "/Timer/StartBtn\nwait 2\n"
           "tap-ui BtnStart\nwait 0.3\ntap-ui BtnStart\nwait-ui BtnOk\ntap-ui BtnOk\nwait-ui ZooAviaryWindow\nwait 2\n";
}

class ZooHintsScriptTest : public ::testing::Test {
protected:
    // The player starts the server as the README says, "FARM_SCENARIO=rewards-zoo-hints scripts/run".
    ZooHintsScriptTest() { _server.Start({{"--scenario", "rewards-zoo-hints"}, {}}); }

    DevServerProcess _server;
    FarmScriptRun _run{"zoo-hints"};
};

TEST_F(ZooHintsScriptTest, ClosingTheLastAviaryWindowShowsTheFirstHintOverItsAviary)
{
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "zoo-hint-aviary.png";
    std::filesystem::remove(shot);
    // A young lemur is hatched and his aviary's window closed.
    const std::string script = EnterZoo() + HatchInIncubator(0)
        + "key Escape\nwait-text TextBubble The animal lives in this aviary now.\nwait 1\n"
          "screenshot " + shot.string() + "\nquit\n";
    std::string output;
    const int status = _run.Play(_server, script, 150, output);
    ASSERT_EQ(status, 0) << output;

    const engine::json::Value flash = FarmScriptRun::SavedRecord(_server)["flash"];
    EXPECT_EQ(flash.value("zoo_tutor_1", 0), 1) << flash.dump();
    EXPECT_EQ(flash.value("zoo_tutor_2", 0), 1) << "the next hint stays as the sample player had it";
    EXPECT_TRUE(render_test::Image(shot).Loaded()) << shot;
}

struct LaterZooHintCase {
    const char* name;
    const char* scenario;
    // The hint's flag, kept once its bubble shows.
    const char* key;
    // From the zoo to the window that, closed last, shows the hint.
    std::string reach;
    const char* text;
};

std::ostream& operator<<(std::ostream& out, const LaterZooHintCase& c) { return out << c.name; }

const std::vector<LaterZooHintCase>& LaterZooHintCases()
{
    // The sample player owns the lemurs' father and mother; the young scenario
    // adds their boy (so the girl is the one to hatch), the family one both.
    static const std::vector<LaterZooHintCase> cases{
        {"Incubator", "rewards-zoo-hint-incubator", "zoo_tutor_2", HatchInIncubator(0),
            "New animals hatch in the incubator."},
        {"Young", "rewards-zoo-hint-young", "zoo_tutor_3", HatchInIncubator(1),
            "The young one grows up here in its aviary."},
        {"Family", "rewards-zoo-hint-family", "zoo_tutor_4", "tap-ui btnZooBook\nwait-ui ZooBookWindow\nwait 2\n",
            "The whole family lives here now: take its reward in the zoo book."},
    };
    return cases;
}

class LaterZooHintsScriptTest : public ::testing::TestWithParam<LaterZooHintCase> {
protected:
    // The player starts the server as the README says, "FARM_SCENARIO=<scenario> scripts/run".
    LaterZooHintsScriptTest() { _server.Start({{"--scenario", GetParam().scenario}, {}}); }

    DevServerProcess _server;
    FarmScriptRun _run{"zoo-later-hints"};
};

TEST_P(LaterZooHintsScriptTest, ClosingTheLastZooWindowShowsTheHintAndKeepsItsFlag)
{
    const LaterZooHintCase& c = GetParam();
    const std::filesystem::path shot =
        std::filesystem::temp_directory_path() / (std::string("zoo-hint-") + c.name + ".png");
    std::filesystem::remove(shot);
    const std::string script = EnterZoo() + c.reach + "key Escape\nwait-text TextBubble " + c.text
        + "\nwait 1\nscreenshot " + shot.string() + "\nquit\n";
    std::string output;
    const int status = _run.Play(_server, script, 150, output);
    ASSERT_EQ(status, 0) << output;

    const engine::json::Value flash = FarmScriptRun::SavedRecord(_server)["flash"];
    EXPECT_EQ(flash.value(c.key, 0), 1) << flash.dump();
    EXPECT_TRUE(render_test::Image(shot).Loaded()) << shot;
}

// The zoo's prizes of the pass, taken by the row's own button or by the track's Take all.
TEST(ZooPassPrizeScriptTest, TakingAZooPrizeFromThePassShowsItsHintAndKeepsItsFlag)
{
    const std::string row = "FarmerPassWindow/Content/ScrollView/scrollContent/FarmerPassRow/container/FarmerPassItemView/Btn";
    struct Prize {
        const char* Name;
        const char* Scenario;
        std::string Button;
        const char* Hint;
        const char* Flag;
        // The item or the stashed decoration ("store") the prize leaves with the player.
        const char* Section;
        const char* Id;
    };
    const Prize prizes[] = {
        {"decor-row", "rewards-zoo-pass-decor", row, "A new decoration for the zoo! Place it near the aviaries.", "zaDecorTutor",
            "store", "340"},
        {"decor-take-all", "rewards-zoo-pass-decor", "BtnOk", "A new decoration for the zoo! Place it near the aviaries.",
            "zaDecorTutor", "store", "340"},
        {"collection-row", "rewards-zoo-pass-collection", row, "A part of the swings! Collect them all to build it in the zoo.",
            "zaElCollTutor", "items", "1995"},
    };
    for (const Prize& prize : prizes) {
        SCOPED_TRACE(prize.Name);
        DevServerProcess server;
        server.Start({{"--scenario", prize.Scenario}, {}});
        const FarmScriptRun run{"zoo-pass-prize"};
        const std::filesystem::path shot =
            std::filesystem::temp_directory_path() / ("zoo-hint-pass-" + std::string(prize.Name) + ".png");
        std::filesystem::remove(shot);
        const std::string script = "wait-loaded\nwait 1\nwait-ui farmerPassButton\ntap-ui farmerPassButton\nwait-ui "
            + prize.Button + "\nwait 5\ntap-ui " + prize.Button
            + "\nwait-ui YouGotItemsWindow\nwait 1\ntap-ui YouGotItemsWindow/Content/Panel/getRwdBtn\n"
              "wait-text BubbleWindowTutor " + prize.Hint + "\nwait 1\nscreenshot " + shot.string() + "\nquit\n";
        std::string output;
        const int status = run.Play(server, script, 150, output);
        ASSERT_EQ(status, 0) << output;

        const engine::json::Value record = FarmScriptRun::SavedRecord(server);
        EXPECT_EQ(record[prize.Section].value(prize.Id, 0), 1) << "the prize stays with the player";
        EXPECT_EQ(record["flash"].value(prize.Flag, 0), 1) << record["flash"].dump();
        EXPECT_TRUE(render_test::Image(shot).Loaded()) << shot;
    }
}

// The family scenario's player owns all four lemurs: the zoo book offers
// their family's prize, and taking it ("zoorwrd") leaves the family marked.
TEST(ZooBookRewardScriptTest, TheCompleteFamilysPrizeIsTakenFromTheBook)
{
    constexpr int LEMURS = 1;
    DevServerProcess server;
    server.Start({{"--scenario", "rewards-zoo-hint-family"}, {}});
    const FarmScriptRun run{"zoo-book-reward"};
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "zoo-book-reward.png";
    std::filesystem::remove(shot);
    const std::string script = EnterZoo()
        + "tap-ui btnZooBook\nwait-ui ZooBookWindow\nwait 2\n"
          "wait-text Item1/Desc The family is complete: take your prize!\ntap-ui Item1/PrizeBtn\n"
          "wait-text Item1/Desc Reward taken\nwait 1\nscreenshot " + shot.string() + "\nquit\n";
    std::string output;
    const int status = run.Play(server, script, 150, output);
    ASSERT_EQ(status, 0) << output;

    const std::vector<engine::json::Value> sent = FarmScriptRun::Sent(server, "zoorwrd");
    ASSERT_EQ(sent.size(), 1u) << output;
    EXPECT_EQ(sent[0].value("id", 0), LEMURS) << sent[0].dump();
    const engine::json::Value taken = FarmScriptRun::SavedRecord(server)["expdtn"]["at"];
    EXPECT_EQ(taken.value(std::to_string(LEMURS), 0), 1) << taken.dump();
    EXPECT_TRUE(render_test::Image(shot).Loaded()) << shot;
}

// The player holds the carousel's parts: in the zoo a finger points at its
// ruin; mending it with the parts builds it, and the zoo tells that it is
// built, once ("zaAfterBuildTutor").
TEST(ZooAttractionBuildScriptTest, MendingTheCarouselWithItsPartsBuildsItAndTheZooSaysSo)
{
    DevServerProcess server;
    server.Start({{"--scenario", "story-zoo-carousel-parts"}, {}});
    const FarmScriptRun run{"zoo-attraction-build"};
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "zoo-attraction-built.png";
    std::filesystem::remove(shot);
    const std::string script = EnterZoo()
        + "tap-cell 10 9\nwait-ui RepairPanel/repair\nwait 1\ntap-ui RepairPanel/repair\n"
          "wait-text BubbleWindowTutor Carousel is built! Visitors will love it.\nwait 1\nscreenshot "
        + shot.string() + "\nquit\n";
    std::string output;
    const int status = run.Play(server, script, 150, output);
    ASSERT_EQ(status, 0) << output;

    const engine::json::Value record = FarmScriptRun::SavedRecord(server);
    EXPECT_EQ(record["items"].value("1940", 0), 0) << "the parts went into the carousel";
    EXPECT_EQ(record["flash"].value("zaAfterBuildTutor", 0), 1) << record["flash"].dump();
    EXPECT_TRUE(render_test::Image(shot).Loaded()) << shot;
}

INSTANTIATE_TEST_SUITE_P(LaterZooHints, LaterZooHintsScriptTest, ::testing::ValuesIn(LaterZooHintCases()),
    [](const ::testing::TestParamInfo<LaterZooHintCase>& info) { return std::string(info.param.name); });

} // namespace
