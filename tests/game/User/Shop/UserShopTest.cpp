// The player's shop offers: built and replaced by "shop", extended by
// "upgrade_shop", entity offers linked to the offers they stand in for, and
// the lookups in the order the offers were first added.

#include "game/User/PlayerFixture.h"

#include "Static/Entities/Entities.h"
#include "Static/Items/Items.h"
#include "Static/Shop/ShopItemEntity.h"
#include "Static/Shop/ShopItemItem.h"
#include "User/Shop/UserShop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Feeds JSON sections to a UserShop and checks which offers it holds, in which order and of which
// type. Replace passes a whole section and Extend a partial one, and both lead to the Updated
// event that the fixture counts. The tests then look at object identity, the link between an
// entity offer and its original, the lookups, and locks opened by an island. The two constants are
// the ids of the entities loaded by the fixture.
constexpr int BARN = 300;
constexpr int WELL = 301;

class UserShopTest : public test::PlayerFixture {
protected:
    // The two entities have different ulevel keys, 9 and 4, so a level read from the wrong entity
    // shows up.
    UserShopTest()
    {
        Load({{"entity.json", R"({"decor": {
            "300": {"id": 300, "#id": "barn", "type": "decor", "ulevel": {"9": 1}},
            "301": {"id": 301, "#id": "well", "type": "decor", "ulevel": {"4": 1}}}})"}});
        _updates = Shop.Updated.Subscribe([this] { ++Updates; });
    }
    // The handler writes to Updates through this, so it is detached before the members go.
    ~UserShopTest() override { _updates.Dispose(); }

    // A text that does not parse marks the test as failed and yields an empty section, so the
    // optional is never read without a value.
    static UserShop::Section Section(const std::string& text)
    {
        auto section = engine::json::FromText<UserShop::Section>(text);
        EXPECT_TRUE(section) << text;
        return section.value_or(UserShop::Section{});
    }

    // Update takes a pointer because null has a meaning of its own, that the answer had no such
    // section.
    bool Replace(const std::string& text)
    {
        const UserShop::Section section = Section(text);
        return Shop.Update(&section);
    }

    bool Extend(const std::string& text)
    {
        const UserShop::Section section = Section(text);
        return Shop.UpdatePartially(&section);
    }

    // Keeps the container's own order and does not sort, so a comparison checks the order as well
    // as the content.
    std::vector<int> Ids() const
    {
        std::vector<int> ids;
        for (const auto& [id, offer] : *Shop.All) {
            ids.push_back(id);
        }
        return ids;
    }

    // Dereferences the lookup directly, so the id must belong to a loaded item.
    static const Item& ItemOf(int id) { return *Game::Static->Items->Get(id); }

    UserShop Shop;
    int Updates = 0;

private:
    engine::Disposable _updates;
};

TEST_F(UserShopTest, AShopSectionReplacesTheOffersAndAnUpgradeKeepsThoseItDoesNotList)
{
    EXPECT_TRUE(Replace((R"({"1": {"id": 1, "item": 4, "cnt": 3}, "2": {"id": 2, "entity": 300}})")));
    EXPECT_TRUE(Replace((R"({"2": {"id": 2, "entity": 300}, "5": {"id": 5, "item": 4}})")));
    EXPECT_EQ(Ids(), (std::vector<int>{2, 5})) << "offer 1 is not listed any more";

    // Offer 6 is listed before offer 2, yet the order becomes 2, 5, 6: the known offer stays where
    // it was and the new one goes to the end.
    EXPECT_TRUE(Extend((R"({"6": {"id": 6, "entity": 301}, "2": {"id": 2, "entity": 301}})")));
    EXPECT_EQ(Ids(), (std::vector<int>{2, 5, 6})) << "an updated offer keeps its place";
    EXPECT_EQ(std::dynamic_pointer_cast<ShopItemEntity>(Shop.Get(2))->EntityId, WELL);

    EXPECT_FALSE(Shop.Update(nullptr));
    EXPECT_FALSE(Shop.UpdatePartially(nullptr));
    EXPECT_EQ(Ids(), (std::vector<int>{2, 5, 6})) << "no section changes nothing";
    // Two replacements and one extension were announced; the two calls without a section were not.
    EXPECT_EQ(Updates, 3);
}

TEST_F(UserShopTest, AnItemRecordTurnsAnEntityOfferIntoAnItemOfferWhileTheOtherWayUpdatesInPlace)
{
    Replace((R"({"1": {"id": 1, "entity": 300}, "2": {"id": 2, "item": 4, "cnt": 1}})"));
    // Held so that identity can be compared later: the same pointer means that code keeping this
    // offer sees the new count.
    const std::shared_ptr<ShopItem> itemOffer = Shop.Get(2);

    Extend((R"({"1": {"id": 1, "item": 4, "cnt": 2}, "2": {"id": 2, "cnt": 7}})"));

    // The cast succeeds only if offer 1 is now an object of the other type, since an existing
    // object cannot change its type.
    auto turned = std::dynamic_pointer_cast<ShopItemItem>(Shop.Get(1));
    ASSERT_NE(turned, nullptr);
    EXPECT_EQ(turned->Count, 2);
    EXPECT_EQ(Shop.Get(2), itemOffer) << "a record without an item updates the item offer in place";
    EXPECT_EQ(itemOffer->Count, 7);
    EXPECT_EQ(Ids(), (std::vector<int>{1, 2}));
}

TEST_F(UserShopTest, AnEntityOfferTakesTheIdAndLevelOfTheEntityOfferItStandsFor)
{
    struct Case {
        const char* Original;
        int OriginalId;
        int OriginalLevel;
    };
    // Offer 12 names offer 7 as its original: once 7 is an entity offer, once it is missing, once
    // it sells an item. The 9 can only come from entity 300, as offer 12 sells entity 301 with
    // level 4.
    const Case cases[] = {
        {R"("7": {"id": 7, "entity": 300})", 7, 9},
        {R"("8": {"id": 8, "entity": 300})", 0, 0},
        {R"("7": {"id": 7, "item": 4})", 0, 0},
    };
    for (const Case& c : cases) {
        // Offer 12 is listed in each case, so the zeros also show that the link from the first
        // case does not linger.
        Replace((std::string("{") + c.Original + R"(, "12": {"id": 12, "entity": 301, "original": 7}})"));
        auto offer = std::dynamic_pointer_cast<ShopItemEntity>(Shop.Get(12));
        ASSERT_NE(offer, nullptr);
        EXPECT_EQ(offer->OriginalId, c.OriginalId) << c.Original;
        EXPECT_EQ(offer->OriginalLevel, c.OriginalLevel) << c.Original;
    }
}

TEST_F(UserShopTest, LookupsAnswerTheFirstOfferInOrderOrNone)
{
    Replace((R"({
        "1": {"id": 1, "item": 4, "advert_id": 3},
        "2": {"id": 2, "item": 4},
        "3": {"id": 3, "entity": 300, "unlock": {"island": 5}},
        "4": {"id": 4, "item": 1},
        "5": {"id": 5, "entity": 300},
        "6": {"id": 6, "item": 2}})"));

    EXPECT_EQ(Shop.ShopItem(ItemOf(EGG), true)->Id, 2) << "the advert offer is passed over";
    EXPECT_EQ(Shop.ShopItem(ItemOf(EGG), false)->Id, 1);
    EXPECT_EQ(Shop.ShopItem(ItemOf(EXP), false), nullptr);
    // Offer 3 is locked and offer 5 is not, yet 3 is the answer: a lock does not hide an offer
    // from this lookup.
    EXPECT_EQ(Shop.ShopItem(*Game::Static->Entities->Get(BARN))->Id, 3);
    EXPECT_EQ(Shop.ShopItem(BARN)->Id, 3);
    EXPECT_EQ(Shop.ShopItem(WELL), nullptr);
    EXPECT_EQ(Shop.GetAllByItem(ItemOf(EGG)).size(), 2u);
    // One offer matches each of the two items, 4 for coins and 6 for crystals; the bank list below
    // has only offer 4.
    EXPECT_EQ(Shop.GetAllByItem({Game::Static->Items->Get(COINS), Game::Static->Items->Get(CRYSTALS)}).size(), 2u);
    ASSERT_EQ(Shop.GetBankShopItems().size(), 1u);
    EXPECT_EQ(Shop.GetBankShopItems()[0]->Id, 4);

    // The wrong island has to be tried first; once the lock is open, this check could no longer
    // tell anything.
    Shop.UnlockByIsland(BARN, 6);
    EXPECT_TRUE(Shop.Get(3)->Locked()) << "the lock names another island";
    Shop.UnlockByIsland(BARN, 5);
    EXPECT_FALSE(Shop.Get(3)->Locked());
}

TEST_F(UserShopTest, AnIslandOpensItsOwnOfferOfAnEntityTheStockShopAlsoSells)
{
    // Three offers sell the same entity, so taking the first match would stop at offer 2 and leave
    // offer 3 locked.
    Replace(R"({
        "2": {"id": 2, "entity": 300},
        "3": {"id": 3, "entity": 300, "unlock": {"island": 5}},
        "4": {"id": 4, "entity": 300, "unlock": {"island": 6}}})");
    Shop.UnlockByIsland(BARN, 5);
    EXPECT_FALSE(Shop.Get(3)->Locked()) << "the stock offer 2 comes first but is not the island's";
    EXPECT_TRUE(Shop.Get(4)->Locked()) << "the lock names another island";
}

} // namespace
