// The farm beagle offer read from its record as the server sends it: cells,
// purchase, bubbles and when it can still be bought.

#include "User/Offers/UserOfferBeagle.h"

#include "User/Offers/UserOffers.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

std::shared_ptr<UserOfferBeagle> BeagleOfRecord(const std::string& text)
{
    return std::dynamic_pointer_cast<UserOfferBeagle>(UserOffers::CreateOffer(3122, nlohmann::ordered_json::parse(text)));
}

TEST(UserOfferBeagleTest, ReadsItsCellsAndTermsAndKeepsTheDefaultBubblesUntilTheServerSendsOthers)
{
    const auto offer = BeagleOfRecord(R"({"id": 3122, "type": "beagle", "tm": 2000000000, "pet_xy": [12, 30],
        "buy_xy": [13, 29], "areas": 1, "s": 0, "price": {"id": 2, "cnt": 15}, "open_it": {"id": 2, "cnt": 5},
        "open_adp_id": 12, "rits2": [{"id": 1, "cnt": 500}]})");
    ASSERT_NE(offer, nullptr) << "\"beagle\" makes a beagle offer";
    EXPECT_EQ(offer->BeaglePos, (UserOfferBeagle::Cell{12, 30}));
    EXPECT_EQ(offer->BuyPos, (UserOfferBeagle::Cell{13, 29}));
    EXPECT_FALSE(offer->ChestPos.has_value());
    EXPECT_EQ(offer->AreaId, 1);
    EXPECT_EQ(offer->Price.Count, 15);
    EXPECT_EQ(offer->OpenAdvertId, 12);
    EXPECT_EQ(offer->Reward.size(), 1u);
    EXPECT_EQ(offer->BubbleMessages, (std::vector<std::string>{"beagle_dialog_1"}));
    EXPECT_EQ(offer->MessageDelay, 60);
    EXPECT_TRUE(offer->IsAvailable()) << "time left, not bought, no chest, a dog's cell";

    struct Step {
        const char* name;
        const char* record;
        bool available;
    };
    const Step steps[]{
        {"a chest cell", R"({"xy": [0, 0]})", false},
        {"the chest cell emptied", R"({"xy": []})", true},
        {"a malformed cell changes nothing", R"({"xy": [1, 2, 3]})", true},
        {"bought", R"({"s": 1, "mess": ["a", "b"], "mess_tm": 0})", false},
    };
    for (const Step& step : steps) {
        offer->Update(nlohmann::ordered_json::parse(step.record));
        EXPECT_EQ(offer->IsAvailable(), step.available) << step.name;
    }
    EXPECT_TRUE(offer->IsBough());
    EXPECT_FALSE(offer->ChestPos.has_value());
    EXPECT_EQ(offer->BubbleMessages, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(offer->MessageDelay, 0);
    EXPECT_EQ(offer->OpenTimeLeft(), 0) << "never negative";
}

} // namespace
