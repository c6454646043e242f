// The few-positions pack offers read from the offer list: positions by index
// and the one that stands for the offer, maps a record replaces whole, the
// per-index entries of "data", the show flag, the panels of the item packs and
// the demolition pack's limits and panel flags.

#include "game/User/Offers/BankOfferFixture.h"

#include "User/Offers/UserOfferBuyItems3.h"
#include "User/Offers/UserOfferDemolitionItems.h"
#include "User/Offers/UserOfferMoney23.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace test {
namespace {

// Records go through Read, which makes an offer of the named type and, when the same id is read
// again, updates the one already there. Most tests use this to send a full record first and
// partial ones after it, checking what is added, what is replaced whole and what stays. The coin
// pack and the demolition pack are compared with different expectations, since they treat "s",
// "end" and removal differently. Bought positions are looked up in a small bank of three, 41 to
// 43.
class UserOfferOfFewBankItemsTest : public BankOfferFixture {
protected:
    UserOfferOfFewBankItemsTest()
    {
        GiveBank(R"({"41": {"id": 41, "item": 1, "val": 50, "soc_val": 0.99},
            "42": {"id": 42, "item": 1, "val": 120, "soc_val": 1.99},
            "43": {"id": 43, "item": 1, "val": 300, "soc_val": 4.99}})");
    }
};

TEST_F(UserOfferOfFewBankItemsTest, PositionsComeByIndexAndIndexOneStandsForTheOffer)
{
    struct Case {
        const char* Name;
        const char* Record;
        int Main;
    };
    // Number 1 stands for the offer wherever it comes in the record. Without it the record's own
    // key order decides, so "3" before "2" gives 43. An entry of "data" writes over the same index
    // of "pos", and its id may be a string.
    const std::vector<Case> cases = {
        {"index 1 among others", R"({"pos": {"2": 42, "1": 41, "3": 43}})", 41},
        {"no index 1: the first in the record's order", R"({"pos": {"3": 43, "2": 42}})", 43},
        {"\"data\" after \"pos\" puts its own position", R"({"pos": {"1": 41}, "data": {"1": {"pos": "42"}}})", 42},
        {"a \"data\" entry with an empty \"pos\" keeps the position", R"({"pos": {"1": 41}, "data": {"1": {"pos": ""}}})", 41},
    };
    // Each case gets its own id, from 31 on, so it makes a new offer and does not inherit
    // positions from the case before.
    int id = 30;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto offer = Read<UserOfferMoney23>("money", c.Record, ++id);
        ASSERT_NE(offer, nullptr) << "\"money\" makes a coin pack offer";
        ASSERT_NE(offer->BankItem, nullptr);
        EXPECT_EQ(offer->BankItem->Id, c.Main);
    }

    auto offer = Read<UserOfferMoney23>("money", R"({"pos": {"2": 42}, "old_pos": {"2": 43}})");
    EXPECT_EQ(offer->GetPositionForItem(2), Bank().GetById(42));
    EXPECT_EQ(offer->GetOldPosForItem(2), Bank().GetById(43));
    EXPECT_EQ(offer->GetPositionForItem(1), nullptr);
    EXPECT_EQ(offer->GetOldPosForItem(1), nullptr);
    // Index 2 survives although this record lacks it, and the position standing for the offer
    // moves from 42 to 41 because index 1 now exists.
    offer = Read<UserOfferMoney23>("money", R"({"pos": {"1": 41}})");
    EXPECT_EQ(offer->GetPositionForItem(2), Bank().GetById(42)) << "a later record adds, never takes away";
    EXPECT_EQ(offer->BankItem, Bank().GetById(41));
    EXPECT_EQ(offer->bankRef(), "money_23_offer_");
}

TEST_F(UserOfferOfFewBankItemsTest, MarksSalesAndIconsAreReplacedWholeOnlyByARecordThatHoldsThem)
{
    // Index 1 has a sale label without a key, and index 3 has neither, which is the case that
    // gives no text at all.
    auto offer = Read<UserOfferMoney23>("money",
        R"({"pos": {"1": 41, "2": 42}, "end": {"1": 1}, "sale": {"1": "-20%", "2": "-50%"}, "sale_key": {"2": "wrap"},
            "icons": {"41": {"1": "img/offers/coins_pile"}}, "title_key": "gold"})");
    EXPECT_TRUE(offer->GetWasBuy(1));
    EXPECT_FALSE(offer->GetWasBuy(2));
    EXPECT_EQ(offer->GetSaleForItem(1), "-20%") << "a label without a key";
    EXPECT_EQ(offer->GetSaleForItem(3), std::nullopt);
    EXPECT_EQ(offer->TitleKey, "gold");

    // Each map is replaced on its own: "sale" drops the label of index 1, while the marks, title
    // key and icons, absent here, stay as they were.
    offer = Read<UserOfferMoney23>("money", R"({"sale": {"2": "-10%"}})");
    EXPECT_TRUE(offer->GetWasBuy(1)) << "no \"end\" keeps the marks";
    EXPECT_EQ(offer->GetSaleForItem(1), std::nullopt) << "\"sale\" replaced whole";
    EXPECT_EQ(offer->TitleKey, "gold") << "an absent title key keeps the old one";
    EXPECT_EQ(offer->icons.size(), 1U);

    // A key that is present but empty differs from a missing one: it empties the map.
    offer = Read<UserOfferMoney23>("money", R"({"end": {}, "icons": {}, "sale_key": {"3": "wrap"}})");
    EXPECT_FALSE(offer->GetWasBuy(1)) << "an empty \"end\" clears every mark";
    EXPECT_TRUE(offer->icons.empty());
    EXPECT_TRUE(offer->GetSaleForItem(3).has_value()) << "a key without a label still gives a text";

    // Under "data" the outer key is the index, so this one entry reaches index 2 of both the sales
    // and the icons.
    offer = Read<UserOfferMoney23>("money", R"({"data": {"2": {"sale": "-70%", "icons": {"1": "pile"}}}})");
    EXPECT_EQ(offer->sales.at(2), "-70%");
    EXPECT_EQ(offer->icons.at(2).at(1), "pile");
}

TEST_F(UserOfferOfFewBankItemsTest, TheShowFlagFollowsTheRecordsTimeAndFlag)
{
    struct Case {
        const char* Name;
        const char* Record;
        bool Before;
        bool After;
    };
    // Without "time" the flag becomes true and "s" is not consulted. With "time", "s" decides, and
    // if "s" is missing too the flag keeps its earlier value, which is why both starting values
    // are tried.
    const std::vector<Case> cases = {
        {"no \"time\" shows it whatever \"s\" says", R"({"s": false})", false, true},
        {"\"time\" with \"s\" true", R"({"time": 300, "s": true})", false, true},
        {"\"time\" with \"s\" false hides it", R"({"time": 300, "s": false})", true, false},
        {"\"time\" without \"s\" leaves it", R"({"time": 300})", false, false},
        {"\"time\" without \"s\" leaves it shown", R"({"time": 300})", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Built directly and not through Read, so NeedShow can be set before the record is
        // applied.
        auto offer = std::make_shared<UserOfferMoney23>(5);
        offer->NeedShow = c.Before;
        offer->Update(nlohmann::ordered_json::parse(c.Record));
        EXPECT_EQ(offer->NeedShow, c.After);
    }

    // The icon needs more than time left: the server rule has to switch it on, and removal
    // switches it off again though the end has not come.
    auto offer = Read<UserOfferMoney23>("money", R"({"tm": )" + Running() + R"(, "time": 300})");
    EXPECT_FALSE(offer->NeedShowIcon()) << "available, but no rule has asked for it";
    offer->ActivateByServerRuleNoTime();
    EXPECT_TRUE(offer->NeedShowIcon());
    offer->SetRemoved();
    EXPECT_FALSE(offer->NeedShowIcon());
}

TEST_F(UserOfferOfFewBankItemsTest, TheItemPacksShowInThePanelsTheirRecordNames)
{
    auto offer = Read<UserOfferBuyItems3>("items", R"({"pos": {"1": 41}})");
    ASSERT_NE(offer, nullptr) << "\"items\" makes an item pack offer";
    EXPECT_EQ(offer->MainPanelType(), OffersPanelType::Right);
    EXPECT_EQ(offer->PanelTypes(), std::vector<OffersPanelType>{OffersPanelType::Right});

    // The first panel named becomes the main one; without "panels" it was Right.
    offer = Read<UserOfferBuyItems3>("items", R"({"panels": ["Left", "StoryRight"]})");
    EXPECT_EQ(offer->MainPanelType(), OffersPanelType::Left);
    EXPECT_EQ(offer->PanelTypes(), (std::vector<OffersPanelType>{OffersPanelType::Left, OffersPanelType::StoryRight}));

    // One unknown name rejects the whole list, even though Right is valid, so the panels of the
    // previous record remain.
    offer = Read<UserOfferBuyItems3>("items", R"({"panels": ["Right", "Nowhere"]})");
    EXPECT_EQ(offer->MainPanelType(), OffersPanelType::Left) << "a list naming no panel is not taken";
}

TEST_F(UserOfferOfFewBankItemsTest, TheDemolitionPackCountsItsLimitsAndChoosesItsPanelsByFlags)
{
    // The three indexes cover a limit above zero, a limit of zero and no limit entry. The last two
    // both read as 0 and count as bought, while index 1 with 2 left does not, despite its "end"
    // mark.
    auto offer = Read<UserOfferDemolitionItems>("di", R"({"tm": )" + Running() +
        R"(, "pos": {"1": 41, "2": 42, "3": 43}, "buy_limit": {"1": 2, "2": 0}, "end": {"1": 1}})");
    ASSERT_NE(offer, nullptr) << "\"di\" makes a demolition pack offer";
    EXPECT_EQ(offer->bankRef(), "di_");
    struct Case {
        int Index;
        int Limit;
        bool Bought;
    };
    for (const Case& c : std::vector<Case>{{1, 2, false}, {2, 0, true}, {3, 0, true}}) {
        SCOPED_TRACE(c.Index);
        EXPECT_EQ(offer->GetBuyLimit(c.Index), c.Limit);
        EXPECT_EQ(offer->GetWasBuy(c.Index), c.Bought) << "the limit decides, not \"end\"";
    }
    EXPECT_EQ(offer->MainPanelType(), OffersPanelType::NotShow);
    EXPECT_TRUE(offer->PanelTypes().empty());

    offer = Read<UserOfferDemolitionItems>("di", R"({"show_main": true})");
    // Right comes first although the record names the islands flag first, so the order of the
    // panels does not follow the order of the keys.
    offer = Read<UserOfferDemolitionItems>("di", R"({"show_islands": true, "show_main": true})");
    EXPECT_EQ(offer->MainPanelType(), OffersPanelType::Right);
    EXPECT_EQ(offer->PanelTypes(), (std::vector<OffersPanelType>{OffersPanelType::Right, OffersPanelType::StoryRight}));
    // The islands flag is absent and stays on, leaving StoryRight as the main panel. Index 1 loses
    // its limit of 2 because the new map holds index 2 alone, and index 2 with a limit of 1 is
    // open for purchase again.
    offer = Read<UserOfferDemolitionItems>("di", R"({"show_main": false, "buy_limit": {"2": 1}})");
    EXPECT_EQ(offer->MainPanelType(), OffersPanelType::StoryRight);
    EXPECT_EQ(offer->GetBuyLimit(1), 0) << "\"buy_limit\" replaced whole";
    EXPECT_FALSE(offer->GetWasBuy(2));

    offer = Read<UserOfferDemolitionItems>("di", R"({"s": false})");
    EXPECT_FALSE(offer->NeedShow) << "\"s\" wins even without \"time\"";
    // Unlike the coin pack, this one keeps its icon after SetRemoved; setting the end to NOW
    // leaves no time and hides it.
    offer = Read<UserOfferDemolitionItems>("di", R"({"s": true})");
    offer->SetRemoved();
    EXPECT_TRUE(offer->NeedShowIcon()) << "removed, it still shows while time is left";
    offer->TimeEnd = NOW;
    EXPECT_FALSE(offer->NeedShowIcon());
}

TEST_F(UserOfferOfFewBankItemsTest, APurchaseCarriesThePackReferrerAndThePositionsId)
{
    struct Case {
        const char* Type;
        const char* Referrer;
        int Id;
    };
    // The referrer is the pack's prefix followed by the id of the position bought: "di_" and 42.
    // Index 2 is bought on purpose, since 41 is the position standing for the offer.
    for (const Case& c : std::vector<Case>{{"money", "money_23_offer_42", 7}, {"di", "di_42", 8}}) {
        SCOPED_TRACE(c.Type);
        auto offer = Read<UserOffer>(c.Type, R"({"pos": {"1": 41, "2": 42}})", c.Id);
        ASSERT_NE(offer, nullptr);
        // The store is shared by both rounds and its list keeps growing, so the check is for one
        // more purchase than before.
        const std::size_t before = Store->Purchases.size();
        offer->BuyBankItem(offer->BankItems.at(2).get(), nullptr, nullptr);
        ASSERT_EQ(Store->Purchases.size(), before + 1);
        EXPECT_EQ(Store->Purchases.back().Referer, c.Referrer);
    }
}

} // namespace
} // namespace test
