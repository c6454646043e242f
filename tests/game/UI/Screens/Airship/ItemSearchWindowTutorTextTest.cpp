// The help text the airship and train item-search windows choose for an
// item: the airship's threshold-reward hint and an item's own key before the
// general one; the train's text for an item among its orders' rewards.

#include "game/UI/Hints/HintTypesFixture.h"

#include "Network/Queries/ServerObjects/Orders/ServerTrainOrders.h"
#include "UI/Screens/Airship/AirshipItemSearchWindowTutor.h"
#include "UI/Screens/Train/TrainItemSearchWindowTutor.h"
#include "User/Airship/UserAirship.h"
#include "User/Airship/UserAirshipOffer.h"
#include "User/Airship/UserAirshipPlayer.h"
#include "User/Train/UserTrainOrders.h"
#include "User/UserData.h"

#include "engine/json/Mapper.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace {

// Asks the static DescriptionKey of both tutor windows for an item's text key, without opening
// either. The answer depends on global state: the loaded texts and the contest player's reward for
// the airship, the user's train orders for the train. Each airship case therefore sets texts and
// reward before it asks. The constructor builds the contest by hand, with one player whose user is
// the signed-in one, and the destructor takes it down.
class ItemSearchWindowTutorTextTest : public HintTypesFixture {
protected:
    ItemSearchWindowTutorTextTest()
    {
        Game::User->Airship = std::make_shared<UserAirship>(*Game::User);
        Game::User->Airship->Offer = std::make_shared<UserAirshipOffer>(*Game::User);
        auto self = std::make_shared<UserAirshipPlayer>(1, Game::User->Airship->Offer.get());
        self->User = Game::User;
        Game::User->Airship->Offer->Players.push_back(self);
    }
    // The contest's player holds the user that holds the contest: break the ring.
    ~ItemSearchWindowTutorTextTest() override
    {
        // This runs before the base fixture's destructor. The check covers a test that has already
        // cleared the user.
        if (Game::User != nullptr) {
            Game::User->Airship.reset();
        }
    }
    // An empty value clears the reward, so nothing carries over from the case before.
    static void ThresholdReward(std::optional<ItemCount> reward) { Game::User->Airship->Offer->CurrentPlayer()->ThresholdReward = reward; }

    std::shared_ptr<Item> _bread = Bread("", "");
};

TEST_F(ItemSearchWindowTutorTextTest, TheAirshipHintNamesTheThresholdRewardAndPrefersTheItemsOwnKey)
{
    struct Case {
        const char* name;
        bool ownKeys;
        std::optional<int> rewardItem;
        const char* key;
    };
    // Bread has id 40, so a reward of 40 picks the key ending in _2, while item 10 or no reward
    // picks the plain one. Own texts put the item's name into the key.
    const Case cases[] = {
        {"a plain item", false, std::nullopt, "airship_help_hint"},
        {"the threshold reward", false, 40, "airship_help_hint_2"},
        {"another item rewarded", false, 10, "airship_help_hint"},
        {"an item with its own hints", true, std::nullopt, "airship_Bread_help_hint"},
        {"its own hint of the threshold reward", true, 40, "airship_Bread_help_hint_2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Which keys exist in the texts decides between own and general. The general _2 key is
        // expected although only the plain general text is loaded.
        Texts(c.ownKeys ? GameLocalization::Texts{{"airship_Bread_help_hint", "own"}, {"airship_Bread_help_hint_2", "own 2"}}
                        : GameLocalization::Texts{{"airship_help_hint", "any"}});
        ThresholdReward(c.rewardItem ? std::optional<ItemCount>(ItemCount(*c.rewardItem, 1)) : std::nullopt);
        EXPECT_EQ(AirshipItemSearchWindowTutor::DescriptionKey(*_bread), c.key);
    }
}

TEST_F(ItemSearchWindowTutorTextTest, TheTrainHintTellsWhetherAnOrderRewardsTheItem)
{
    Game::User->TrainOrders = std::make_shared<UserTrainOrders>(*Game::User);
    // With no orders loaded, nothing rewards bread, so the key is the one with next in it.
    EXPECT_EQ(TrainItemSearchWindowTutor::DescriptionKey(*_bread), "train_search_item_next_Bread");
    // The record's reward list holds item 40, which is bread, so after the update the key loses
    // its next part.
    const auto record = engine::json::FromText<ServerTrainOrders>(R"({"rail": {"1": {"1": {"it": {"id": 4, "cnt": 2}}}},
        "rwrd": [[{"id": 40, "cnt": 1}]], "tm": 1699999000, "etm": 1700009000})");
    ASSERT_TRUE(record.has_value());
    Game::User->TrainOrders->Update(&*record);
    EXPECT_EQ(TrainItemSearchWindowTutor::DescriptionKey(*_bread), "train_search_item_Bread");
}

} // namespace
