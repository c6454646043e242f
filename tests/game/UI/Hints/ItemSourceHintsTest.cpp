// The item bubbles that lead on: where an item comes from (a building, the
// train or nowhere), the shop bubble's text and button, and the bubble that
// sells a chosen amount for experience while following the stock.

#include "game/UI/Hints/HintTypesFixture.h"

#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/Hints/ItemProductionExpSellHintBubble.h"
#include "UI/Hints/ItemShopBuyHintBubble.h"
#include "UI/Hints/ItemWhereCanGetHintBubble.h"
#include "User/UserItems.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>
#include <utility>
#include <vector>

namespace {

// Answers from its public fields and writes down each call that would move the player on. Since it
// keeps the ids in vectors, a test sees not just that a call came but also how often.
class FakeItemSources : public IItemSourceActions {
public:
    std::shared_ptr<Entity> FindProducer(const Item&) override { return Producer; }
    bool CanGetByTrain(const Item&) override { return ByTrain; }
    std::shared_ptr<Entity> RailwayStation() override { return Station; }
    void ShowProducer(const Item& item, bool shopCheck) override { Shown.emplace_back(item.Id, shopCheck); }
    void ShowRailwayStation(const Item& item) override { Stations.push_back(item.Id); }
    void OpenShop(const Entity& entity) override { Shops.push_back(entity.Id); }

    std::shared_ptr<Entity> Producer;
    std::shared_ptr<Entity> Station;
    bool ByTrain = false;
    std::vector<std::pair<int, bool>> Shown;
    std::vector<int> Stations;
    std::vector<int> Shops;
};

class ItemSourceHintsTest : public HintTypesFixture {
protected:
    // The station exists in every test of this suite, so whether the train is offered depends on
    // ByTrain and not on a missing station.
    ItemSourceHintsTest() { Sources->Station = Building("RailwayStation", "station", 90); }

    std::shared_ptr<FakeItemSources> Sources = std::make_shared<FakeItemSources>();
};

TEST_F(ItemSourceHintsTest, TheWhereToGetBubbleLeadsToTheMakerTheStationOrNowhere)
{
    struct Case {
        bool producer;
        bool byTrain;
        bool button;
        bool place;
        bool train;
    };
    // A maker leads to its building, the train to the station icon, and with neither the button
    // hides along with both pictures.
    for (const Case& c : {Case{true, false, true, true, false}, Case{false, true, true, false, true},
             Case{false, false, false, false, false}}) {
        Sources->Producer = c.producer ? Building("bakery", "factory", 12) : nullptr;
        Sources->ByTrain = c.byTrain;
        auto& hint = Make<ItemWhereCanGetHintBubble>("ItemWhereCanGetHintBubble");
        // The sources are put in before SetData, because the fill asks them which of the three
        // outcomes applies.
        hint.Actions = Sources;
        hint.SetData(Bread("", ""));
        EXPECT_EQ(Shown(hint.button), c.button) << c.producer << c.byTrain;
        EXPECT_EQ(Shown(hint.buildingPlace), c.place) << c.producer << c.byTrain;
        EXPECT_EQ(Shown(hint.trainIcon), c.train) << c.producer << c.byTrain;
        if (c.button) {
            EXPECT_EQ(hint.button->Text(), "go_to");
        }
    }
}

TEST_F(ItemSourceHintsTest, TheShopTextTakesTheFirstKeyThatExists)
{
    struct Case {
        int has;
        GameLocalization::Texts texts;
        const char* text;
    };
    const auto bakery = Building("bakery", "factory", 12);
    // With some stock the number in a key is what is still missing: 10 needed and 3 there give _7.
    // The first four cases rank model with number, model alone, type with number, then number
    // alone. With a stock of 0 the numbered keys are passed over, so the plain type text beats
    // bakery_10. The last case fills @1 to @3 with building, amount and item.
    const std::vector<Case> cases{
        {3, {{"need_to_deliver_bakery_7", "model 7"}, {"need_to_deliver_bakery", "model"}}, "model 7"},
        {3, {{"need_to_deliver_factory_7", "type 7"}, {"need_to_deliver_bakery", "model"}}, "model"},
        {3, {{"need_to_deliver_factory_7", "type 7"}, {"need_to_deliver_7", "just 7"}}, "type 7"},
        {3, {{"need_to_deliver_7", "just 7"}, {"need_to_deliver", "any"}}, "just 7"},
        {0, {{"need_to_deliver_bakery_10", "model 10"}, {"need_to_deliver_factory", "type"}}, "type"},
        {0, {{"need_to_deliver_10", "just 10"}, {"need_to_deliver", "@1 wants @2 of @3"}}, "Bakery wants 10 of Bread"},
    };
    for (const Case& c : cases) {
        GameLocalization::Texts texts = c.texts;
        texts.emplace("entity_12", "Bakery");
        texts.emplace("item_40", "Bread");
        Texts(texts);
        EXPECT_EQ(ItemShopBuyHintBubble::GetHintDesc(*Bread("", ""), *bakery, 10, c.has), c.text) << c.text;
    }
}

TEST_F(ItemSourceHintsTest, APresetBuildingIsFoundByTheSearchAndAnyOtherInTheShop)
{
    struct Case {
        const char* model;
        const char* label;
        bool search;
    };
    // The entity type is factory in all three cases, so the model alone decides between the search
    // and the shop.
    for (const Case& c : {Case{"career", "go_to", true}, Case{"Mine", "go_to", true}, Case{"bakery", "to_shop", false}}) {
        // Sources is shared by all the cases, so the calls of the previous one are cleared before
        // they are counted again.
        Sources->Shown.clear();
        Sources->Shops.clear();
        auto& hint = Make<ItemShopBuyHintBubble>("ItemShopBuyHintBubble");
        hint.Actions = Sources;
        hint.SetData({Bread("", ""), Building(c.model, "factory", 12), 10, 3});
        EXPECT_EQ(hint.button->Text(), c.label) << c.model;
        // The refill before the click would double the recorded call if each fill added its own
        // handler. The lists below are compared whole, so a second entry fails the test.
        GameLocalization::OnChangeLocaleEvent.Invoke();
        hint.button->onClick().OnNext({});
        EXPECT_TRUE(Sources->Shown.empty() && Sources->Shops.empty()) << "the windows close and a frame passes first";
        Frames(2);
        if (c.search) {
            EXPECT_EQ(Sources->Shown, (std::vector<std::pair<int, bool>>{{40, true}})) << c.model;
            EXPECT_TRUE(Sources->Shops.empty());
        } else {
            EXPECT_EQ(Sources->Shops, std::vector<int>{12});
            EXPECT_TRUE(Sources->Shown.empty());
        }
    }
}

class ExpSellHintTest : public HintTypesFixture {
protected:
    // Sets the stock before the hint is filled, because the first amount is worked out from it.
    ItemProductionExpSellHintBubble& Show(int stock)
    {
        Items().Set(*Egg(), 1, stock);
        auto& hint = Make<ItemProductionExpSellHintBubble>("ItemProductionExpSellHintBubble");
        // Stands in for the real exchange and lowers the stock as a sale does, which lets the
        // tests see the hint follow the stock without another SetData.
        hint.ExchangeForExp = [this](const ItemCount& sold, engine::Vector3) {
            Sold.push_back(sold.Count);
            Items().Set(*Egg(), 1, Items().GetCount(EGG, false, 1) - sold.Count);
        };
        hint.SetData(Egg());
        return hint;
    }
    static std::shared_ptr<Item> Egg()
    {
        // Changes the item that ItemOf returns, so each egg is worth 3 experience wherever the
        // tests read it.
        auto egg = ItemOf(EGG);
        egg->SellExpCount = 3;
        return egg;
    }
    static bool Locked(const engine::Handle<BasicButton>& button) { return button->Locked; }

    std::vector<int> Sold;
};

TEST_F(ExpSellHintTest, TheAmountStartsAtHalfTheStock)
{
    struct Case {
        int stock;
        const char* count;
        const char* exp;
        bool buttons;
    };
    // Half is rounded down but is at least 1 while there is stock. A stock of 5 gives 2 eggs for 6
    // experience; a stock of 1 would give 0 and is raised to 1, for 3. Only an empty stock gives
    // x0, and then the buttons hide.
    for (const Case& c : {Case{5, "x2", "6", true}, Case{1, "x1", "3", true}, Case{0, "x0", "0", false}}) {
        auto& hint = Show(c.stock);
        EXPECT_EQ(hint._itemCount->GetText(), c.count) << c.stock;
        EXPECT_EQ(hint._sellCount->GetText(), c.exp) << c.stock;
        EXPECT_EQ(Shown(hint._sellBtn), c.buttons) << c.stock;
        EXPECT_EQ(Shown(hint._itemsAmountInc), c.buttons) << c.stock;
    }
}

TEST_F(ExpSellHintTest, PlusAndMinusStayWithinOneAndTheStockAndLockAtTheEnds)
{
    auto& hint = Show(3);
    // Half of 3 rounds down to 1, which is already the lower end, so minus is locked from the
    // start.
    EXPECT_EQ(hint.LastCount(), 1);
    EXPECT_TRUE(Locked(hint._itemsAmountDec));
    hint._itemsAmountInc->onClick().OnNext({});
    hint._itemsAmountInc->onClick().OnNext({});
    // The clicks go 1 to 2 to 3, and this third one meets the stock and changes nothing.
    hint._itemsAmountInc->onClick().OnNext({});
    EXPECT_EQ(hint.LastCount(), 3);
    EXPECT_EQ(hint._itemCount->GetText(), "x3");
    EXPECT_TRUE(Locked(hint._itemsAmountInc));
    EXPECT_FALSE(Locked(hint._itemsAmountDec));
    // A step may be larger than one and is clamped as well: 3 - 4 would be -1 and becomes 1.
    hint.ChangeItemAmount(-4);
    EXPECT_EQ(hint.LastCount(), 1);
}

TEST_F(ExpSellHintTest, SellingEverythingHidesTheButtonsAndARefillWatchesTheStockOnce)
{
    auto& hint = Show(4);
    GameLocalization::OnChangeLocaleEvent.Invoke();
    // The amount starts at 2, so adding 4 would make 6; it is held at the stock of 4, which sells
    // everything with one click.
    hint.ChangeItemAmount(4);
    hint._sellBtn->onClick().OnNext({});
    EXPECT_EQ(Sold, std::vector<int>{4}) << "one sale per click however often the hint is filled";
    // The sale lowered the stock, and the hint took the new maximum over by itself and dropped the
    // amount to 0.
    EXPECT_EQ(hint.MaxCount(), 0);
    EXPECT_EQ(hint._itemCount->GetText(), "x0");
    EXPECT_FALSE(Shown(hint._sellBtn));
    EXPECT_FALSE(Shown(hint._itemsAmountDec));

    // Calls the handler directly, since the button is hidden by now. The amount itself has to stop
    // the sale, not just the missing button.
    hint.OnSellClick();
    EXPECT_EQ(Sold.size(), 1u) << "nothing is sold at an amount of 0";
}

} // namespace
