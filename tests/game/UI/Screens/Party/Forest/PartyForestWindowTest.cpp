// The party forest window built from its template over a Hawaii party with
// chests and packs: paging between its three views, where a won item flies,
// the paging buttons' markers, the chests' looks, the shop pack's flower
// marker, the place of a pack's counts, the free pack's return after its
// wait, and the party's end closing it.

#include "game/User/Offers/Party/PartyForestFixture.h"

#include "Core/Sound/SoundManager.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "Tutors/Party/PartyForestStartTutor.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/DropController.h"
#include "UI/General/ItemCountReactiveUserAmount.h"
#include "UI/Screens/Party/Forest/PartyForestBuyToolsItem.h"
#include "UI/General/ItemCountNeedView.h"
#include "UI/Screens/Party/Forest/PartyForestChestView.h"
#include "UI/Screens/Party/Forest/PartyForestKeysView.h"
#include "UI/Screens/Party/Forest/PartyForestToolsItem.h"
#include "UI/Screens/Party/Forest/PartyForestToolsView.h"
#include "UI/Screens/Party/Forest/PartyForestWindow.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "User/UserSettings.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Builds a fresh forest window per test and drives it by hand, with no player input and no server.
// OpenWindow applies the party's JSON, instantiates the template and attaches the component; the
// tests then page the view, call OnTimer or apply more JSON, and read the window's public widgets.
// OnTimer is what makes a changed setting or clock reach the markers and packs, so it has to
// follow each such change.
class PartyForestWindowTest : public test::PartyForestFixture {
protected:
    // Two chests; a free pack of 3 of tool 1 and 1 of tool 3, and a pack for 10 flowers.
    static constexpr const char* FOREST = R"({"chests": {"1": {"in_items": [{"id": 1855, "cnt": 1}]},
        "2": {"in_items": [{"id": 2, "cnt": 5}]}},
        "packs": {"1": {"out_items": [{"id": 1850, "cnt": 3}, {"id": 1852, "cnt": 1}]},
        "2": {"in_items": [{"id": 1857, "cnt": 10}], "out_items": [{"id": 1851, "cnt": 1}]}}})";

    // The settings exist before a window is built, and the tutorial test later writes its step
    // into them.
    PartyForestWindowTest() { Game::User->Settings = std::make_shared<UserSettings>(); }

    // Returns a reference to a component owned by the instantiated root, so it is good only while
    // that object lives. Pass other JSON to replace the default two chests and two packs.
    PartyForestWindow& OpenWindow(const char* forest = FOREST)
    {
        // The party data goes in before the window is created, so Init already has the chests and
        // packs to work with.
        Apply(forest);
        const auto layout = WindowTemplates::Load("Windows/PartyForestWindow");
        EXPECT_TRUE(layout.has_value());
        _root = &layout->Instantiate(nullptr);
        PartyForestWindow& window = _root->AddComponent<PartyForestWindow>();
        window.Init(Hawaii).Done();
        // Gives the tests a known start: from the game view one PageRight reaches the tools and
        // one PageLeft reaches the keys.
        window.ChangeView(PartyForestWindow::GAME_VIEW);
        return window;
    }
    // Destroys the root at once instead of leaving it for a later frame. The null check covers a
    // test that never opened a window.
    ~PartyForestWindowTest() override
    {
        if (_root != nullptr) {
            engine::Object::DestroyImmediate(_root);
        }
    }
    // Dereferences the lookup directly, so the id must exist in the static items.
    static const Item& Of(int id) { return *Game::Static->Items->Get(id); }

private:
    engine::GameObject* _root = nullptr;
};

// Paging right runs game, tools, keys and back to game, while paging left from the game view wraps
// to the keys. An item whose place is in another view targets the button leading there, or nothing
// at all.
TEST_F(PartyForestWindowTest, TheButtonsPageRoundTheThreeViewsAndTheCountersFollow)
{
    PartyForestWindow& window = OpenWindow();
    window.PageRight();
    EXPECT_TRUE(window.IsAtToolsView());
    EXPECT_EQ(window.GetDropTarget(Of(BLUE_CANDY)), nullptr) << "the candies are hidden in the tools view";
    EXPECT_EQ(window.GetDropTarget(Of(SAW)), &window.leftBtn->GetGameObject()) << "towards the game view";
    window.PageRight();
    EXPECT_TRUE(window.IsAtKeysView());
    // The game view lies to the right of the keys but to the left of the tools, so the saw's
    // target changes from the left button to the right one.
    EXPECT_EQ(window.GetDropTarget(Of(SAW)), &window.rightBtn->GetGameObject());
    EXPECT_EQ(window.GetDropTarget(Of(PINK_KEY)), &window.KeysViews()[1]->GetGameObject());
    window.PageRight();
    EXPECT_TRUE(window.IsAtGameView());
    window.PageLeft();
    EXPECT_TRUE(window.IsAtKeysView());
    EXPECT_EQ(window.leftBtn->Text(), Game::Localize("pforest_main_bm_3"));
    EXPECT_EQ(window.GetDropTarget(Of(COINS)), nullptr);
}

// The controller is built without a reference to the window, so equal positions show that it finds
// the open window by itself and follows its current view.
TEST_F(PartyForestWindowTest, RewardFlightsLandOnTheOpenWindowsTargets)
{
    PartyForestWindow& window = OpenWindow();
    const DropController drops;
    window.PageLeft();
    ASSERT_TRUE(window.IsAtKeysView());
    EXPECT_EQ(drops.GetTargetPosition(Of(SAW)), window.rightBtn->GetGameObject().GetTransform().Position())
        << "a tool won in the keys view flies to the button towards the game";
    EXPECT_EQ(drops.GetTargetPosition(Of(PINK_KEY)), window.KeysViews()[1]->GetGameObject().GetTransform().Position());
}

TEST_F(PartyForestWindowTest, MarkersWaitForTheStartTutorialsEnd)
{
    PartyForestWindow& window = OpenWindow();
    // Steps 7 and 8 sit on either side of the limit: the same ready pack has no marker at 7 and
    // gets one at 8.
    for (const int step : {7, 8}) {
        Game::User->Settings->Set(PartyForestStartTutor::KEY, step, false);
        window.OnTimer();
        EXPECT_EQ(window.rightInformer->ActiveSelf(), step >= 8) << "the free pack is ready; step " << step;
    }
}

TEST_F(PartyForestWindowTest, TwoChestsAreSmallAndBig)
{
    PartyForestWindow& window = OpenWindow();
    const auto& chests = window.keysView->Chests();
    ASSERT_EQ(chests.size(), 2u);
    EXPECT_EQ(chests[0]->Look(), PartyForestKeysView::SMALL_CHEST);
    EXPECT_EQ(chests[1]->Look(), PartyForestKeysView::BIG_CHEST);
}

// The price is one blue key and two pink ones while the player holds a single blue key, which lets
// the test tell held amounts from needed ones.
TEST_F(PartyForestWindowTest, AChestPricedInBothKeysShowsTheTwoPricesSideBySide)
{
    PartyForestWindow& window = OpenWindow(R"({"chests": {"1": {"in_items": [{"id": 1855, "cnt": 1}, {"id": 1856, "cnt": 2}]}}})");
    Hold({{BLUE_KEY, 1}});
    window.PageLeft();
    ASSERT_TRUE(window.IsAtKeysView());
    Frames(2);
    const auto& chests = window.keysView->Chests();
    ASSERT_EQ(chests.size(), 1u);
    engine::GameObject& panel = *chests[0]->itemsPanel;
    // Positions are read straight afterwards, so the layout is rebuilt now instead of waiting for
    // its own pass.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::RectTransform::Ensure(panel));
    const std::vector<engine::GameObject*> prices = panel.Children();
    ASSERT_EQ(prices.size(), 2u);
    const float blue = prices[0]->GetTransform().LocalPosition().x;
    const float pink = prices[1]->GetTransform().LocalPosition().x;
    EXPECT_GE(pink - blue, 110.0f) << "not drawn over one another";
    // A sum near zero means the two prices mirror each other about the panel's origin, for example
    // at -55 and 55 with a gap of 110.
    EXPECT_NEAR(blue + pink, 0.0f, 1.0f) << "centred under the chest";
    EXPECT_EQ(prices[0]->GetComponent<ItemCountNeedView>()->count->GetText(), "1");
    // The text is the amount held, not the amount needed: the price asks for 2 pink keys, yet "0"
    // is shown.
    EXPECT_EQ(prices[1]->GetComponent<ItemCountNeedView>()->count->GetText(), "0");
}

TEST_F(PartyForestWindowTest, TheShopPacksMarkerNeedsItsFlowers)
{
    // The pack costs 10 flowers, so 9 is the last amount that leaves the marker off and 10 the
    // first that turns it on. The flowers are set before the window opens.
    for (const int flowers : {9, 10}) {
        Hold({{FLOWER, flowers}});
        PartyForestWindow& window = OpenWindow();
        const auto& items = window.toolsView->AllItems();
        ASSERT_EQ(items.size(), 2u);
        // Only a pack with a price is expected to be the buying kind, and the cast confirms that
        // the second item is one.
        auto* shop = dynamic_cast<PartyForestBuyToolsItem*>(items[1]);
        ASSERT_NE(shop, nullptr);
        EXPECT_EQ(shop->informer->ActiveSelf(), flowers >= 10) << flowers;
    }
}

// The count widgets are indexed by tool number minus one. The free pack holds 3 of tool 1 and 1 of
// tool 3, so indices 0 and 2 are used and index 1 is hidden. The anchors are filled from the
// highest tool down, which puts index 2 first.
TEST_F(PartyForestWindowTest, APacksTwoToolsTakeTheAnchorsHighestFirst)
{
    PartyForestWindow& window = OpenWindow();
    PartyForestToolsItem& free = *window.toolsView->AllItems()[0];
    ASSERT_EQ(free.countObjects.size(), 3u);
    EXPECT_EQ(free.countObjects[2]->Parent(), free.twoItemsPositions[0]) << "tool 3 at the first anchor";
    EXPECT_EQ(free.countObjects[0]->Parent(), free.twoItemsPositions[1]);
    EXPECT_FALSE(free.countObjects[1]->ActiveSelf()) << "no tool 2 in the pack";
    EXPECT_EQ(free.countTexts[2]->GetText(), "x1");
    EXPECT_EQ(free.countTexts[0]->GetText(), "x3");
}

TEST_F(PartyForestWindowTest, AFreePackWhoseWaitEndsTurnsToTakeIt)
{
    PartyForestWindow& window = OpenWindow();
    // This time lies ahead of the fixture's clock, so the next OnTimer puts the pack into its
    // waiting state; START + 2 then passes it.
    Apply(R"({"packs": {"1": {"tm": 1800000001}}})");
    window.OnTimer();
    PartyForestToolsItem& free = *window.toolsView->AllItems()[0];
    EXPECT_EQ(free.CurState(), PartyForestToolsItem::STATE_WAIT);
    EXPECT_FALSE(free.button->ButtonEnabled());
    EXPECT_FALSE(free.informer->ActiveSelf());
    SetNow(START + 2);
    window.OnTimer();
    EXPECT_EQ(free.CurState(), PartyForestToolsItem::STATE_READY);
    EXPECT_TRUE(free.button->ButtonEnabled()) << "the button comes back while the window is open";
    EXPECT_EQ(free.button->Text(), Game::Localize("take_it"));
    EXPECT_TRUE(free.informer->ActiveSelf());
}

TEST_F(PartyForestWindowTest, ThePartysEndClosesTheWindow)
{
    PartyForestWindow& window = OpenWindow();
    // Checked first so that the null after the party's end proves a change. The window reference
    // is not used once TimerEnd has fired.
    ASSERT_EQ(PartyForestWindow::Instance.Get(), &window);
    Hawaii->TimerEnd.Invoke();
    EXPECT_EQ(PartyForestWindow::Instance.Get(), nullptr);
}

} // namespace
