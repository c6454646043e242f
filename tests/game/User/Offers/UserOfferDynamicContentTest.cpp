// The names a dynamic-content offer forms from its type and window variant,
// and its own window template's path.

#include "User/Offers/UserOfferPiggyBank.h"
#include "User/Offers/UserOffers.h"

#include "game/User/PlayerFixture.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace test {
namespace {

using UserOfferDynamicContentTest = PlayerFixture;

TEST_F(UserOfferDynamicContentTest, TheVariantStandsBetweenTypeAndEnding)
{
    struct Case {
        nlohmann::ordered_json Record;
        std::optional<std::string> WindowType;
        std::string Content, Pers;
    };
    const Case cases[]{
        {{{"type", "pb"}}, std::nullopt, "offer_pb_content", "offer_pb_pers"},
        {{{"type", "pb"}, {"win_type", "money"}, {"anim_name", "jump"}}, "money", "offer_pb_money_content",
            "offer_pb_money_pers"},
        {{{"type", "pb"}, {"win_type", ""}}, "", "offer_pb__content", "offer_pb__pers"},
    };
    for (const Case& c : cases) {
        UserOfferPiggyBank offer(9);
        offer.Update(c.Record);
        EXPECT_EQ(offer.WindowType, c.WindowType) << c.Record.dump();
        EXPECT_EQ(offer.dynamicWindowContentName(), c.Content) << c.Record.dump();
        EXPECT_EQ(offer.dynamicAnimPersName(), c.Pers) << c.Record.dump();
    }
}

TEST_F(UserOfferDynamicContentTest, ALaterRecordWithoutTheKeysKeepsVariantAndAnimation)
{
    UserOfferPiggyBank offer(9);
    offer.Update({{"type", "pb"}, {"win_type", "energy"}, {"anim_name", "jump"}});
    offer.Update({{"tm", 100}});
    EXPECT_EQ(offer.WindowType, "energy");
    EXPECT_EQ(offer.AnimName, "jump");
    EXPECT_EQ(offer.TimeEnd, 100) << "the base keys apply too";
}

TEST_F(UserOfferDynamicContentTest, AWindowTemplatePathNeedsATemplateName)
{
    UserOfferPiggyBank offer(9);
    EXPECT_EQ(offer.WindowPrefabPath(), std::nullopt);
    offer.WindowPrefab = "";
    EXPECT_EQ(offer.WindowPrefabPath(), std::nullopt);
    offer.WindowPrefab = "OfferPiggyGold";
    EXPECT_EQ(offer.WindowPrefabPath(), "OffersScreens/OfferPiggyGold");
}

} // namespace
} // namespace test
