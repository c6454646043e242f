// The gift, the return reward and the announcement against a scripted server:
// the gift shows in the counts at once and stays right after its batched
// answer, the return reward's drops are marked to be added, and each window
// opens only for an available offer.

#include "game/Network/Queries/SentCommandsFixture.h"
#include "game/Static/CatalogueFixture.h"

#include "Core/GameTime.h"
#include "Static/StaticData.h"
#include "User/Offers/UserOfferNewEvent.h"
#include "User/Offers/UserOfferReturnReward.h"
#include "User/Offers/UserOfferReward.h"
#include "User/Offers/UserOffers.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace {

// Each test starts with 10 coins and a catalogue of one item, so every expected count below is 10
// plus what the offer grants.
class UserOfferRewardTest : public SentCommandsFixture {
protected:
    static constexpr int COINS = 1;

    UserOfferRewardTest()
    {
        Game::Static = std::make_shared<StaticData>();
        Game::Static->LoadWithCrc(*test::AnswerPart({{"items.json", R"({"items": {"1": {"id": 1, "#id": "Money1"}}})"}}));
        Game::User->Init();
        const std::map<int, int> counts{{COINS, 10}};
        Game::User->Items->Update(&counts, 1);
    }
    // The catalogue is a static pointer and would otherwise stay loaded for the tests that follow.
    ~UserOfferRewardTest() override { Game::Static.reset(); }

    // The factory picks the class from the type string, and the cast gives null when that class is
    // not T. That is how the null checks in the tests prove which type makes which offer. Extra
    // keys must begin with a comma.
    template <class T>
    static std::shared_ptr<T> Offer(int id, const std::string& type, const std::string& keys = {})
    {
        const std::string record = R"({"id": )" + std::to_string(id) + R"(, "type": ")" + type + R"(", "tm": )" +
                                   std::to_string(GameTime::Now() + 600) + keys + "}";
        return std::dynamic_pointer_cast<T>(UserOffers::CreateOffer(id, nlohmann::ordered_json::parse(record)));
    }
    static int Coins() { return Game::User->Items->Get(COINS, 1); }
};

TEST_F(UserOfferRewardTest, TheGiftCountsAtOnceAndStaysRightOnceItsBatchedAnswerGrantsIt)
{
    auto gift = Offer<UserOfferReward>(30, "r", R"(, "rits": [{"id": 1, "cnt": 25}])");
    ASSERT_NE(gift, nullptr) << "\"r\" makes a gift";
    EXPECT_EQ(gift->MainPanelType(), OffersPanelType::NotShow);
    // Here the server marks the drop with "add", so handling the answer adds 25 coins by itself.
    _server.Push({200, R"({"responses": [{"drop": [{"action": "actionrwrs", "drop": [{"id": 1, "cnt": 25}], "add": true}]}]})"});

    auto prize = gift->GetPrize(true);
    // No frame has run yet and no request has been answered, so the result comes from the offer's
    // own "rits".
    ASSERT_TRUE(prize.IsResolved()) << "the gift does not wait for the server";
    EXPECT_EQ(prize.Result(), (std::vector<ItemCount>{ItemCount(COINS, 25)}));
    EXPECT_EQ(Coins(), 35);
    EXPECT_FALSE(gift->IsAvailable());

    ASSERT_TRUE(RunUntil([&] { return !SentCommands().empty(); }, "the batched claim"));
    // Lets the answer be handled before the coins are read again. They go 10 + 25 early, then + 25
    // from the drop and - 25 for the early part, which leaves 35. Without the withdrawal it would
    // be 60.
    Settle();
    ASSERT_EQ(SentCommands().size(), 1U);
    EXPECT_EQ(SentCommands()[0]["action"], "actionrwrs");
    EXPECT_EQ(Keys(SentCommands()[0]), (engine::json::Value{{"aid", 30}}));
    EXPECT_EQ(Coins(), 35) << "the early addition is withdrawn as the answer's drop adds the gift";
}

TEST_F(UserOfferRewardTest, AGiftWithoutItemsIsAnEmptyGift)
{
    // No "rits" in the record. The prize still resolves, with an empty list, so a caller waiting
    // on it is not left hanging.
    auto gift = Offer<UserOfferReward>(31, "r");
    ASSERT_NE(gift, nullptr);
    auto prize = gift->GetPrize(false);
    ASSERT_TRUE(prize.IsResolved());
    EXPECT_TRUE(prize.Result().empty());
    EXPECT_EQ(Coins(), 10);
}

TEST_F(UserOfferRewardTest, TheReturnRewardShowsTheAnswersDropAndAddsItOnce)
{
    // The server may report the drop plainly or mark it as shown only: the
    // client adds it once either way.
    for (const std::string marking : {"", R"(, "show": true)"}) {
        SCOPED_TRACE("drop marking: " + marking);
        // The first round ends with 50 coins, so the count is set back to 10 for the second.
        const std::map<int, int> counts{{COINS, 10}};
        Game::User->Items->Update(&counts, 1);
        auto back = Offer<UserOfferReturnReward>(32, "rt", R"(, "rits": [{"id": 1, "cnt": 40}])");
        ASSERT_NE(back, nullptr) << "\"rt\" makes a return reward";
        EXPECT_EQ(back->GetRewardItems(), (std::vector<ItemCount>{ItemCount(COINS, 40)}));
        // Unlike the gift's answer, this drop has no "add" mark, so the client has to see to the
        // adding.
        _server.Push({200, R"({"drop": [{"action": "actionrwrs", "drop": [{"id": 1, "cnt": 40}])" + marking + "}]}"});

        auto reward = back->GetReward();
        // Checked before the answer arrives: the offer is gone from the moment of the claim, which
        // keeps it from being claimed twice.
        EXPECT_FALSE(back->IsAvailable()) << "taken at the claim";
        ASSERT_TRUE(RunUntil([&] { return reward.IsResolved(); }, "the return reward's answer"));
        EXPECT_EQ(reward.Result(), (std::vector<ItemCount>{ItemCount(COINS, 40)}));
        // 10 + 40 = 50. A drop that was merely shown would leave 10, and one added twice would
        // give 90.
        EXPECT_EQ(Coins(), 50) << "a drop the server only reports is added by the client";
    }
}

TEST_F(UserOfferRewardTest, AnUnavailableOfferOpensNoWindow)
{
    auto gift = Offer<UserOfferReward>(33, "r", R"(, "rits": [{"id": 1, "cnt": 5}])");
    auto back = Offer<UserOfferReturnReward>(34, "rt");
    ASSERT_NE(gift, nullptr);
    ASSERT_NE(back, nullptr);
    // Both offers still have time left, so their removal is what makes them unavailable.
    gift->SetRemoved();
    back->SetRemoved();
    // Resolved at once, with no window to wait for, so code that shows offers one after another
    // can go on.
    EXPECT_TRUE(gift->TryToShowWindow().IsResolved());
    EXPECT_TRUE(back->TryToShowWindow().IsResolved());
}

TEST_F(UserOfferRewardTest, TheAnnouncementsPicturesLiveInItsOwnFolder)
{
    auto news = Offer<UserOfferNewEvent>(12, "ne");
    ASSERT_NE(news, nullptr) << "\"ne\" makes an announcement";
    // The folder is made of the type "ne" and the offer's id, here 12.
    EXPECT_EQ(news->LeftImage(), "img/offers/content/ne/12/img_l");
    EXPECT_EQ(news->RightImage(), "img/offers/content/ne/12/img_r");
    EXPECT_EQ(news->MainPanelType(), OffersPanelType::Left);
}

} // namespace
