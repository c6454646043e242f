// The energy, dynamite and forest boost shop: energy entries in their sort
// order without adverts that cannot be watched, one refill per shop change,
// the window's name after its first tile's item, the shown tiles centred
// in the panel with their price buttons inside their cards, and energy tiles
// without art that read as energy.

#include "game/UI/Screens/ResourcesAlertWindow/ResourcesAlertFixture.h"

#include "Static/Shop/ShopItemItem.h"
#include "UI/Screens/BuyEnergyDynamiteItem.h"
#include "UI/Screens/BuyEnergyDynamiteWindow.h"
#include "UI/StandInLabel.h"
#include "User/Shop/UserShop.h"

#include "engine/json/Mapper.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/scene/SpriteStandIn.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Gives each test a shop holding energy entries for item 55 and dynamite entries for item 80.
// Windows are opened afterwards, so they fill from this shop.
class BuyEnergyDynamiteWindowTest : public test::ResourcesAlertFixture {
protected:
    BuyEnergyDynamiteWindowTest()
    {
        // The shop entries below refer to these items by id, and the #id of item 55 is what ends
        // the energy window's class name.
        Game::Static->LoadWithCrc(*test::AnswerPart({{"items.json", R"({"items": {"0": {"id": 0, "#id": "Null"},
            "1": {"id": 1, "#id": "Money1"}, "2": {"id": 2, "#id": "Money2"}, "3": {"id": 3, "#id": "Exp"},
            "55": {"id": 55, "#id": "island_add_energy", "type": "island_add_energy"},
            "80": {"id": 80, "#id": "island_bomb"}}})"}}));
        // Has to exist before Give, which calls Update on it.
        Game::User->Shop = std::make_shared<UserShop>();
        // Six energy entries in a shuffled sort order, the advert one sorted first, and two dynamite packs.
        Give(R"({"901": {"id": 901, "item": 55, "cnt": 5, "sort": 4, "it_in": [{"id": 2, "cnt": 4}]},
            "902": {"id": 902, "item": 55, "cnt": 10, "sort": 2, "it_in": [{"id": 2, "cnt": 7}]},
            "903": {"id": 903, "item": 55, "cnt": 1, "sort": 0, "advert_id": 30},
            "904": {"id": 904, "item": 55, "cnt": 20, "sort": 1, "it_in": [{"id": 2, "cnt": 12}]},
            "905": {"id": 905, "item": 55, "cnt": 40, "sort": 5, "it_in": [{"id": 2, "cnt": 20}]},
            "906": {"id": 906, "item": 55, "cnt": 60, "sort": 3, "it_in": [{"id": 2, "cnt": 30}]},
            "911": {"id": 911, "item": 80, "cnt": 1, "it_in": [{"id": 2, "cnt": 5}]},
            "912": {"id": 912, "item": 80, "cnt": 3, "it_in": [{"id": 2, "cnt": 12}]}})");
    }

    // Parses a shop section from JSON and passes it to the player's shop, the way a test changes
    // the shop under an open window. The assertion needs a function returning void, so it could
    // not stand in the constructor itself; on bad text the shop is left untouched.
    static void Give(const std::string& section)
    {
        auto record = engine::json::FromText<UserShop::Section>(section);
        ASSERT_TRUE(record.has_value());
        Game::User->Shop->Update(&*record);
    }
    // Keeps the order of ShownItems, so comparing the ids checks both which entries are shown and
    // how they are sorted.
    static std::vector<int> ShownIds(const BuyEnergyDynamiteWindow& window)
    {
        std::vector<int> ids;
        for (const BuyEnergyDynamiteItem* tile : window.ShownItems()) {
            ids.push_back(tile->Entry()->Id);
        }
        return ids;
    }
};

// By sort the entries run 903, 904, 902, 906, 901, 905, and there are four tiles. Without the
// advert 903 the first four end at 901; once it can be watched it takes the front place and pushes
// 901 out.
TEST_F(BuyEnergyDynamiteWindowTest, EnergyEntriesGoInSortOrderWithoutAdvertsThatCannotBeWatched)
{
    BuyEnergyDynamiteWindow* window = BuyEnergyDynamiteWindow::OfEnergy();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->allItems.size(), 4u);
    EXPECT_EQ(ShownIds(*window), (std::vector<int>{904, 902, 906, 901})) << "four tiles: the first four by sort";
    EXPECT_EQ(window->Type(), BuyEnergyDynamiteWindow::TYPE_ENERGY);
    EXPECT_EQ(window->ClassName(), "BuyEnergyDynamiteWindow_island_add_energy");
    window->Close();
    Frames(30);

    // Makes the advert watchable while no window is open, so the change is seen by a freshly
    // opened one.
    ReadyPoint(AD_POINT);
    window = BuyEnergyDynamiteWindow::OfEnergy();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(ShownIds(*window), (std::vector<int>{903, 904, 902, 906})) << "a watchable advert is listed by its sort";
}

TEST_F(BuyEnergyDynamiteWindowTest, EachShopChangeRefillsOnceAndClosingStopsFollowingTheShop)
{
    BuyEnergyDynamiteWindow* window = BuyEnergyDynamiteWindow::OfDynamite();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(ShownIds(*window), (std::vector<int>{911, 912}));
    int refills = 0;
    // The test's own subscription counts the shop's signals and is one of the two expected in
    // Updated.Count below.
    const engine::Disposable counting = Game::User->Shop->Updated.Subscribe([&refills] { ++refills; });
    // Three changes in a row would expose a window that subscribes again at each refill, as the
    // count would then grow past 2.
    for (int change = 0; change < 3; ++change) {
        Give(R"({"911": {"id": 911, "item": 80, "cnt": 1, "it_in": [{"id": 2, "cnt": 5}]},
            "912": {"id": 912, "item": 80, "cnt": 3, "it_in": [{"id": 2, "cnt": 12}]},
            "913": {"id": 913, "item": 80, "cnt": 5, "it_in": [{"id": 2, "cnt": 18}]}})");
    }
    EXPECT_EQ(ShownIds(*window), (std::vector<int>{911, 912, 913}));
    EXPECT_EQ(Game::User->Shop->Updated.Count(), 2u) << "the window keeps one subscription of its own";
    window->Close();
    // What remains is the test's own subscription, so the window has let go of the shop on
    // closing.
    EXPECT_EQ(Game::User->Shop->Updated.Count(), 1u);
    EXPECT_EQ(refills, 3);
}

// Dynamite has two entries for four tiles. If the unused tiles still took up room, the pair would
// stand to one side of the middle instead of around it.
TEST_F(BuyEnergyDynamiteWindowTest, TheShownTilesStandCentredWhateverTheirNumber)
{
    BuyEnergyDynamiteWindow* window = BuyEnergyDynamiteWindow::OfDynamite();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->MainHorizontalGroup.Get(), nullptr);
    // Positions are read without running a frame, so the layout has to be worked out here first.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::RectTransform::Ensure(*window->MainHorizontalGroup.Get()));
    const std::vector<BuyEnergyDynamiteItem*> shown = window->ShownItems();
    ASSERT_EQ(shown.size(), 2u);
    const auto centre = [](const BuyEnergyDynamiteItem* tile) {
        return tile->GetGameObject().GetTransform().LocalPosition().x;
    };
    // Opposite x values mean the pair is centred on its parent's origin; the tolerance of one unit
    // leaves room for rounding.
    EXPECT_NEAR(centre(shown[0]), -centre(shown[1]), 1.0f) << "two of four tiles: one each side of the middle";
    EXPECT_LT(centre(shown[0]), centre(shown[1])) << "in the shop's order";
}

TEST_F(BuyEnergyDynamiteWindowTest, EachPriceButtonStandsInsideItsCardAboveItsBottomEdge)
{
    BuyEnergyDynamiteWindow* window = BuyEnergyDynamiteWindow::OfEnergy();
    ASSERT_NE(window, nullptr);
    for (const BuyEnergyDynamiteItem* tile : window->ShownItems()) {
        const engine::GameObject& root = tile->GetGameObject();
        engine::GameObject* back = root.Find("back");
        engine::GameObject* button = root.Find("buyButton");
        ASSERT_NE(back, nullptr);
        ASSERT_NE(button, nullptr);
        // Both edges are taken in world space, because the card and the button each have local
        // coordinates of their own and could not be subtracted otherwise.
        const float cardBottom = engine::RectTransform::Ensure(*back).WorldCorners()[0].y;
        const float buttonBottom = engine::RectTransform::Ensure(*button).WorldCorners()[0].y;
        // The gap must be at least 10 units upwards, so a button hanging below the card gives a
        // negative gap and fails too.
        EXPECT_GE(buttonBottom - cardBottom, 10.0f) << root.Name() << ": the price must not sit on the card's edge";
    }
}

TEST_F(BuyEnergyDynamiteWindowTest, AnEnergyTileWithoutItsArtShowsTheEnergySign)
{
    BuyEnergyDynamiteWindow* window = BuyEnergyDynamiteWindow::OfEnergy();
    ASSERT_NE(window, nullptr);
    Frames(2);
    for (const BuyEnergyDynamiteItem* tile : window->ShownItems()) {
        ASSERT_NE(tile->showImg.Get(), nullptr);
        const auto& sprite = tile->showImg->GetSprite();
        ASSERT_TRUE(sprite);
        const std::optional<engine::SpriteStandIn> standIn = engine::SpriteStandIn::FromPath(sprite->PicturePath);
        ASSERT_TRUE(standIn.has_value());
        // The expected label comes from StandInLabel and not from a fixed text, so a change of its
        // wording does not break the test.
        EXPECT_EQ(standIn->Label, StandInLabel::Of("energy").Label) << "the pack's picture says it is energy";
    }
}

} // namespace
