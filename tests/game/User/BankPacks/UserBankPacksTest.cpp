// The bank packs: each "bank_packs" section rebuilds the banks it names and
// marks only the packs that are new at their place, from the second section
// on; the packs read their sale kind and former sale; a pack is taken through
// the server and gives the answer's drops.

#include "game/Network/Queries/QueryManagerFixture.h"
#include "game/Static/CatalogueFixture.h"

#include "Core/Ads/AdOptions.h"
#include "Network/Queries/ServerObjects/Adverts/ServerAd.h"
#include "Static/Bank/UserBank.h"
#include "Static/Bank/UserBankItem.h"
#include "Static/Settings.h"
#include "Static/StaticData.h"
#include "User/Ad/UserAds.h"
#include "User/BankPacks/UserBankPacks.h"
#include "User/Offers/UserOffers.h"

#include "Core/GameTime.h"

#include "engine/json/Mapper.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class UserBankPacksTest : public QueryManagerFixture {
protected:
    UserBankPacksTest()
    {
        // The catalogue and its settings are replaced before Init, so the player's models start
        // with them in place.
        Game::Static = std::make_shared<StaticData>();
        Game::Static->Settings = std::make_shared<::Settings>();
        Game::User->Init();
    }

    // The catalogue is global, so it is dropped here and does not reach the next test.
    ~UserBankPacksTest() override { Game::Static.reset(); }

    static UserBankPacks& Packs() { return *Game::User->BankPacks; }

    // Sends a section through the same Update a server record takes. A failed ASSERT leaves only
    // this helper, not the test that called it, so the banks then stay as they were.
    static void Apply(const std::string& section)
    {
        auto record = engine::json::FromText<UserBankPacks::Section>(section);
        ASSERT_TRUE(record.has_value()) << section;
        Packs().Update(&*record);
    }

    // The ids of a bank's packs that carry the new mark.
    static std::vector<int> Marked(const std::vector<UserBankPacks::Pack>& bank)
    {
        std::vector<int> ids;
        for (const UserBankPacks::Pack& pack : bank) {
            if (pack->Updated) {
                ids.push_back(pack->Id);
            }
        }
        return ids;
    }

    // Reads a pack on its own, outside the banks, so it takes no part in the new marks or the
    // counters.
    static UserBankPackItem Read(const std::string& json)
    {
        return UserBankPackItem::FromJson(engine::json::Value::parse(json));
    }
};

// Coin bank (1): big tiles 11, 12; crystal bank (2): small tiles 21, 22 sold for real money.
constexpr const char* BANKS = R"({"1": {"1": [{"id": 11, "type": "pack"}, {"id": 12, "type": "free"}]},
    "2": {"0": [{"id": 21, "type": "pack_real"}, {"id": 22, "type": "pack_dyn_real"}]}})";

TEST_F(UserBankPacksTest, OnlyAPackNewAtItsPlaceIsMarkedAndOnlyFromTheSecondSectionOn)
{
    // Counts the update events for the total at the end of the test.
    int raised = 0;
    auto listening = Packs().OnUserBankPacksUpdatedEvent.Subscribe([&raised] { ++raised; });
    Apply(BANKS);
    EXPECT_TRUE(Packs().Inited);
    EXPECT_TRUE(Marked(Packs().MoneyPacks).empty()) << "the first section marks nothing";
    ASSERT_EQ(Packs().CrystalPacks.size(), 2U);
    // Positions count from 0 within one tile size, so 1 is the second big coin tile. The second
    // argument picks the big tiles, the third the crystal bank.
    EXPECT_EQ(Packs().GetByPosition(1, true, false)->Id, 12);
    EXPECT_EQ(Packs().GetById(22, false, true)->Pos, 1);
    EXPECT_EQ(Packs().GetById(22, true, true), nullptr) << "another tile size";

    Apply(BANKS);
    EXPECT_TRUE(Marked(Packs().MoneyPacks).empty()) << "the same section again";
    EXPECT_TRUE(Marked(Packs().CrystalPacks).empty());

    // 21 and 22 change places among the small tiles and stay unmarked, and 23 is unknown there.
    // The second 21 is a big tile, and the big tiles held no 21 before, so it is marked while its
    // small namesake is not.
    Apply(R"({"2": {"0": [{"id": 22, "type": "pack_real"}, {"id": 21, "type": "pack_real"}, {"id": 23, "type": "pack_real"}],
        "1": [{"id": 21, "type": "pack_real"}]}})");
    EXPECT_EQ(Marked(Packs().CrystalPacks), (std::vector<int>{23, 21}))
        << "a swap marks neither; a new id marks at a new place, and a known id in a new tile size is new";
    EXPECT_EQ(Packs().MoneyPacks.size(), 2U) << "a bank absent from the section keeps its packs";

    // 11 stays where it was and 13 takes the place of 12. The crystal bank is not named, so it is
    // not rebuilt and its earlier marks remain.
    Apply(R"({"1": {"1": [{"id": 11, "type": "pack"}, {"id": 13, "type": "pack"}]}})");
    EXPECT_EQ(Marked(Packs().MoneyPacks), std::vector<int>{13}) << "a new id where another stood";
    EXPECT_EQ(Marked(Packs().CrystalPacks), (std::vector<int>{23, 21})) << "the crystal bank keeps its marks";

    // With a list, only the packs in it lose their mark; without one, the whole bank does. The
    // flag picks the crystal bank, so the mark on coin pack 13 outlasts both calls.
    Packs().RemoveAlarms(true, std::vector<UserBankPacks::Pack>{Packs().GetById(23, false, true)});
    EXPECT_EQ(Marked(Packs().CrystalPacks), std::vector<int>{21}) << "only the packs shown";
    Packs().RemoveAlarms(true);
    EXPECT_TRUE(Marked(Packs().CrystalPacks).empty());
    EXPECT_EQ(Marked(Packs().MoneyPacks), std::vector<int>{13});
    // Four sections applied and two calls of RemoveAlarms: the event is raised for each, even for
    // the section that changed nothing.
    EXPECT_EQ(raised, 6);
}

TEST_F(UserBankPacksTest, ThePackReadsItsSaleKindAndLabel)
{
    struct Case {
        const char* Name;
        int Type;
    };
    // Both real-money names give the same kind. The match is case-sensitive, so "Pack" is as
    // unknown as an empty name, and both end as TYPE_NONE.
    const std::vector<Case> cases = {{"pack", UserBankPackItemType::TYPE_PACK},
        {"pack_real", UserBankPackItemType::TYPE_PACK_REAL}, {"pack_dyn_real", UserBankPackItemType::TYPE_PACK_REAL},
        {"offer", UserBankPackItemType::TYPE_OFFER}, {"advert", UserBankPackItemType::TYPE_ADVERT},
        {"submarine", UserBankPackItemType::TYPE_SUBMARINE}, {"forest", UserBankPackItemType::TYPE_FOREST},
        {"free", UserBankPackItemType::TYPE_FREE}, {"Pack", UserBankPackItemType::TYPE_NONE}, {"", UserBankPackItemType::TYPE_NONE}};
    for (const Case& c : cases) {
        const UserBankPackItem pack = Read(R"({"id": 5, "type": ")" + std::string(c.Name) + R"("})");
        EXPECT_EQ(pack.Type, c.Type) << c.Name;
        EXPECT_TRUE(pack.type.empty()) << "the name is dropped after reading";
    }

    const UserBankPackItem plain = Read(R"({"id": 5, "type": "pack", "items": [{"id": 1, "cnt": 100}]})");
    // -1 marks a pack whose record has no sale, and NeedSale() is false for it.
    EXPECT_EQ(plain.Sale, -1);
    EXPECT_FALSE(plain.NeedSale());
    EXPECT_FALSE(plain.IsOffer()) << "no offer pack";
    EXPECT_EQ(plain.BankItem(), nullptr) << "an in-game pack has no bank position";
    EXPECT_EQ(plain.MainItemCount(), ItemCount(1, 100));
    const UserBankPackItem sale = Read(R"({"id": 6, "type": "forest", "sale": 30, "more": 1, "icon": "big_chest"})");
    EXPECT_TRUE(sale.NeedSale());
    EXPECT_EQ(sale.SaleText(), "30%");
    EXPECT_TRUE(sale.NeedMoreDetailedBtn());
    EXPECT_TRUE(sale.IsMiniGame());
    // The path joins the kind and the pack's id. The type string is already emptied by then, so
    // the path cannot be built from it.
    EXPECT_EQ(sale.MiniGameImgPath(), "img/Bank/forest_6");
    EXPECT_EQ(sale.IconAddressableName(), "img/Bank/big_chest");
    EXPECT_EQ(sale.OfferImgPath(), "");
}

TEST_F(UserBankPacksTest, TheFormerSaleIsAPositionIdOrAPrefixAndAnId)
{
    // Only position 1234 is in the bank. A plain number is looked up there, so "1234" gives that
    // item and "99" below gives none.
    Game::User->Bank->Update(engine::json::Value::parse(R"({"1234": {"id": 1234, "val": 1}})"));
    const auto found = Read(R"({"id": 1, "old_real_pos": "1234"})").OldBankItem();
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->Id, 1234);

    // A prefix, an underscore and a number need no bank position: an item is made with id 7, and
    // its product id starts with the prefix.
    const auto made = Read(R"({"id": 1, "old_real_pos": "sale_7"})").OldBankItem();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Id, 7);
    EXPECT_EQ(made->ProductId().substr(0, 5), "sale_");

    // In turn: no underscore and no number, no number after the underscore, nothing on either side
    // of it, and a number the bank does not hold. None of them may give an item.
    for (const char* none : {"sale", "sale_x", "_", "99"}) {
        EXPECT_EQ(Read(R"({"id": 1, "old_real_pos": ")" + std::string(none) + R"("})").OldBankItem(), nullptr) << none;
    }
    EXPECT_EQ(Read(R"({"id": 1})").OldBankItem(), nullptr);
}

TEST_F(UserBankPacksTest, TheCountersAlarmForAFreePackAndAReadyAdvertPack)
{
    // The coin bank holds a free pack and an advert pack, the crystal bank an advert pack only.
    // NeedAlarm looks at free packs, so it is true for coins and false for crystals; the advert
    // packs count only in NeedAdAlarm.
    Apply(R"({"1": {"1": [{"id": 11, "type": "free"}, {"id": 12, "type": "advert", "advert_id": 40}]},
        "2": {"0": [{"id": 21, "type": "advert", "advert_id": 41}]}})");
    EXPECT_TRUE(Packs().NeedAlarm(false));
    EXPECT_FALSE(Packs().NeedAlarm(true));
    EXPECT_FALSE(Packs().NeedAdAlarm(false)) << "no advert network in this build";

    // An advert pack is ready once a network is switched on and its advert point has views left.
    // Point 40 of the coin pack has one, point 41 of the crystal pack has none.
    Game::Static->Settings->AD_USE_MAX = true;
    UserAds::PointsSection points;
    points[40].Max = 1;
    points[41].Max = 0;
    Game::User->Ads->Update(&points);
    EXPECT_TRUE(Packs().NeedAdAlarm(false));
    EXPECT_FALSE(Packs().NeedAdAlarm(true)) << "the point has no views left";
}

// A running super offer takes the bank's place, so the counter's marks follow
// its variants and not the packs behind it; once it is over the packs count again.
TEST_F(UserBankPacksTest, ARunningSuperOfferDecidesItsCountersMarks)
{
    // Both banks hold a free pack, so without an offer both counters would alarm. A false in the
    // cases below therefore shows that the offer has taken over.
    Apply(R"({"1": {"1": [{"id": 11, "type": "free"}]}, "2": {"0": [{"id": 21, "type": "free"}]}})");
    struct Case {
        const char* type;
        const char* data;
        bool isForReal;
        bool alarm;
    };
    // A variant without a price is free and raises the mark; one with a price does not. The sm1
    // offers stand in for the coin bank and sm2 for the crystal bank, as the item each variant
    // gives shows.
    const Case cases[] = {
        {"sm1", R"({"1": [{"price": {"id": 2, "cnt": 1}, "item": {"id": 1, "cnt": 100}}]})", false, false},
        {"sm1", R"({"1": [{"item": {"id": 1, "cnt": 100}}]})", false, true},
        {"sm2", R"({"1": [{"price": {"id": 1, "cnt": 900}, "item": {"id": 2, "cnt": 5}}]})", true, false},
    };
    for (const Case& c : cases) {
        auto record = nlohmann::ordered_json::parse(std::string(R"({"type": ")") + c.type + R"(", "data": )" + c.data + "}");
        // An end time one hour ahead keeps the offer running during the checks.
        record["tm"] = GameTime::Now() + 3600;
        // Replaces the whole list, so one offer at a time is in force.
        Game::User->Offers->All = {UserOffers::CreateOffer(590, record)};
        EXPECT_EQ(Packs().NeedAlarm(c.isForReal), c.alarm) << c.type << " " << c.data;
        EXPECT_FALSE(Packs().NeedAdAlarm(c.isForReal)) << c.type << " " << c.data;
        EXPECT_TRUE(Packs().NeedAlarm(!c.isForReal)) << "the other bank keeps its free pack";
    }
    Game::User->Offers->All.clear();
    EXPECT_TRUE(Packs().NeedAlarm(true));
}

TEST_F(UserBankPacksTest, TakingAPackWaitsForTheAnswerAndGivesItsDrops)
{
    const UserBankPackItem pack = Read(R"({"id": 31, "type": "advert", "advert_id": 40})");
    const AdOptions watched = AdOptions::Of(40, std::nullopt);
    // The answer has three entries. The middle one has no "drop" and adds nothing; the items of
    // the other two are joined into one list in the order they came.
    _server.Push({200, R"({"drop": [{"drop": [{"id": 1, "cnt": 50}]}, {"action": "x"}, {"drop": [{"id": 2, "cnt": 3}]}]})"});
    std::optional<std::vector<ItemCount>> drops;
    // A separate flag is needed because an empty `drops` could mean either no answer yet or an
    // answer without drops.
    bool resolved = false;
    Packs().BuyBankPack(pack, &watched).Then([&](const std::optional<std::vector<ItemCount>>& items) {
        drops = items;
        resolved = true;
    });
    // The callback captures locals by reference, so the test waits here for the answer before it
    // reads them.
    ASSERT_TRUE(RunUntil([&] { return resolved; }));
    EXPECT_EQ(drops, (std::vector<ItemCount>{ItemCount(1, 50), ItemCount(2, 3)}));
    const engine::json::Value sent = SentJson(_server.Requests().at(0));
    EXPECT_EQ(sent["action"], "bankpack");
    EXPECT_EQ(sent["id"], 31);
    EXPECT_EQ(sent["adp_id"], 40);
}

} // namespace
