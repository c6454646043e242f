// The return reward: any close claims it, a granted claim shows it in the
// reward window, and a claim that fails or never answers leaves the window closable.

#include "game/UI/Screens/RewardWindowFixture.h"

#include "UI/Screens/ReturnRewardWindow/ReturnRewardWindow.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsWindow.h"
#include "User/Offers/UserOfferReturnReward.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// The claim answers when the test says so.
class ScriptedReturnReward : public UserOfferReturnReward {
public:
    using UserOfferReturnReward::UserOfferReturnReward;

    // Hands out a promise that stays pending until the test settles the stored Claim, which shares
    // its state with the one the window received.
    engine::Promise<std::vector<ItemCount>> GetReward() override
    {
        ++Claims;
        // Each call needs a fresh promise: after a rejected claim, a second try would otherwise
        // get the already rejected one back.
        Claim = engine::Promise<std::vector<ItemCount>>();
        return Claim;
    }

    int Claims = 0;
    engine::Promise<std::vector<ItemCount>> Claim;
};

class ReturnRewardWindowTest : public test::RewardWindowFixture {
protected:
    // Opens the window on an offer of 50 coins and 5 crystals and lets a second pass. The result
    // may be null, so callers assert it before use.
    ReturnRewardWindow* Open()
    {
        Offer = std::make_shared<ScriptedReturnReward>(71);
        Offer->Update(nlohmann::ordered_json::parse(R"({"id": 71, "type": "rt", "rits": [{"id": )" +
            std::to_string(COINS) + R"(, "cnt": 50}, {"id": )" + std::to_string(CRYSTALS) + R"(, "cnt": 5}]})"));
        Closed = ReturnRewardWindow::Of(*Windows, Offer);
        Seconds(1);
        return Windows->GetOpenWindow<ReturnRewardWindow>();
    }

    std::shared_ptr<ScriptedReturnReward> Offer;
    // This and Claim read through Offer, which is null until Open has run.
    int Claims() const { return Offer->Claims; }
    engine::Promise<std::vector<ItemCount>>& Claim() const { return Offer->Claim; }
    engine::Promise<void> Closed;
};

TEST_F(ReturnRewardWindowTest, TheBackKeyClaimsAndTheWindowClosesWithTheRewardWindow)
{
    ReturnRewardWindow* window = Open();
    ASSERT_NE(window, nullptr);
    // One child for each of the offer's two rewards.
    EXPECT_EQ(window->content->GetGameObject().ChildCount(), 2U);
    Back();
    EXPECT_EQ(Claims(), 1);
    // The window waits for the answer instead of closing along with the back key.
    EXPECT_FALSE(window->WasClose());
    Claim().Resolve({ItemCount(COINS, 50)});
    auto* reward = Windows->GetOpenWindow<YouGotItemsWindow>();
    ASSERT_NE(reward, nullptr);
    reward->Close();
    EXPECT_TRUE(window->WasClose());
    EXPECT_EQ(Claims(), 1);
    // What flies is what the claim granted, not what the offer listed: the 5 crystals were not in
    // the answer, so they are absent.
    EXPECT_EQ(Flying(), (std::map<int, int>{{COINS, 50}}));
}

TEST_F(ReturnRewardWindowTest, AFailedClaimClearsTheGuardAndTheWindowCloses)
{
    ReturnRewardWindow* window = Open();
    ASSERT_NE(window, nullptr);
    Press(*window, "Content/Panel/takeBtn");
    Claim().Reject(std::make_exception_ptr(std::runtime_error("server error")));
    // A failure does not close the window by itself; it only allows another try.
    EXPECT_FALSE(window->WasClose());

    Press(*window, "Content/Panel/takeBtn");
    EXPECT_EQ(Claims(), 2) << "the take button may try again";
    Claim().Reject(std::make_exception_ptr(std::runtime_error("server error")));
    window->Close();
    EXPECT_TRUE(window->WasClose()) << "closing no longer claims once the claim failed";
    EXPECT_EQ(Claims(), 2);
    // The promise from Of resolves although no reward was ever granted.
    EXPECT_TRUE(Closed.IsResolved());
}

TEST_F(ReturnRewardWindowTest, AClaimThatNeverAnswersDoesNotHoldTheWindow)
{
    ReturnRewardWindow* window = Open();
    ASSERT_NE(window, nullptr);
    window->Close();
    EXPECT_EQ(Claims(), 1);
    // The first close sent the claim and is still waiting; the second closes the window without
    // sending another.
    window->Close();
    EXPECT_TRUE(window->WasClose());
    EXPECT_EQ(Claims(), 1);
    Claim().Resolve({ItemCount(CRYSTALS, 5)});
    EXPECT_NE(Windows->GetOpenWindow<YouGotItemsWindow>(), nullptr) << "a late grant still shows the reward";
}

} // namespace
