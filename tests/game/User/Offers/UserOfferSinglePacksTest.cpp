// The offers that sell one bank position: the board skin's show flag and pack,
// the new decor ending once bought, the achievement's icon and referrer, the
// no-ads offer's panels and free items, and the dynamic bank's picks.

#include "game/User/Offers/BankOfferFixture.h"

#include "User/Offers/UserOfferAchiev.h"
#include "User/Offers/UserOfferBoardSkin.h"
#include "User/Offers/UserOfferDynBank3.h"
#include "User/Offers/UserOfferInterstitial.h"
#include "User/Offers/UserOfferNewDecor.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace test {
namespace {

// Bank position 44 is the one pack shared by the tests below. Each test reads a record into an
// offer, then often reads a shorter second record into the same offer to see which fields survive
// and which are replaced.
class UserOfferSinglePacksTest : public BankOfferFixture {
protected:
    UserOfferSinglePacksTest()
    {
        GiveBank(R"({"44": {"id": 44, "item": 1, "val": 50, "soc_val": 0.99}})");
    }
};

TEST_F(UserOfferSinglePacksTest, TheBoardSkinWaitsForItsShowFlag)
{
    struct Case {
        const char* Name;
        const char* Record;
        bool Shown;
    };
    const std::vector<Case> cases = {
        {"\"time\" without \"s\" stays hidden", R"({"time": 300})", false},
        {"\"time\" with \"s\"", R"({"time": 300, "s": true})", true},
        {"no \"time\"", R"({})", true},
    };
    // Each case gets an id of its own, 11 to 13, so no case reads into an offer that an earlier
    // one has changed.
    int id = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto body = nlohmann::ordered_json::parse(c.Record);
        // The end is added to every record, ten minutes ahead, so a hidden icon can only come from
        // "time" and "s" and not from an offer that has run out.
        body["tm"] = NOW + 600;
        auto offer = Read<UserOfferBoardSkin>("board_skin", body.dump(), ++id);
        ASSERT_NE(offer, nullptr) << "\"board_skin\" makes a board skin offer";
        EXPECT_EQ(offer->NeedShowIcon(), c.Shown);
    }

    // This read and the two after it pass no id and so work on one offer: what this record sets is
    // still expected after the later ones.
    auto offer = Read<UserOfferBoardSkin>("board_skin", R"({"time": 300, "data": {"pos": 44,
        "main_it": {"id": 30, "cnt": 1}, "its": [{"id": 1, "cnt": 500}], "sale": "-40%", "sale_key": "skin_sale"}})");
    EXPECT_EQ(offer->BankItem, Bank().GetById(44));
    // The skin's pack is expected under key 0, while the decor and no-ads offers below have theirs
    // under key 1. A wrong key makes at() throw, which fails the test.
    EXPECT_EQ(offer->BankItems.at(0), Bank().GetById(44));
    EXPECT_EQ(offer->MainItem, ItemCount(30, 1));
    EXPECT_EQ(offer->Items, std::vector<ItemCount>{ItemCount(1, 500)});
    // "data" is present but holds just an empty "sale", so it must be merged key by key:
    // "sale_key" is absent and keeps its value too.
    offer = Read<UserOfferBoardSkin>("board_skin", R"({"tm": )" + Running() + R"(, "data": {"sale": ""}})");
    EXPECT_EQ(offer->SaleTop, "-40%") << "an empty sale text keeps the old one";
    EXPECT_EQ(offer->SaleKeyBottom, "skin_sale");
    // An end of 5 is long past, yet NeedShow is true: the flag follows "time" and "s", not the
    // end. The first record, with "time" and no "s", is the kind that hides the offer, and the
    // records since hold no "time".
    offer = Read<UserOfferBoardSkin>("board_skin", R"({"tm": 5})");
    EXPECT_EQ(offer->TimeEnd, 5) << "a record without \"data\" still changes the base fields";
    EXPECT_EQ(offer->MainItem, ItemCount(30, 1));
    EXPECT_TRUE(offer->NeedShow);
}

TEST_F(UserOfferSinglePacksTest, TheNewDecorEndsOnceBoughtAndKeepsItsOfferOnAFailure)
{
    // The decor names its position at the top level of the record, where the board skin has it
    // inside "data".
    auto offer = Read<UserOfferNewDecor>("decor", R"({"tm": )" + Running() + R"(, "pos": 44})");
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->BankItems.at(1), Bank().GetById(44));
    int done = 0;
    // No failure callback is passed, so the failed answer below also checks that the offer copes
    // without one.
    offer->BuyBankItem(offer->BankItem.get(), [&done] { ++done; }, nullptr);
    ASSERT_EQ(Store->Purchases.size(), 1U);
    EXPECT_EQ(Store->Purchases[0].Referer, "decor_44") << "the position's id, not the offer's";
    Store->Reply(ScriptedStore::Answer::Failure);
    // A failed payment must leave the offer on sale, because the same position is bought again on
    // the next line.
    EXPECT_FALSE(offer->Removed());
    offer->BuyBankItem(offer->BankItem.get(), [&done] { ++done; }, nullptr);
    Store->Reply(ScriptedStore::Answer::Success);
    // Two purchases were started and one succeeded, so a count of 1 shows that the failed one did
    // not report completion.
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(offer->Removed());
    EXPECT_FALSE(offer->NeedShowIcon());
}

TEST_F(UserOfferSinglePacksTest, TheAchievementShowsOnlyOnceStartedAndEndsOnceBought)
{
    // The end is still ahead here, so it is "stp": 0 that hides the icon, not the time.
    auto offer = Read<UserOfferAchiev>("achiev",
        R"({"tm": )" + Running() + R"(, "win_type": "extension", "time": 900, "stp": 0, "pos": 44, "sale": "x2"})");
    ASSERT_NE(offer, nullptr);
    EXPECT_FALSE(offer->NeedShowIcon()) << "not opened yet";
    // The single "time" key feeds both fields, the offer's own duration and the base's active
    // time.
    EXPECT_EQ(offer->_duration, 900);
    EXPECT_EQ(offer->ActiveTimeForServerRule, 900);
    // The window type becomes a folder below the offer's type, unlike the base path, which has the
    // type alone.
    EXPECT_EQ(offer->GetFilePath("pers"), "img/offers/content/achiev/extension/pers");
    // Only the step changes. Position 44 comes from the first record, since this one has no "pos".
    offer = Read<UserOfferAchiev>("achiev", R"({"stp": 1})");
    EXPECT_TRUE(offer->NeedShowIcon()) << "a started offer shows at once";
    EXPECT_EQ(offer->BankItem, Bank().GetById(44));

    offer->BuyBankItem("extension", nullptr, nullptr);
    ASSERT_EQ(Store->Purchases.size(), 1U);
    // The referrer ends in 7 and not in the position's 44, whereas the decor's ends in the
    // position.
    EXPECT_EQ(Store->Purchases[0].Referer, "achiev_extension_7");
    EXPECT_FALSE(offer->Removed());
    Store->Reply(ScriptedStore::Answer::Success);
    // Removal comes with the store's successful answer, not with the request, and does not need a
    // callback to be given.
    EXPECT_TRUE(offer->Removed());

    // With no position the purchase does nothing at all: neither callback runs and the store still
    // has the one earlier purchase. The base offer differs here, as it calls the failure callback.
    offer->BankItem = nullptr;
    offer->BuyBankItem("extension", [] { ADD_FAILURE() << "no callback without a position"; },
        [] { ADD_FAILURE() << "no callback without a position"; });
    EXPECT_EQ(Store->Purchases.size(), 1U);
}

TEST_F(UserOfferSinglePacksTest, TheNoAdsOfferSitsTopRightWithItsFreeItems)
{
    auto offer = Read<UserOfferInterstitial>("iad", R"({"pos": 44, "rits": [{"id": 5, "cnt": 2}]})");
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->BankItems.at(1), Bank().GetById(44));
    EXPECT_EQ(offer->freeItems, std::vector<ItemCount>{ItemCount(5, 2)});
    EXPECT_EQ(offer->MainPanelType(), OffersPanelType::TopRight);
    // The main panel is also the first entry of the full list, so the two answers have to be
    // changed together.
    EXPECT_EQ(offer->PanelTypes(), (std::vector<OffersPanelType>{OffersPanelType::TopRight, OffersPanelType::StoryTopRight}));
    EXPECT_TRUE(offer->WaitForProductLoad());
    offer = Read<UserOfferInterstitial>("iad", R"({"tm": 1})");
    EXPECT_EQ(offer->freeItems.size(), 1U) << "no \"rits\" keeps the items";
}

TEST_F(UserOfferSinglePacksTest, TheDynamicBanksPicksFollowEveryRecord)
{
    // The picks are places in "select", not item ids: 0 and 2 stand for items 5 and 7.
    auto offer = Read<UserOfferDynBank3>("dynbank3", R"({"pos": 44, "entity": [{"id": 1, "cnt": 100}],
        "select": [{"id": 5, "cnt": 1}, {"id": 6, "cnt": 1}, {"id": 7, "cnt": 1}], "selected": [0, 2]})");
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->BankItem, Bank().GetById(44));
    EXPECT_EQ(offer->Reward, std::vector<ItemCount>{ItemCount(1, 100)});
    EXPECT_EQ(offer->ItemsForSelect.size(), 3U);
    EXPECT_EQ(offer->SelectedItemsPositions, (std::vector<int>{0, 2}));
    // Picks and reward follow each record, while the bank position stays when "pos" is absent.
    // Only one item is left to select here, so an old pick of 2 would point past the end of the
    // list.
    offer = Read<UserOfferDynBank3>("dynbank3", R"({"select": [{"id": 5, "cnt": 1}]})");
    EXPECT_EQ(offer->SelectedItemsPositions, std::nullopt) << "no \"selected\" clears the picks";
    EXPECT_TRUE(offer->Reward.empty()) << "no \"entity\" leaves no reward";
    EXPECT_EQ(offer->BankItem, Bank().GetById(44));
}

} // namespace
} // namespace test
