// The built client against the development server, played by an input script
// on the "offers-queue" scenario, whose server window queue opens the decor
// story offer and, later, the chapter's decor offer: the player buys the
// story offer's first tender (10 crystals, a confirmed double tap), which
// closes its window, then on the chapter's offer the workers house alone (5
// crystals) and then the rest at once for the offer's price, which the server
// reads from the offer's list of item counts.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int STORY_DECOR = 1456;
constexpr int CHAPTER_DECOR = 1455;
constexpr int WORKERS_HOUSE_ENTRY = 822;

// Crystal buttons take a second tap to confirm.
std::string TapTwice(const std::string& path) { return "tap-ui " + path + "\nwait 0.5\ntap-ui " + path + "\nwait 1.5\n"; }

std::string Dismiss(const std::string& window) { return "wait-ui " + window + "\nwait 1\nkey Escape\n"; }

TEST(OfferDecorWindowsScriptTest, ATenderAndTheChaptersDecorAreBoughtFromTheirWindows)
{
    DevServerProcess server;
    server.Start({{"--scenario", "offers-queue"}, {}});
    const FarmScriptRun farm("offer-decor-windows");
    std::string script = "wait-loaded\n" + Dismiss("OfferTutorRewardWindow") + Dismiss("OfferEnergyStormWindow")
        + "wait-ui OfferDecorStoryWindow\nwait 1.5\n" + TapTwice("Items/item1/BtnHolder/Btn");
    for (const char* window : {"OfferOfFewBankItemsWindow", "OfferNewDecorWindow", "OfferBeagleWindow",
             "OfferPreviewVipWindowSN", "OfferBomberWindow"}) {
        script += Dismiss(window);
    }
    script += "wait-ui OfferChapterDecorWindow\nwait 1.5\n" + TapTwice("ScrollContent/StoryCompleteWithDecorItemClip[1]/Btn")
        + TapTwice("BtnBuy") + "wait-ui CommunityGiftWindow\nquit\n";
    std::string output;
    ASSERT_EQ(farm.Play(server, script, 120, output), 0) << output;

    std::vector<engine::json::Value> prizes;
    for (const engine::json::Value& prize : FarmScriptRun::Sent(server, "actionrwrs")) {
        const int offer = prize.value("aid", 0);
        if (offer == STORY_DECOR || offer == CHAPTER_DECOR) {
            prizes.push_back(prize);
        }
    }
    ASSERT_EQ(prizes.size(), 2U) << output;
    EXPECT_EQ(prizes[0].value("aid", 0), STORY_DECOR);
    EXPECT_EQ(prizes[0].value("p", 0), 1) << "the first tender";
    EXPECT_EQ(prizes[1].value("aid", 0), CHAPTER_DECOR);
    EXPECT_FALSE(prizes[1].contains("p")) << "buy-all names the offer alone";
    const std::vector<engine::json::Value> unlocks = FarmScriptRun::Sent(server, "shop_unlock");
    ASSERT_EQ(unlocks.size(), 1U) << output;
    EXPECT_EQ(unlocks[0].value("shopid", 0), WORKERS_HOUSE_ENTRY);

    const engine::json::Value record = FarmScriptRun::SavedRecord(server);
    EXPECT_FALSE(record["shop"][std::to_string(WORKERS_HOUSE_ENTRY)].contains("unlock")) << "the workers house is bought";
    EXPECT_TRUE(record["action"][std::to_string(CHAPTER_DECOR)]["shop_list"].empty()) << "the chapter's decor is sold";
    EXPECT_EQ(output.find("gameLogicError"), std::string::npos) << "no purchase is refused: " << output;
}

} // namespace
