// The remove-or-revive panel over a withered apple tree, opened by the
// floating host from its template: which revive action shows, the counts that
// follow the player's items, the energy prices, the advert action's states,
// and the command each action ends in.

#include "game/Map/MapObjects/ProductionSceneFixture.h"

#include "Map/MapObjects/MapObjectFruitTree.h"
#include "Static/Items/Items.h"
#include "UI/Floating/FloatingPanelsManager.h"
#include "UI/Floating/FruitTreePanel.h"
#include "UI/Floating/VariablePanelLoader.h"
#include "UI/General/DragItem.h"
#include "UI/General/DragItemButton.h"
#include "UI/General/ItemCountView.h"
#include "UI/Hints/HintDisplayMouseDown.h"
#include "game/User/Offers/ShownStorm.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Builds a farm with one apple tree at level 4, opens the remove-or-revive panel over it and
// drives the panel's actions. The catalogue is loaded before the farm, because the map names the
// tree's entity by id, and frames run before the tree is looked up. A test sets up items or a
// storm, calls Open, fires an action through its button, drag or success event, and after some
// frames compares the commands, the item counts and the farm. Items and farm are shared through
// Game, so an open panel can be tested against changes made behind it.
class FruitTreePanelTest : public test::ProductionSceneFixture {
protected:
    // These ids repeat numbers written in the JSON below, 8 and 12 among the items and 11 on the
    // map, so both sides have to change together.
    static constexpr int CAN = 8;
    static constexpr int AXE = 12;
    static constexpr int TREE_ID = 11;

    FruitTreePanelTest()
    {
        // Level 4 is the one level with a watering item (8), a removal cost in items (one of 12)
        // and a removal price in energy (40). The counts and prices expected in the tests come
        // from it.
        CatalogueFixture::Load({{"items.json", R"({"items": {"0": {"id": 0, "#id": "Null"}, "1": {"id": 1, "#id": "Money1"},
                "2": {"id": 2, "#id": "Money2"}, "3": {"id": 3, "#id": "Exp"}, "8": {"id": 8, "#id": "tree_watering_can"},
                "12": {"id": 12, "#id": "Axe"}, "21": {"id": 21, "#id": "Apple"},
                "51": {"id": 51, "#id": "Energy"}}})"},
            {"drops.json", R"({"61": {"it": {"1": "items:21"}, "cnt": {"1": 3}}})"},
            {"contr.json", R"({"61": {"id": 61, "time": 300, "dropmain": 61}})"},
            {"entity.json", R"({"fruittrees": {"700": {"id": 700, "#id": "apple", "contrs": [61, 61, 61, 61, 61],
                "lvls": {"1": {"slots": 1}, "2": {"slots": 1}, "3": {"slots": 1},
                    "4": {"watering_can": 8, "it_rm": [{"id": 12, "cnt": 1}], "rm_energy": 40}, "5": {"slots": 1}}}}})"}});
        // Object 11 is an instance of entity 700, and "l" puts it at level 4, where the revive and
        // removal data are.
        SetFarm(R"({"map":[[11,700,30,60,0]],"objects":{"11":{"l":4}}})");
        Frames(3);
        Manager = &engine::GameObject::Create("FloatingPanels").AddComponent<FloatingPanelsManager>();
    }

    // The cast to a reference throws if the object is not a fruit tree, so a broken setup stops
    // the test at once.
    MapObjectFruitTree& Tree() { return dynamic_cast<MapObjectFruitTree&>(Shown(TREE_ID)); }
    FruitTreePanel& Open()
    {
        // EXPECT is used because ASSERT needs a function that returns void, and this one returns
        // the panel.
        auto* panel = Manager->VariablePanelInstance()->OpenPanel<FruitTreePanel>(PanelType::FruitRemoveRevive, &Tree(), false);
        EXPECT_NE(panel, nullptr) << "no panel from the template";
        Frame();
        return *panel;
    }
    static void Give(int item, int count) { Game::User->Items->AddItems(*Game::Static->Items->Get(item), count, 1); }
    static bool Shows(const engine::Handle<DragItemButton>& action) { return action->GetGameObject().ActiveSelf(); }
    static std::string CountOf(const ItemCountView* view) { return view->count->GetText(); }
    // Raises the click on the button's stream directly, with no pointer press or release involved.
    static void Tap(DragItemButton& action) { action.btn->OnClick().OnNext(engine::Unit{}); }

    FloatingPanelsManager* Manager = nullptr;
};

TEST_F(FruitTreePanelTest, WithoutAWateringItemTheTreeAsksFriendsOnceAndThenShowsTheRequestAsSent)
{
    FruitTreePanel& panel = Open();
    EXPECT_FALSE(Shows(panel.reviveByWatering));
    ASSERT_TRUE(Shows(panel.reviveAsk));
    EXPECT_TRUE(panel.reviveAsk->btn->Interactable());

    Tap(*panel.reviveAsk);
    EXPECT_TRUE(panel.IsClosing());
    Frames(2);
    EXPECT_EQ(Commands(), std::vector<std::string>{"objhelp"});

    // The first panel has closed, so the sent request has to be read back from the tree's state
    // and not from anything the old panel remembered.
    FruitTreePanel& again = Open();
    ASSERT_TRUE(Shows(again.reviveAsk)) << "the sent request stays in sight";
    EXPECT_FALSE(again.reviveAsk->btn->Interactable());
    // Raising the success event directly goes round the disabled button, so the handler itself has
    // to decline. The command list still holding one entry shows that no second request went out.
    again.reviveAsk->SuccessEvent.Invoke(*again.reviveAsk);
    EXPECT_FALSE(again.IsClosing()) << "a sent request has no action";
    EXPECT_EQ(Commands(), std::vector<std::string>{"objhelp"});
}

TEST_F(FruitTreePanelTest, TheWateringActionCountsTheHeldItemsAndUpgradesTheTree)
{
    // The items are given before the panel opens, since holding at least one is what puts the
    // watering action in place of the request to friends.
    Give(CAN, 2);
    FruitTreePanel& panel = Open();
    ASSERT_TRUE(Shows(panel.reviveByWatering));
    EXPECT_FALSE(Shows(panel.reviveAsk));
    EXPECT_EQ(CountOf(panel.reviveByWatering->itemCountView.Get()), "2");
    Give(CAN, 1);
    EXPECT_EQ(CountOf(panel.reviveByWatering->itemCountView.Get()), "3") << "the count follows the inventory";

    DragItem& drag = *panel.reviveByWatering->drag;
    drag.dragSuccessEvent.Invoke(drag, drag);
    EXPECT_TRUE(panel.IsClosing());
    Frames(3);
    ASSERT_EQ(Commands().size(), 1u);
    // Two and one were given and the upgrade spends one, which leaves 2, while the tree goes from
    // level 4 to level 5.
    EXPECT_EQ(Game::User->Items->GetCount(CAN, false, 1), 2);
    EXPECT_EQ(Tree().UserMapObject->Level->Id, 5);
}

TEST_F(FruitTreePanelTest, RemovalForItemsShowsTheHeldToolsAndRemovesTheTreeWhenTheyAreThere)
{
    Give(AXE, 1);
    FruitTreePanel& panel = Open();
    EXPECT_EQ(panel.removeItem->itemCountView->GetItem()->Id, AXE);
    EXPECT_EQ(CountOf(panel.removeItem->itemCountView.Get()), "1");

    Tap(*panel.removeItem);
    EXPECT_TRUE(panel.IsClosing());
    // The tree is not gone from the farm at once; the long run leaves time for the removal to
    // finish before its slot is read as null.
    Frames(150);
    EXPECT_EQ(Commands(), std::vector<std::string>{"objdel"});
    EXPECT_EQ(Farm()[TREE_ID], nullptr);
}

TEST_F(FruitTreePanelTest, TheEnergyActionShowsTheStormPriceBesideThePlainOne)
{
    struct Case {
        const char* Name;
        bool Storm;
        std::string Shown;
        bool PlainShown;
    };
    const std::vector<Case> cases = {{"plain price", false, "40", false}, {"storm price", true, "20", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The storm's 0.5 multiplies the plain price: 40 * 0.5 = 20. Without a storm the action
        // shows 40 and the separate plain price stays hidden, as it would only repeat it.
        test::ShownStorm::Put(c.Storm ? std::optional<float>(0.5f) : std::nullopt);
        FruitTreePanel& panel = Open();
        EXPECT_EQ(CountOf(panel.removeEnergy->itemCountView.Get()), c.Shown);
        EXPECT_EQ(panel.realRemoveEnergy->GetGameObject().ActiveSelf(), c.PlainShown);
        Frames(2);
        // The sample has no energy art: both prices still show the energy's tile, not a blank.
        EXPECT_TRUE(panel.removeEnergy->itemCountView->icon->GetSprite().has_value());
        if (c.PlainShown) {
            EXPECT_EQ(CountOf(panel.realRemoveEnergy.Get()), "40");
            EXPECT_TRUE(panel.realRemoveEnergy->icon->GetSprite().has_value());
        }
        // Closing the panel makes the next case open it anew and work out its price under its own
        // storm setting.
        Manager->VariablePanelInstance()->CloseAll();
        Frames(2);
    }
    // The storm is set through a static call and could outlast this test, so it is cleared for
    // those that follow.
    test::ShownStorm::Put(std::nullopt);
}

TEST_F(FruitTreePanelTest, WithoutAnAdvertTheAdvertActionIsHiddenAndRefusesToRemove)
{
    FruitTreePanel& panel = Open();
    EXPECT_EQ(panel.LastState(), FruitTreePanel::AD_NONE);
    EXPECT_FALSE(Shows(panel.removeAd));
    // Besides being hidden, the action cannot be started by hand: its drag waits for a manual
    // start and its button is off.
    EXPECT_TRUE(panel.removeAd->drag->OnlyManualDrag);
    EXPECT_FALSE(panel.removeAd->btn->Interactable());

    // The event is raised past those barriers to show that the handler also refuses when there is
    // no advert.
    panel.removeAd->SuccessEvent.Invoke(*panel.removeAd);
    EXPECT_FALSE(panel.IsClosing()) << "no advert: the panel stays";
    Frames(2);
    EXPECT_TRUE(Commands().empty());
    EXPECT_NE(Farm()[TREE_ID], nullptr);
}

TEST_F(FruitTreePanelTest, APressHeldForTheHintKeepsItsReleaseFromFiringTheAction)
{
    FruitTreePanel& panel = Open();
    auto* display = panel.removeItem->GetGameObject().GetComponent<HintDisplayMouseDown>();
    ASSERT_NE(display, nullptr) << "every action has its hint";
    engine::Button& button = *panel.removeItem->btn;

    // The hint's own flag stands for the held press, so the length of the press is simply the
    // number of frames between true and false.
    display->ShowHint.SetValue(true);
    Frames(5);
    display->ShowHint.SetValue(false);
    // The wait after a short press is long on purpose: a delayed switch-off that the release had
    // failed to call off would show up within these frames.
    Frames(20);
    EXPECT_TRUE(button.Interactable()) << "a short press still taps";

    display->ShowHint.SetValue(true);
    Frames(20);
    EXPECT_FALSE(button.Interactable()) << "a long press does not";
    // The button comes back some frames after the hint hides, not in the same call, which keeps
    // the release that ends the long press from counting as a tap.
    display->ShowHint.SetValue(false);
    Frames(10);
    EXPECT_TRUE(button.Interactable()) << "back once the hint hides";
}

} // namespace
