// The story island's end window selling its two decorations at half price,
// played by an input script against the development server: the lantern
// (7 crystals) bought alone lowers the buy-all price from 10 to 6, since its
// 3.5 rounds half to even to 4; buy-all then takes the flower bed for those 6.
// The client asks for the lantern by its number and for the rest by the area
// alone, and the server's saved record holds both decorations and 13 crystals
// fewer. The bench, which the stock shop sells too, leaves the window once
// bought from it.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int STORY_AREA = 101;
constexpr int LANTERN = 1;
// The sample player's 25 crystals less the lantern's 7 and the buy-all's 6.
constexpr int CRYSTALS_LEFT = 25 - 7 - 6;

// Crystal buttons take a second tap to confirm.
std::string TapTwice(const std::string& path) { return "tap-ui " + path + "\nwait 0.5\ntap-ui " + path + "\nwait 1.5\n"; }

const std::string REACH_DECOR_WINDOW = "wait-loaded\nwait 1\ntap-ui btnMap\nwait 1.5\ntap-ui story_chapter_1/buttons/pin_1\n"
                                       "wait-ui StoryCompleteWithItemsWindow\nwait 1\nkey Escape\n"
                                       "wait-ui StoryCompleteWithDecorWindow\nwait 1\n";
const std::string FIRST_DECOR_PRICE = "ScrollContent/StoryCompleteWithDecorItemClip[1]/Btn";
// The warning block's words after a first close.
const std::string DECOR_LEAVE_WARNING = "Leaving already? Close again to go without the decor.";
// Once nothing is left to buy, the window gives way to the question to finish.
const std::string ASKED_TO_FINISH = "wait-ui StoryNeedCompleteWindow\nwait 1\n";

TEST(StoryDecorSaleScriptTest, OneDecorBoughtAloneLowersTheBuyAllPriceRoundedHalfToEven)
{
    DevServerProcess server;
    server.Start({{"--scenario", "story-end-decor-sale"}, {}});
    const FarmScriptRun farm("story-decor-sale");
    const std::string script = REACH_DECOR_WINDOW + "wait-text BtnBuy Buy all for 10\n" + TapTwice(FIRST_DECOR_PRICE)
        + "wait-text BtnBuy Buy all for 6\n"
          "check-window StoryCompleteWithDecorWindow\n"
        + TapTwice("BtnBuy")
        // Back on the farm the HUD counts what the server saved.
        + ASKED_TO_FINISH + "tap-ui Panel/buttonGreen\n"
          "wait-ui StoryEndDialogWindow\nwait 1\ntap 640 675\n"
          "wait-text money2/text " + std::to_string(CRYSTALS_LEFT) + "\nwait 3\n"
          "wait-text money2/text " + std::to_string(CRYSTALS_LEFT) + "\nquit\n";
    std::string output;
    ASSERT_EQ(farm.Play(server, script, 120, output), 0) << output;

    const std::vector<engine::json::Value> sent = FarmScriptRun::Sent(server, "story_decor_buy");
    ASSERT_EQ(sent.size(), 2U) << output;
    EXPECT_EQ(sent[0].value("id", 0), STORY_AREA);
    EXPECT_EQ(sent[0].value("num", 0), LANTERN);
    EXPECT_EQ(sent[1].value("id", 0), STORY_AREA);
    EXPECT_FALSE(sent[1].contains("num")) << "buy-all names the area alone";

    const engine::json::Value record = FarmScriptRun::SavedRecord(server);
    EXPECT_EQ(record["items"].value("2", -1), CRYSTALS_LEFT);
    // The lantern and the flower bed: their shop entries and entities.
    for (const auto& [entry, entity] : {std::pair{"936", "402"}, std::pair{"937", "403"}}) {
        EXPECT_FALSE(record["shop"][entry].contains("unlock")) << "shop entry " << entry << " is bought";
        EXPECT_EQ(record["store"].value(entity, 0), 1) << "entity " << entity << " waits in the store";
    }
    EXPECT_FALSE(record["story_decor"][std::to_string(STORY_AREA)].contains("cost")) << "nothing left to buy together";
}

TEST(StoryDecorSaleScriptTest, ADecorationTheStockShopAlsoSellsLeavesTheWindowOnceBought)
{
    DevServerProcess server;
    server.Start({{"--scenario", "story-end-decor"}, {}});
    const FarmScriptRun farm("story-decor-bench");
    std::string output;
    ASSERT_EQ(farm.Play(server, REACH_DECOR_WINDOW + TapTwice(FIRST_DECOR_PRICE) + ASKED_TO_FINISH + "quit\n", 120, output), 0)
        << output;

    const engine::json::Value record = FarmScriptRun::SavedRecord(server);
    EXPECT_EQ(FarmScriptRun::Sent(server, "story_decor_buy").size(), 1U) << output;
    EXPECT_FALSE(record["shop"]["935"].contains("unlock")) << "the island's bench is bought";
    EXPECT_EQ(record["items"].value("2", -1), 25 - 5);
}

// The first close only warns, in words that tell what a second close does;
// the second leaves without buying, for the question to finish the story.
TEST(StoryDecorSaleScriptTest, TheFirstCloseWarnsThatTheNextLeavesWithoutTheDecor)
{
    DevServerProcess server;
    server.Start({{"--scenario", "story-end-decor"}, {}});
    const FarmScriptRun farm("story-decor-leave");
    const std::string script = REACH_DECOR_WINDOW + "key Escape\nwait-text BottomText " + DECOR_LEAVE_WARNING
        + "\nwait 1\ncheck-window StoryCompleteWithDecorWindow\nkey Escape\n" + ASKED_TO_FINISH + "quit\n";
    std::string output;
    ASSERT_EQ(farm.Play(server, script, 120, output), 0) << output;
    EXPECT_TRUE(FarmScriptRun::Sent(server, "story_decor_buy").empty()) << "nothing was bought";
}

} // namespace
