// The built client against the development server, played by an input script
// through a scenario's reward windows as a player takes them: afterwards the
// HUD's coins and crystals are the server's saved counts. A reward that the
// answer's counts hold and that the client then adds again from the answer's
// drop would leave the HUD above the server.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"
#include "integration/HudOfferIcons.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct RewardPath {
    const char* Name;
    const char* Scenario;
    // Plays from the loaded farm through the reward windows back to the map.
    std::string Play;
    // What both the HUD and the server's record hold afterwards.
    int Coins;
    int Crystals;
};

// Each window of the server's queue opens once the one before has closed; the
// tutorial reward is taken by closing its window.
std::string OffersQueue()
{
    std::string script;
    for (const char* window : {"OfferTutorRewardWindow", "OfferEnergyStormWindow", "OfferDecorStoryWindow",
             "OfferOfFewBankItemsWindow", "OfferNewDecorWindow", "OfferBeagleWindow", "OfferPreviewVipWindowSN",
             "OfferBomberWindow", "OfferChapterDecorWindow", "CommunityGiftWindow"}) {
        script += std::string("wait-ui ") + window + "\nwait 1\nkey Escape\nwait 1\n";
    }
    // The community's second gift follows on the same window.
    return script + "wait 1\nkey Escape\n";
}

// The island's end quest, its reward, the decor offer, the question to finish
// and the farewell with its drop.
const std::string STORY_END_DECOR = "tap-ui btnMap\nwait 1.5\ntap-ui story_chapter_1/buttons/pin_1\n"
                                    "wait 6\n"
                                    "wait-ui StoryCompleteWithItemsWindow\nwait 1\nkey Escape\n"
                                    "wait-ui StoryCompleteWithDecorWindow\nwait 1\nkey Escape\nwait 1\nkey Escape\n"
                                    "wait-ui StoryNeedCompleteWindow\nwait 1\ntap-ui Panel/buttonGreen\n"
                                    "wait-ui StoryEndDialogWindow\nwait 1\ntap 640 675\n";

void PrintTo(const RewardPath& path, std::ostream* out) { *out << path.Name; }

// The first box of the bonus, taken in its reward window; the bonus's window closed.
const std::string ONLINE_BONUS = "tap-ui-until panelLeft/BtnDown panelLeft/Viewport/ScrollContent/OfferIconOnlineBonus/button\n"
                                 "tap-ui panelLeft/Viewport/ScrollContent/OfferIconOnlineBonus/button\nwait 2\n"
                                 "tap-ui mainGroup/rewardBoxes/box0/button\nwait 2\n"
                                 "wait-ui Panel/getRwdBtn\nwait 1\ntap-ui Panel/getRwdBtn\nwait 3\nkey Escape\n";

// The icon's chain: each window taken with its own button.
const std::string SUBMARINE_END = hud_offers::TapIcon("panelLeft", hud_offers::SUBMARINE)
    + "wait-ui MiniGameRoomRewardWindow\nwait 1\ntap-ui container/okButton\n"
      "wait-ui MiniGamePassMainPremiumWindow\nwait 1\ntap-ui MiniGamePassMainPremiumWindow/Content/Panel/closeButton\n"
      "wait-ui MiniGameRewardGlobalRatingWindow\nwait 1\ntap-ui MiniGameRewardGlobalRatingWindow/Content/Panel/okButton\n"
      "wait-ui MiniGameEndEventWindow\nwait 1\ntap-ui okBtn\nwait 3\n";

const std::string AIRSHIP_PRIZE = "tap-ui btnAirship\nwait-ui AirshipRewardWindow\nwait 1\ntap-ui _getButton\n"
                                  "wait-ui getRwdBtn\nwait 1\ntap-ui getRwdBtn\nwait 3\n";

// The room reward's window gives its reward as it closes.
const std::string PARTY_REWARDS = hud_offers::TapIcon("panelLeft", "OfferIconParty")
    + "wait-ui PartyRoomRewardWindow\nwait 1\nkey Escape\n"
      "wait-ui PartyGlobalRatingRewardWindow\nwait 2\ntap-ui PartyGlobalRatingRewardWindow/Content/Panel/okButton\n"
      // The party's premium pass is offered next, then the party's end pays its
      // drop and the farewell buys the party's goods back.
      "wait 3\nkey Escape\nwait-ui getRwdBtn\nwait 1\ntap-ui getRwdBtn\nwait 3\ntap 640 675\nwait 3\n";

std::string Grouped(int count)
{
    std::string digits = std::to_string(count);
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) {
        digits.insert(static_cast<std::size_t>(at), ",");
    }
    return digits;
}

class RewardCountsScriptTest : public ::testing::TestWithParam<RewardPath> {};

TEST_P(RewardCountsScriptTest, TheHudCountsWhatTheServerSaved)
{
    const RewardPath& path = GetParam();
    DevServerProcess server;
    server.Start({{"--scenario", path.Scenario}, {}});
    const FarmScriptRun farm(std::string("reward-counts-") + path.Name);
    const std::string coins = "wait-text money1/text " + Grouped(path.Coins) + "\n";
    const std::string crystals = "wait-text money2/text " + Grouped(path.Crystals) + "\n";
    // Counted again after the flights have landed: a late second credit shows then.
    const std::string script =
        "wait-loaded\nwait 2\n" + path.Play + coins + crystals + "wait 4\n" + coins + crystals + "quit\n";
    std::string output;
    ASSERT_EQ(farm.Play(server, script, 240, output, {"--fixed-step", "33"}), 0) << output;

    const engine::json::Value record = FarmScriptRun::SavedRecord(server);
    EXPECT_EQ(record["items"].value("1", -1), path.Coins);
    EXPECT_EQ(record["items"].value("2", -1), path.Crystals);
}

INSTANTIATE_TEST_SUITE_P(RewardPaths, RewardCountsScriptTest,
    ::testing::Values(
        // The tutorial's 250 coins and 5 crystals among the queue's rewards.
        RewardPath{"tutor_reward", "offers-queue", OffersQueue(), 2050, 33},
        // The end quest's 40 coins and the farewell's 100.
        RewardPath{"story_end", "story-end-decor", STORY_END_DECOR, 1640, 25},
        // The first box's 25 coins.
        RewardPath{"online_bonus", "online-bonus", ONLINE_BONUS, 1525, 25},
        // The room's reward, the pass rewards still due, the world rating's
        // reward and the coins the end pays for the event's items.
        RewardPath{"submarine_end", "minigames-submarine-end", SUBMARINE_END, 1843, 40},
        // The ended fair's prize for the player's place.
        RewardPath{"airship_prize", "buildings-airship-ended", AIRSHIP_PRIZE, 1550, 25},
        // The room's reward, added by its window, the world rating's and the party's end.
        RewardPath{"party_rewards", "party-ended", PARTY_REWARDS, 2429, 25}),
    [](const ::testing::TestParamInfo<RewardPath>& info) { return std::string(info.param.Name); });

} // namespace
