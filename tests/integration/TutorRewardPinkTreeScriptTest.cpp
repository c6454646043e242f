// The built client against the development server, played by an input
// script: the tutorial reward that holds the pink tree, whose tree the player's
// store keeps. Closing the reward's window takes it, then the build shop opens
// on the stored tree and the player's character wonders where to plant it.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int PINK_TREE_REWARD_OFFER = 1441;

TEST(TutorRewardPinkTreeScriptTest, TheTakenPinkTreeOpensTheShopOnItAndTheCharacterWondersWhereToPlantIt)
{
    DevServerProcess server;
    server.Start({{"--scenario", "offers-tutor-reward-pink-tree"}, {}});
    FarmScriptRun run{"tutor-reward-pink-tree"};
    std::string output;
    const int status = run.Play(server,
        "wait-loaded\nwait-ui OfferTutorRewardWindow\nwait 1\nkey Escape\n"
        "wait-ui ShopScreen\n"
        "wait-text BubbleThoughts/text Where shall I plant the pink tree?\nquit\n",
        90, output);
    ASSERT_EQ(status, 0) << output;
    const auto claims = FarmScriptRun::Sent(server, "actionrwrs");
    ASSERT_EQ(claims.size(), 1U) << output;
    EXPECT_EQ(claims.front().value("aid", 0), PINK_TREE_REWARD_OFFER);
}

} // namespace
