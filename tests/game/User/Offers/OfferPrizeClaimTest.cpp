// What the pack offers tell the server: the energy and no-ads prizes are
// claimed alone, by the offer id only, and resolve with the answer's drop; the
// achievement's first opening starts its clock once, and the dynamic bank
// keeps the player's picks while it saves them.

#include "game/Network/Queries/QueryManagerFixture.h"

#include "Core/GameTime.h"
#include "Network/Queries/Operations/Api/Offers/DynBank3OfferOperation.h"
#include "Network/Queries/Operations/Api/Offers/OfferStepOperation.h"
#include "User/Offers/UserOfferAchiev.h"
#include "User/Offers/UserOfferDynBank3.h"
#include "User/Offers/UserOfferEnergy.h"
#include "User/Offers/UserOfferInterstitial.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <vector>

namespace {

// The tests look at an offer's commands in two places. The prize claims run through the scripted
// server and are read from the requests it received. The opening step and the picks are caught as
// they enter the queue, where the fixture copies them into Steps and Picks, so those tests need
// neither an answer nor a pumped queue.
class OfferPrizeClaimTest : public QueryManagerFixture {
protected:
    OfferPrizeClaimTest()
    {
        _queued = Manager().OnAddOperation.Subscribe([this](const std::shared_ptr<IOperation>& operation) {
            // The cast gives null for any other kind of request, so unrelated operations pass
            // without being recorded.
            if (const auto* step = dynamic_cast<const OfferStepRequest*>(operation->RequestObject())) {
                Steps.push_back(*step);
            }
            if (const auto* set = dynamic_cast<const DynBank3OfferRequest*>(operation->RequestObject())) {
                Picks.push_back(*set);
            }
        });
    }
    // The subscription writes into this fixture's lists and has to end before they are destroyed.
    ~OfferPrizeClaimTest() override { _queued.Dispose(); }

    std::vector<OfferStepRequest> Steps;
    std::vector<DynBank3OfferRequest> Picks;

private:
    engine::Disposable _queued;
};

TEST_F(OfferPrizeClaimTest, EnergyAndNoAdsPrizesAreClaimedByTheOfferAloneAndResolveWithTheDrop)
{
    auto energy = std::make_shared<UserOfferEnergy>(11);
    auto noAds = std::make_shared<UserOfferInterstitial>(12);
    // Wrapping the two calls lets offers of different classes share one loop. Their order must
    // match the ids, 11 and then 12, which offerId steps through.
    const std::vector<std::function<engine::Promise<std::vector<ItemCount>>()>> claims{
        [energy] { return energy->GetReward(); }, [noAds] { return noAds->GetReward(); }};
    int offerId = 11;
    for (const auto& claim : claims) {
        SCOPED_TRACE(offerId);
        // Requests pile up over the loop, so the count before each claim is what shows that the
        // claim added exactly one.
        const std::size_t before = _server.Requests().size();
        // The answer's outer "drop" lists actions and the inner one items. The promise gives back
        // the inner items only, here 3 of item 2.
        _server.Push({200, R"({"drop": [{"action": "actionrwrs", "drop": [{"id": 2, "cnt": 3}], "show": true}]})"});
        auto claimed = claim();
        ASSERT_TRUE(RunUntil([&] { return claimed.IsResolved(); }));
        EXPECT_EQ(claimed.Result(), std::vector<ItemCount>{ItemCount(2, 3)});
        ASSERT_EQ(_server.Requests().size(), before + 1) << Seen();
        const engine::json::Value sent = SentJson(_server.Requests().back());
        EXPECT_EQ(sent["action"], "actionrwrs");
        EXPECT_EQ(sent["aid"], offerId++);
        EXPECT_FALSE(sent.contains("p")) << "no index";
    }
}

TEST_F(OfferPrizeClaimTest, TheFirstOpeningStartsTheClockOnceAndTellsTheServerOnce)
{
    auto offer = std::make_shared<UserOfferAchiev>(7);
    // The record gives a length of 900 seconds but no end time, and at step 0 the icon stays
    // hidden until the first opening.
    offer->Update(nlohmann::ordered_json::parse(R"({"type": "achiev", "win_type": "extension", "time": 900, "stp": 0})"));
    ASSERT_FALSE(offer->NeedShowIcon());
    const std::int64_t openedAt = GameTime::Now();
    offer->OnFirstOpen();
    EXPECT_EQ(offer->Step, 1);
    EXPECT_EQ(offer->TimeEnd, openedAt + 900);
    EXPECT_TRUE(offer->NeedShowIcon());
    // Moving the end to 5 seconds makes a restart visible: a second start would put it back to
    // about 900.
    offer->TimeEnd = openedAt + 5;
    offer->OnFirstOpen();
    EXPECT_EQ(offer->TimeEnd, openedAt + 5) << "a second opening leaves the clock";
    ASSERT_EQ(Steps.size(), 1U);
    EXPECT_EQ(Steps[0].OfferId, 7);
    EXPECT_EQ(Steps[0].Pay, 0);

    auto started = std::make_shared<UserOfferAchiev>(8);
    // At step 1 the offer counts as started, so its end time of 5 must survive although it is long
    // past.
    started->Update(nlohmann::ordered_json::parse(R"({"type": "achiev", "stp": 1, "tm": 5})"));
    started->OnFirstOpen();
    EXPECT_EQ(started->TimeEnd, 5);
    EXPECT_EQ(Steps.size(), 1U) << "a started offer sends no step";
}

TEST_F(OfferPrizeClaimTest, ThePicksAreKeptAtOnceAndSentWithTheOffer)
{
    auto offer = std::make_shared<UserOfferDynBank3>(9);
    offer->Update(nlohmann::ordered_json::parse(R"({"type": "dynbank3", "select": [{"id": 5, "cnt": 1}, {"id": 6, "cnt": 1}]})"));
    // No answer is pushed and nothing is pumped, so the checks below see the state right after the
    // call. Both handlers are empty because the outcome does not matter here.
    offer->SelectItems({1}).Done([] {}, [](const std::exception_ptr&) {});
    EXPECT_EQ(offer->SelectedItemsPositions, std::vector<int>{1}) << "before the answer";
    ASSERT_EQ(Picks.size(), 1U);
    EXPECT_EQ(Picks[0].OfferId, 9);
    // The picks are positions in the "select" list; the item ids there are 5 and 6.
    EXPECT_EQ(Picks[0].Selected, std::vector<int>{1});
}

} // namespace
