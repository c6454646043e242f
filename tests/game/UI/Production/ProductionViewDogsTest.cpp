// The dogs house's panel on the farm: what it hides while the house cannot
// work, the buy-dog cell and the house's animal limit, buying a dog from the
// cell, the buy-more button against the house's stars, and the fill of the
// large cell; the hive's buy cell, which waits for no slot.

#include "game/UI/Production/ProductionPanelFixture.h"
#include "game/User/AnimalCollectors/AnimalCollectorsCatalogue.h"

#include "Map/MapObjects/MapObjectDogsHouse.h"
#include "Network/Queries/ServerObjects/Map/ServerEntityStars.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/General/ItemCountView.h"
#include "UI/Production/DragItemWithTextAndAction.h"
#include "UI/Production/ProductionBuyMoreSlotsButton.h"
#include "UI/Production/ProductionSlotView.h"
#include "UI/Production/ProductionSlotViewActiveDogs.h"
#include "UI/Production/ProductionViewDogs.h"
#include "UI/Production/ProductionViewHive.h"
#include "User/AllUsers.h"
#include "User/AnimalCollectors/UserAnimalCollector.h"
#include "User/AnimalCollectors/UserBees.h"
#include "User/EntityStars/UserEntitiesStars.h"
#include "User/Map/AnimalCollectors/UserMapObjectAnimalCollectorHouse.h"
#include "User/Map/AnimalCollectors/UserMapObjectHive.h"
#include "User/UserData.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A dogs house, object 9 of entity 210, whose contract needs a truffle glade on the farm and at
// least one dog. The constructor loads the catalogue and the user's animal and star records but
// sets no farm; each test calls SetUpHouse with the glade and dogs it wants, sets the stars if
// they matter, and then opens the panel. State is shared between three places: the user's dog
// count, the house's record from HouseModel(), and the scene object from House().
class ProductionViewDogsTest : public test::ProductionPanelFixture<ProductionViewDogs> {
protected:
    static constexpr int HOUSE_ID = 9;
    static constexpr int COINS = 1;
    static constexpr int DOGS_ALLOWED = 2;

    ProductionViewDogsTest()
    {
        // Level 1 allows two animals, which DOGS_ALLOWED repeats, and the house has three stars to
        // earn, the number at which the buy-more button goes away.
        CatalogueFixture::Load({{"items.json", test::CollectorItems}, {"contr.json", test::CollectorContracts},
            {"dogs.json", test::DogPrices},
            {"entity.json", R"({"truffelglade": {"400": {"id": 400, "#id": "TruffelGlade", "lvls": {"1": {}}}},
                "production": {"210": {"id": 210, "#id": "DogsHouse", "contrs": [20], "lvls": {"1": {"animals": 2}},
                    "stars": [{"cnt": 10}, {"cnt": 20}, {"cnt": 30}]}}})"}});
        Game::User->Dogs = std::make_shared<UserAnimalCollector>(*Game::User);
        Game::User->EntitiesStars = std::make_shared<UserEntitiesStars>();
    }
    // Game::AllUsers is global and would otherwise outlive the test.
    ~ProductionViewDogsTest() override { Game::AllUsers.reset(); }

    // The house with one slot and the given dogs, with or without a truffle glade.
    void SetUpHouse(bool withGlade, int dogs)
    {
        SetFarm(withGlade ? R"({"map":[[8,400,30,60,0],[9,210,36,64,0]]})" : R"({"map":[[9,210,36,64,0]]})");
        // The house's record is looked up in the farm just set, so this cannot move above SetFarm.
        // UpdateAnimals comes last, once the frames have shown the house and the dog count is in
        // place for it to read.
        HouseModel().UpdateSlots(1);
        Game::User->Dogs->AnimalsCount = dogs;
        Frames(3);
        House().UpdateAnimals();
    }
    static MapObjectDogsHouse& House() { return dynamic_cast<MapObjectDogsHouse&>(Shown(HOUSE_ID)); }
    static UserMapObjectAnimalCollectorHouse& HouseModel()
    {
        return dynamic_cast<UserMapObjectAnimalCollectorHouse&>(*Farm()[HOUSE_ID]);
    }
    static void HouseStars(int stars)
    {
        // The record carries a star count and leaves its other field unset. It is filed under
        // entity 210, so it holds for the house across the farms a test sets up.
        const ServerEntityStars record{std::nullopt, stars};
        Game::User->EntitiesStars->GetByEntity(210)->Update(&record);
    }
    ProductionViewDogs& Open() { return OpenPanel(PanelType::TruffelProduction, HOUSE_ID); }
    DragItemWithTextAndAction& BuyCell() const { return *OpenedView()->dragItems.at(0); }
    // Declaring this overload hides the base's Shown, which takes an object id; the using line
    // after it brings that one back, so both can be called.
    static bool Shown(const engine::Component* component) { return component->GetGameObject().ActiveSelf(); }
    using test::ProductionSceneFixture::Shown;
};

TEST_F(ProductionViewDogsTest, AHouseThatCannotWorkHidesItsCellsAndButtons)
{
    struct Case {
        bool Glade;
        int Dogs;
        bool Works;
    };
    // The house works only with both a glade and a dog: the first row lacks the glade and the
    // second the dog.
    const Case cases[] = {{false, 1, false}, {true, 0, false}, {true, 1, true}};
    for (const Case& c : cases) {
        SetUpHouse(c.Glade, c.Dogs);
        // One star is below the three that hide the buy-more button, so its state here depends on
        // whether the house can work.
        HouseStars(1);
        ProductionViewDogs& view = Open();
        const std::string label = std::string(c.Glade ? "glade, " : "no glade, ") + std::to_string(c.Dogs) + " dogs";
        EXPECT_EQ(view.CanWork(), c.Works) << label;
        EXPECT_EQ(Shown(view.activeSlot.Get()), c.Works) << label;
        EXPECT_EQ(view.boost->ActiveSelf(), c.Works) << label;
        EXPECT_EQ(Shown(view.buyMore.Get()), c.Works) << label;
        EXPECT_TRUE(Shown(&BuyCell())) << "the buy cell shows either way";
        // Closed and given two frames to go before the next case replaces the farm beneath it.
        view.Close();
        Frames(2);
    }
}

TEST_F(ProductionViewDogsTest, ADogIsBoughtFromTheCellUntilTheHouseLevelsLimit)
{
    SetUpHouse(true, 1);
    HouseStars(1);
    // Exactly the second dog's price, so a single purchase must bring the coins from 300 to 0.
    Game::User->Items->AddItems(*Game::Static->Items->Get(COINS), 300, 1);
    ProductionViewDogs& view = Open();
    ASSERT_TRUE(BuyCell().IsEnabled());
    EXPECT_TRUE(Shown(BuyCell().itemCountView.Get()));
    EXPECT_EQ(BuyCell().itemCountView->count->GetText(), "300") << "the second dog's price";
    ASSERT_NE(BuyCell().itemCountView->icon.Get(), nullptr) << "the price names its currency";
    EXPECT_TRUE(Shown(BuyCell().itemCountView->icon.Get()));

    // The dog count goes from 1 to 2, the limit of the house's level. The cell then turns itself
    // off and hides its price, without the panel being opened again.
    BuyCell().btn->OnClick().OnNext(engine::Unit{});
    Frames(2);
    EXPECT_EQ(Game::User->Dogs->AnimalsCount, DOGS_ALLOWED);
    EXPECT_EQ(Game::User->Items->GetCount(COINS, false, 1), 0);
    EXPECT_EQ(House().DogsCount(), DOGS_ALLOWED) << "the house shows the new dog";
    EXPECT_FALSE(BuyCell().IsEnabled()) << "the level allows two dogs";
    EXPECT_FALSE(Shown(BuyCell().itemCountView.Get()));
    EXPECT_FALSE(view.CanBuyNext());

    // The cell is disabled but its button can still be pressed from code, and that press must
    // leave the count at two.
    BuyCell().btn->OnClick().OnNext(engine::Unit{});
    Frames(2);
    EXPECT_EQ(Game::User->Dogs->AnimalsCount, DOGS_ALLOWED);
}

TEST_F(ProductionViewDogsTest, TheBuyCellWaitsForTheHousesFirstSlot)
{
    SetUpHouse(true, 1);
    // SetUpHouse gives the house one slot, which is taken away before the panel opens. The glade
    // and the dog remain, so the missing slot is what disables the cell.
    HouseModel().Slots.clear();
    EXPECT_FALSE(Open().dragItems.at(0)->IsEnabled());
}

TEST_F(ProductionViewDogsTest, AHouseWithThreeStarsNeverShowsBuyMore)
{
    struct Case {
        int Stars;
        bool Shown;
    };
    // The house can work throughout, so the star count alone decides. Two of three stars still
    // show the button, and the third hides it.
    SetUpHouse(true, 1);
    for (const Case& c : {Case{0, true}, Case{2, true}, Case{3, false}}) {
        HouseStars(c.Stars);
        ProductionViewDogs& view = Open();
        EXPECT_EQ(Shown(view.buyMore.Get()), c.Shown) << c.Stars << " stars";
        view.Close();
        Frames(2);
    }
}

TEST_F(ProductionViewDogsTest, TheLargeCellShowsTheFillOutOfTheHousesMost)
{
    SetUpHouse(true, 1);
    // Set before opening, so the large cell is drawn with it. A fill of 4 gives "4/10", and the
    // contract's picture takes the place of the empty text.
    Game::User->Dogs->ProductValue = 4;
    ProductionViewDogs& view = Open();
    EXPECT_EQ(view.activeSlot->timerText->GetText(), "4/10");
    EXPECT_FALSE(Shown(view.activeSlot->emptyText.Get()));
    EXPECT_TRUE(Shown(view.activeSlot->contractImage.Get()));
}

// A hive, object 9 of entity 240, beside a bee tree. Unlike the dogs house fixture, the farm is
// set in the constructor and the hive is given no slots, which is the very state the test needs.
class ProductionViewHiveTest : public test::ProductionPanelFixture<ProductionViewHive> {
protected:
    static constexpr int HIVE_ID = 9;

    ProductionViewHiveTest()
    {
        // "beeprice" lists the prices in order: 50 for the first bee and 80 for the second, both
        // in item 1.
        CatalogueFixture::Load({{"items.json", test::CollectorItems}, {"contr.json", test::CollectorContracts},
            {"bee_hive_tree.json", R"({"beeprice": [{"id": 1, "cnt": 50}, {"id": 1, "cnt": 80}]})"},
            {"entity.json", R"({"beetrees": {"500": {"id": 500, "#id": "Dandelion", "lvls": {"1": {}}}},
                "production": {"240": {"id": 240, "#id": "BeeHiveTree", "contrs": [21], "lvls": {"1": {"animals": 2}}}}})"}});
        Game::User->Bees = std::make_shared<UserBees>(*Game::User);
        Game::User->EntitiesStars = std::make_shared<UserEntitiesStars>();
        SetFarm(R"({"map":[[8,500,30,60,0],[9,240,36,64,0]]})");
        Frames(3);
    }
    ~ProductionViewHiveTest() override { Game::AllUsers.reset(); }
};

TEST_F(ProductionViewHiveTest, TheHivesBuyCellNeedsOnlyAPrice)
{
    // Makes sure the case is the intended one: with a slot present, the test would say nothing
    // about a hive that has none.
    ASSERT_TRUE(dynamic_cast<UserMapObjectHive&>(*Farm()[HIVE_ID]).Slots.empty());
    ProductionViewHive& view = OpenPanel(PanelType::HoneyProduction, HIVE_ID);
    DragItemWithTextAndAction& cell = *view.dragItems.at(0);
    EXPECT_TRUE(cell.IsEnabled()) << "a hive without slots still sells its first bee";
    // The user has no bees yet, so the price is the first entry of "beeprice".
    EXPECT_EQ(cell.itemCountView->count->GetText(), "50");
}

} // namespace
