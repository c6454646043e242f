/*
 * Checks what a single item record knows about itself: how its JSON is read, its kind, icon and
 * texts, the sums behind buffs and skins, and what it looks up in the catalogue or the player's
 * inventory. Most tests turn a JSON text directly into one record, while those on conversion and
 * player amounts load a catalogue first, because the item then reaches other records through the
 * global Game::Static and Game::User. Texts come from the global Game::Localization, which has to
 * be set up before a name or description is asked for.
 */
#include "game/Localization/FakeLocalizationServices.h"
#include "game/Static/CatalogueFixture.h"

#include "Localization/GameLocalization.h"
#include "Static/CatalogueReader.h"
#include "Static/Items/ItemBuff.h"
#include "Static/Items/Items.h"
#include "Static/Items/PuzzleItem.h"
#include "Static/Items/SkinItem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using Json = engine::json::Value;

// The caller's T alone decides the kind of record built; nothing in the JSON is consulted for it,
// unlike in the flat form of the catalogue.
template <class T>
T Read(const std::string& text)
{
    return CatalogueReader::Read<T>(Json::parse(text), "test");
}

class ItemTest : public test::CatalogueFixture {
protected:
    // A destructor's body runs before the members are destroyed, so the global localisation is
    // released while the _services it was built with still exist.
    ~ItemTest() override { Game::Localization.reset(); }

    // Texts that show their key and every parameter they were given.
    void UseTexts(const GameLocalization::Texts& texts)
    {
        Game::Localization = std::make_shared<GameLocalization>(_services);
        Game::Localization->Load(&texts);
    }

private:
    // A member and not a local of UseTexts, because the localisation made from it stays in use
    // until the test ends.
    FakeLocalizationServices _services;
};

TEST_F(ItemTest, ReadsItsMembersWithTheirDefaultsAndFlags)
{
    // Only the id and the code are given, so everything checked here is a default. Both numbers
    // default to -1, and dropping is on until a record turns it off.
    auto plain = Read<Item>(R"({"id": 4, "#id": "Wheat"})");
    EXPECT_EQ(plain.Type, "Common");
    EXPECT_EQ(plain.StorageBm, -1);
    EXPECT_EQ(plain.NeedIslandComplete, -1);
    EXPECT_TRUE(plain.IsNeedToDrop);
    EXPECT_FALSE(plain.CanDeliver());

    // The flags don't share one form: rss_disable needs the text "1", unsearchable is given here
    // as text and buy_story_disable as a number. The text "0" in dont_drop is what clears
    // IsNeedToDrop.
    auto item = Read<Item>(R"({"id": 4, "#id": "Wheat", "type": "silos", "scar2": 2, "def_money1": 3, "rss_disable": true,
        "unsearchable": "1", "buy_story_disable": 1, "dont_drop": "0", "entity_upgrade": 77, "party": {"star": 2, "need_star": 5},
        "store_clear_price": [{"id": 2, "cnt": 3}], "storage_bm": 4, "to_exp": 6})");
    EXPECT_TRUE(item.CanDeliver());
    EXPECT_FALSE(item.RssDisable) << "only the text 1 is true";
    // Follows from the line above: the boolean true did not set RssDisable, so the price of 3 in
    // def_money1 makes the item sellable. With the text "1" a priced item is not for sale, as item
    // 11 in the selection test of the catalogue shows.
    EXPECT_TRUE(item.CanSellInMarket());
    EXPECT_TRUE(item.Unsearchable);
    EXPECT_TRUE(item.BuyOnStoryDisable);
    EXPECT_FALSE(item.IsNeedToDrop);
    EXPECT_EQ(item.EntityUpgradeId, 77);
    ASSERT_TRUE(item.Party);
    // The value comes from need_star, which is 5, and not from star, which is 2.
    EXPECT_EQ(item.Party->NeedStarsLock, 5);
    EXPECT_EQ(item.StoreClearPrice, std::vector<ItemCount>{ItemCount(2, 3)});
    EXPECT_EQ(item.getStorageBm(), 4);
    EXPECT_EQ(item.SellExpCount, 6);
}

TEST_F(ItemTest, KindsFollowCodeAndType)
{
    struct Case {
        const char* Record;
        bool Money, Base, Story, StoryEnergy, Panda;
    };
    // Codes are matched with their letter case, so "money1" is of no kind at all. Being money and
    // being a base item are separate: Money1 is both, Money3 only money and Exp only base. Records
    // with the code "x" show that the type alone is enough for the story kinds.
    const Case cases[] = {
        {R"({"#id": "Money1"})", true, true, false, false, false},
        {R"({"#id": "Money3"})", true, false, false, false, false},
        {R"({"#id": "Exp"})", false, true, false, false, false},
        {R"({"#id": "Energy"})", false, false, false, true, false},
        {R"({"#id": "x", "type": "island_refill_energy"})", false, false, false, true, false},
        {R"({"#id": "x", "type": "storybuyablebackpack"})", false, false, true, false, false},
        {R"({"#id": "x", "type": "storyitem"})", false, false, true, false, false},
        {R"({"#id": "panda_item_4"})", false, false, false, false, true},
        {R"({"#id": "money1"})", false, false, false, false, false},
    };
    for (const auto& c : cases) {
        auto item = Read<Item>(c.Record);
        EXPECT_EQ(item.IsMoney(), c.Money) << c.Record;
        EXPECT_EQ(item.IsBase(), c.Base) << c.Record;
        EXPECT_EQ(item.IsStoryItem(), c.Story) << c.Record;
        EXPECT_EQ(item.IsStoryEnergy(), c.StoryEnergy) << c.Record;
        EXPECT_EQ(item.IsPandaCookie(), c.Panda) << c.Record;
    }
}

TEST_F(ItemTest, IconFollowsReplacementCollectionAndBuffKind)
{
    struct Case {
        const char* Record;
        bool ZooBox;
        const char* Icon;
    };
    // The cases rank the sources of the icon. A zoo collection box beats the collection, the
    // collection beats the icon member, and that beats the item's own code. The third case
    // therefore shows the museum picture of collection 12 and leaves "ignored" unused.
    const Case cases[] = {
        {R"({"#id": "Wheat"})", false, "img/icons/Wheat"},
        {R"({"#id": "Wheat", "icon": "wheat_gold"})", false, "img/icons/wheat_gold"},
        {R"({"#id": "vase", "coll": 12, "icon": "ignored"})", false, "img/museum/coll_12/items/vase"},
        {R"({"#id": "vase", "coll": 12})", true, "img/zoo/za_collbox"},
    };
    for (const auto& c : cases) {
        auto item = Read<Item>(c.Record);
        // The flag is not part of these records, so it is set on the object after reading.
        item.IsZooAttractionCollection = c.ZooBox;
        EXPECT_EQ(item.Icon(), c.Icon) << c.Record;
    }
    // The number in the name is the buff's kind, 10 for buffmine and 6 for bufffield, with the sub
    // type added after it when there is one. No StaticInitialization is run here, so the icon must
    // not depend on it.
    EXPECT_EQ(Read<ItemBuff>(R"({"buff_type": "buffmine"})").Icon(), "img/icons/booster_icon_10");
    EXPECT_EQ(Read<ItemBuff>(R"({"buff_type": "bufffield", "buff_sub_type": "gold"})").Icon(), "img/icons/booster_icon_6_gold");
    EXPECT_EQ(Read<Item>(R"({"id": 7, "#id": "Corn"})").ToString(), "Item Corn [7]");
}

TEST_F(ItemTest, NameAndDescriptionComeFromTheTexts)
{
    // Texts are found by the item's id, and @1 in a description is replaced by val, here 30. The
    // egg has the same val but no text under item_desc_6, which gives an empty description and not
    // the key.
    UseTexts({{"item_5", "Milk"}, {"item_desc_5", "Gives @1 energy"}});
    auto milk = Read<Item>(R"({"id": 5, "val": 30})");
    auto egg = Read<Item>(R"({"id": 6, "val": 30})");

    EXPECT_EQ(milk.Name(), "Milk");
    EXPECT_EQ(milk.GetDescription(false), "Gives 30 energy");
    EXPECT_EQ(egg.GetDescription(false), "") << "no description text";
}

TEST_F(ItemTest, ABuffDescribesItsTargetsOrFallsBackToTheCommonText)
{
    // The key starts with the buff's kind. One or two targets add their number to it, three use
    // the key without a suffix, and the common text adds the sub type if the kind uses one. Each
    // text prints its parameters, so a wrong key or a shifted parameter shows up in the result.
    UseTexts({{"item_10", "Wheat"}, {"item_11", "Corn"}, {"item_12", "Carrot"}, {"item_13", "Beet"},
        {"entity_300", "Mill"}, {"buff_type_desc_6_1", "one(@1|@2|@3)"}, {"buff_type_desc_6_2", "two(@1|@2|@3|@4)"},
        {"buff_type_desc_6", "three(@1|@2|@3|@4|@5)"}, {"buff_type_desc_6_gold", "common(@1|@2)"},
        {"buff_type_desc_7_1", "one(@1|@2|@3)"}, {"buff_type_desc_8", "fish(@1|@2)"}, {"buff_type_desc_10", "mine(@1|@2)"},
        {"buff_type_desc_11", "free(@1)"}, {"buff_type_desc_2_x", "exp(@1|@2)"}});
    struct Case {
        const char* Record;
        const char* Description;
    };
    // Target names come first, then val, then the time. The time is whole hours, rounded down:
    // 7200 seconds give 2 and 5400 give 1. Only buffmine counts minutes, so there 5400 gives 90,
    // and searchcarfree has no time at all. Four items are too many to name, so the gold buff
    // falls back to its common text, and bufffish never names its entities.
    const Case cases[] = {
        {R"({"buff_type": "bufffield", "val": 50, "tm": 7200, "item": [10]})", "one(Wheat|50|2)"},
        {R"({"buff_type": "bufffield", "val": 50, "tm": 7200, "item": [10, 11]})", "two(Wheat|Corn|50|2)"},
        {R"({"buff_type": "bufffield", "val": 50, "tm": 7200, "item": [10, 11, 12]})", "three(Wheat|Corn|Carrot|50|2)"},
        {R"({"buff_type": "bufffield", "buff_sub_type": "gold", "val": 50, "tm": 7200, "item": [10, 11, 12, 13]})",
            "common(50|2)"},
        {R"({"buff_type": "buffproduction", "val": 20, "tm": 5400, "entities": [300]})", "one(Mill|20|1)"},
        {R"({"buff_type": "bufffish", "val": 20, "tm": 3600, "entities": [300]})", "fish(20|1)"},
        {R"({"buff_type": "buffmine", "buff_sub_type": "x", "val": 3, "tm": 5400})", "mine(3|90)"},
        {R"({"buff_type": "searchcarfree", "val": 3, "tm": 10800})", "free(3)"},
        {R"({"buff_type": "carorderexp", "buff_sub_type": "x", "val": 15, "tm": 5400})", "exp(15|1)"},
    };
    for (const auto& c : cases) {
        auto buff = Read<ItemBuff>(c.Record);
        // A catalogue runs this step for its records while it is built. A buff read on its own has
        // to be given the call before it can describe its targets.
        buff.StaticInitialization();
        EXPECT_EQ(buff.GetDescription(true), c.Description) << c.Record;
        EXPECT_EQ(buff.GetDescNeedFor(), c.Description) << "a hint tells what the booster does: " << c.Record;
    }
}

TEST_F(ItemTest, SkinValuesSumTheirBuffs)
{
    // The two score buffs add up to 15 percent and a direct value of 3.5. Those for item 10 add up
    // to 7.5 + 2 = 9.5 percent, and the 40 percent for item 11 must stay out of that sum.
    auto skin = Read<SkinItem>(R"({"id": 120, "skin_type": "silos", "data": [
        {"type": "score", "prc": 10, "value": 2.5}, {"type": "score", "prc": 5, "value": 1},
        {"type": "item", "prc": 7.5, "item": 10}, {"type": "item", "prc": 2, "item": 10}, {"type": "item", "prc": 40, "item": 11},
        {"type": "tm", "prc": 20}]})");
    Item wheat;
    wheat.Id = 10;

    // 100 plus 15 percent is 115. The direct form adds 3.5 to 100 and drops the fraction, giving
    // 103.
    EXPECT_EQ(skin.GetSkinValue(100), 115);
    EXPECT_EQ(skin.GetSkinValueDirect(100), 103);
    EXPECT_FLOAT_EQ(skin.SkinPercent(), 15);
    EXPECT_FLOAT_EQ(skin.SkinDirrectValue(), 3.5f);
    EXPECT_FLOAT_EQ(skin.GetSkinPercent(SkinBuff::TYPE_TIME), 20);
    EXPECT_FLOAT_EQ(skin.GetSkinPercentForItem(&wheat), 9.5f);
    // The whole-number form rounds 9.5 up to 10, whereas GetSkinValueDirect above cuts its
    // fraction off.
    EXPECT_EQ(skin.GetSkinPercentForItemInt(&wheat), 10);
    EXPECT_FLOAT_EQ(skin.GetSkinPercentForItem(nullptr), 0);
    // Counts every buff of the type whatever item it names, so the one for item 11 is included.
    EXPECT_EQ(skin.GetBuffsByType(SkinBuff::TYPE_ITEM).size(), 3u);
    EXPECT_TRUE(SkinItem().GetBuffsByType(SkinBuff::TYPE_SCORE).empty());
}

TEST_F(ItemTest, APuzzlePieceKnowsItsPicture)
{
    struct Case {
        int Pieces;
        const char* Type;
    };
    // Only 9, 16 and 25 pieces have a picture type. Another count, such as 12, gives an empty
    // text.
    for (const Case& c : {Case{9, "3x3"}, Case{16, "4x4"}, Case{25, "5x5"}, Case{12, ""}}) {
        PuzzleItem piece("puzzle", c.Pieces);
        EXPECT_EQ(piece.PuzzleType(), c.Type) << c.Pieces;
    }
    PuzzleItem piece("puzzle", 9);
    piece.Id = 130;
    // The need is expressed in the piece's own id, 130, and the number of pieces in its picture,
    // 9.
    EXPECT_EQ(piece.NeedItemCount(), ItemCount(130, 9));
    EXPECT_EQ(piece.ModelId, "puzzle");
}

TEST_F(ItemTest, LooksUpWhatItConvertsIntoAndItsPriceLimit)
{
    // The tapjoy member holds the id of the item to convert into. Item 5 points at 1, which
    // exists, 6 points at 99, which does not, and 7 has no such member; the last two both give
    // null.
    Load({{"items.json", R"({"items": {"1": {"id": 1, "#id": "Money2"}, "5": {"id": 5, "tapjoy": 1, "def_money1": 4},
        "6": {"id": 6, "tapjoy": 99}, "7": {"id": 7}}})"},
        {"sett.json", R"({"item_max_price": 2.5})"}});
    const auto& items = *Game::Static->Items;

    EXPECT_EQ(items.Get(5)->TapJoyConvertToItem(), items.Get(1));
    EXPECT_EQ(items.Get(6)->TapJoyConvertToItem(), nullptr);
    EXPECT_EQ(items.Get(7)->TapJoyConvertToItem(), nullptr);
    // The limit is the item's price times the item_max_price setting: 4 * 2.5 = 10. Without
    // sett.json in the same load the factor would not be the one expected here.
    EXPECT_FLOAT_EQ(items.Get(5)->MaxSellMoney(), 10.0f);
}

TEST_F(ItemTest, PlayerAmountsComeFromTheInventory)
{
    Load({{"items.json", R"({"items": {"10": {"id": 10, "#id": "Wheat"}, "70": {"id": 70, "type": "storyitem"}}})"}});
    auto& inventory = PlayerWith({{10, 7}});
    std::map<int, int> island{{10, 2}, {70, 4}};
    // Adds the amounts of area 101 beside the main farm's 7, so wheat now has 7 in area 1 and 2 on
    // the island.
    inventory.Update(&island, 101);
    const auto& wheat = *Game::Static->Items->Get(10);

    EXPECT_EQ(wheat.UserAmount(1, false), 7);
    EXPECT_EQ(wheat.UserAmount(101, false), 2);
    EXPECT_EQ(wheat.UserAreaAmount(), 7);
    // Area and main farm are summed, 2 + 7 = 9. For area 0 the main farm is not added, so the next
    // call gives 0 and not 7.
    EXPECT_EQ(wheat.UserAmountFromAreaAndMain(101, false), 9);
    EXPECT_EQ(wheat.UserAmountFromAreaAndMain(0, false), 0) << "area 0 counts alone";
    EXPECT_EQ(wheat.UserItemCount(), ItemCount(10, 7));
    ASSERT_NE(wheat.UserReactive(), nullptr);
    EXPECT_EQ(wheat.UserReactive()->Value(), 7);

    // The item belongs to the catalogue and outlives the player. With no player its amount is 0
    // and its reactive value null.
    Game::User.reset();
    EXPECT_EQ(wheat.UserAmount(1, false), 0);
    EXPECT_EQ(wheat.UserReactive(), nullptr);
}

} // namespace
