// The built client against the development server, played by an input script:
// the stock sample's offer pass (offer 1406) from its HUD icon. Its first two
// steps are free and taken with a tap each, the third is bought in the store
// and its prizes are confirmed by the payment's reward window; once bought the
// track moves on, so the fourth step is taken next. A tap on a
// prize's picture, or on a prize in a group's bubble, tells what it is.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"
#include "integration/HudOfferIcons.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int PASS = 1406;

// The step views keep their places in the window's layout while the steps they
// show move along the row: the n-th view shows the n-th step until it is taken.
std::string OpenPass()
{
    return "wait-loaded\nwait 2\n" + hud_offers::TapIcon("panelRight", "hud_new_offer_icon_common[9]")
        + "wait-ui OfferPassWindow/Content/Panel/_offerItems\nwait 2\n";
}

std::string TakeStep(int view)
{
    return "tap-ui OfferPassWindow/Content/Panel/_offerItems/OPItem[" + std::to_string(view) + "]/_buyButton\n";
}

std::string TakeStepAndItsReward(int view)
{
    return TakeStep(view) + "wait-ui YouGotItemsWindow/Content/Panel/getRwdBtn\nwait 1\n"
        "tap-ui YouGotItemsWindow/Content/Panel/getRwdBtn\nwait 4\n";
}

TEST(OfferPassTrackScriptTest, ABoughtStepLeavesTheTrackAndTheNextOneIsTakenAfterIt)
{
    DevServerProcess server;
    server.Start();
    FarmScriptRun run{"offer-pass-track"};
    std::string output;
    const int status = run.Play(server,
        OpenPass() + TakeStepAndItsReward(1) + TakeStepAndItsReward(2)
            + "wait-text OfferPassWindow/Content/Panel/_offerItems/OPItem[3]/_buyButton $1.99\n" + TakeStepAndItsReward(3)
            + TakeStepAndItsReward(4) + "quit\n",
        120, output);
    ASSERT_EQ(status, 0) << output;

    std::vector<int> taken;
    for (const engine::json::Value& sent : FarmScriptRun::Sent(server, "actionrwrs")) {
        if (sent.value("aid", 0) == PASS) {
            taken.push_back(sent.value("p", 0));
        }
    }
    EXPECT_EQ(taken, (std::vector<int>{1, 2, 4})) << output;
    const std::vector<engine::json::Value> payments = FarmScriptRun::Sent(server, "payment");
    ASSERT_EQ(payments.size(), 1u) << output;
    EXPECT_EQ(payments.front().value("pos", 0), PASS);
    EXPECT_FALSE(FarmScriptRun::SavedRecord(server)["action"][std::to_string(PASS)]["data"].contains("3"))
        << "the bought step is gone";
}

TEST(OfferPassTrackScriptTest, APrizesPictureAndAPrizeInAGroupsBubbleEachTellWhatTheyAre)
{
    const std::string prizes = "OfferPassWindow/Content/Panel/_offerItems/OPItem";
    struct Tap {
        const char* Name;
        std::string Script;
    };
    const std::vector<Tap> taps = {
        {"a step's small prize", "tap-ui " + prizes + "[3]/_layoutContainer/OfferPassPrizeItem[2]/icon\n"},
        {"a step's single big prize", "tap-ui " + prizes + "[2]/_layoutContainer/OfferPassPrizeItem/IconBig\n"},
        {"a prize in the bubble", "tap-ui " + prizes + "[1]/_layoutContainer/OfferPassPrizeItem/btn\nwait 0.5\n"
            "tap-ui _prizeHintContainer/OfferPassBubbleItem[2]/icon\n"},
    };
    for (const Tap& tap : taps) {
        SCOPED_TRACE(tap.Name);
        const FarmScriptRun::Played played
            = FarmScriptRun::PlayScenario("", OpenPass() + tap.Script + "wait-ui TextHintBubble/title\nquit\n", 60);
        EXPECT_EQ(played.Status, 0) << played.Output;
    }
}

} // namespace
