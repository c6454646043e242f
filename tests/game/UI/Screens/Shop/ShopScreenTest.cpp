// The build shop window: the tab remembered between openings, the focus on an
// entry of a two-list tab, single lists on the zoo, and the close by a tap on
// the map, which a drag of the map does not cause.

#include "game/Core/Sound/SoundRecorder.h"
#include "game/IsoEngine/FakePointerInput.h"
#include "game/UI/Screens/Shop/ShopFixture.h"

#include "IsoEngine/IsoViewPort.h"
#include "Map/MapBase.h"
#include "Static/Shop/ClientBookmark.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/ControlElements/TabPanel.h"
#include "UI/HUD/ArrowForUi.h"
#include "UI/Screens/Shop/ShopBookmarkView.h"
#include "UI/Screens/Shop/ShopMultipleBookmarksView.h"
#include "UI/Screens/Shop/ShopView.h"
#include "UI/Utils/Util.h"
#include "User/Map/UserMaps.h"

#include "engine/core/Unit.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

class ShopScreenTest : public test::ShopFixture {
protected:
    // Util is given the address of Input, so it is cleared in the body, before the member is
    // destroyed.
    ~ShopScreenTest() override { Util::SetInput(nullptr); }

    // The index of the tab whose list shows; -1 for none.
    static int ShownTab(const ShopScreen& shop)
    {
        const ShopView& view = *shop.Shop();
        for (std::size_t i = 0; i < view.AllClientBookmarks().size(); ++i) {
            const ClientBookmark& tab = *view.AllClientBookmarks()[i];
            const ShopBookmarkView* single = view.SingleList(tab);
            const ShopMultipleBookmarksView* multiple = view.MultipleList(tab);
            // A tab shows either a single list or a multiple one, and the lookup for the other
            // kind returns null, so both are asked. The cast gives the two branches a common type.
            const engine::Component* shown = single != nullptr ? static_cast<const engine::Component*>(single) : multiple;
            if (shown != nullptr && shown->GetGameObject().ActiveSelf()) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    static void ChooseTab(ShopScreen& shop, int index)
    {
        // The click goes to a button of the inactive panel, whose order matches
        // AllClientBookmarks, so index 1 is the second tab.
        shop.Shop()->inactiveTabPanel->buttons[static_cast<std::size_t>(index)]->onClick().OnNext(engine::Unit{});
    }
    void CloseShop()
    {
        Windows->CloseAllScreens();
        Frames(30);
    }
    // One frame of the pointer at the top of the screen, over the map.
    void Pointer(bool down, bool up, TouchPhase phase, float x)
    {
        // Button flags and touch phase are set together and hold for one frame, so a gesture is a
        // series of calls: Began, perhaps Moved, then Ended.
        Input.WentDown = down;
        Input.WentUp = up;
        Input.Position = {x, 20};
        Input.OneTouch(phase, Input.Position);
        Frame();
    }

    FakePointerInput Input;
};

TEST_F(ShopScreenTest, TheChosenTabIsRememberedFromLevel3OnTheSameArea)
{
    struct Case {
        const char* Name;
        int Level;
        bool OtherArea;
        int Reopened;
    };
    // Reopened is the index of the tab expected on the second opening: 1 where the choice is kept,
    // 0 where the shop starts at its first tab.
    const Case cases[] = {
        {"below level 3 the choice is not kept", 2, false, 0},
        {"from level 3 it is", 3, false, 1},
        {"another area opens the first tab", 3, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ShopScreen::ResetRemembered();
        SetLevel(c.Level);
        ShopScreen* shop = OpenShop();
        ASSERT_NE(shop, nullptr);
        EXPECT_EQ(ShownTab(*shop), 0);
        ChooseTab(*shop, 1);
        EXPECT_EQ(ShownTab(*shop), 1);
        CloseShop();
        if (c.OtherArea) {
            // Writing another area into the static prevArea makes the farm count as a changed
            // area, without loading a second map.
            ShopView::prevArea = 999;
        }
        shop = OpenShop();
        ASSERT_NE(shop, nullptr);
        EXPECT_EQ(ShownTab(*shop), c.Reopened);
        CloseShop();
    }
}

TEST_F(ShopScreenTest, FocusingAnEntryOfTheSecondSubListSelectsItsTabAndListAndPointsAtIt)
{
    // The lamp is sold in bookmark 4. Bookmarks 3 and 4 share the third tab, so the tab index is 2
    // and, as bookmark 4 comes second by sort_key, the list index within it is 1.
    ShopScreen* shop = OpenShop(Entry(LAMP).get());
    ASSERT_NE(shop, nullptr);
    Frames(5);
    EXPECT_EQ(ShownTab(*shop), 2);
    const ShopMultipleBookmarksView* tab = shop->Shop()->MultipleList(*shop->Shop()->AllClientBookmarks()[2]);
    ASSERT_NE(tab, nullptr) << "two bookmarks that both sell entities make a two-list tab";
    EXPECT_EQ(tab->currentActiveBookmarkIndex, 1);
    EXPECT_FALSE(tab->ShopBookmarkViews()[0]->GetGameObject().ActiveSelf());
    EXPECT_TRUE(tab->ShopBookmarkViews()[1]->GetGameObject().ActiveSelf());
    ASSERT_NE(shop->Arrow(), nullptr);
    EXPECT_TRUE(shop->Arrow()->GetGameObject().ActiveSelf());
    EXPECT_EQ(&shop->Arrow()->GetTransform().Parent()->GetGameObject(), &shop->Shop()->shopBodyTransform->GetGameObject());

    // Id 1824 belongs to no entry given to Sell, so the lookup in the lists finds nothing.
    const auto unsold = ShopItemEntity::FakeShopItem(FLOWERBED + 1000);
    shop->FocusItem(unsold.get(), false, 0);
    Frames(2);
    EXPECT_FALSE(shop->Arrow()->GetGameObject().ActiveSelf()) << "an entity no list holds only hides the arrow";
}

TEST_F(ShopScreenTest, TheShopKeepsTheHudOpensAtFullSizeAndSoundsItsOpeningAndClosing)
{
    // The recorder has to exist before the shop opens, or the opening sound would be missed.
    const test::SoundRecorder sounds({"book_open_eq", "delete_order"}, 0.5);
    Frame();
    const auto played = [&sounds](const std::string& name) { return sounds.Played(name); };

    // ShopScreen::Of is called directly because OpenShop runs three frames, and the scale has to
    // be read after the first.
    ShopScreen* shop = ShopScreen::Of(*Windows, nullptr);
    ASSERT_NE(shop, nullptr);
    Frame();
    EXPECT_FALSE(shop->HideHudAll());
    EXPECT_FALSE(shop->ScaleOnAppear);
    ASSERT_NE(shop->Content(), nullptr);
    EXPECT_FLOAT_EQ(shop->Content()->LocalScale().x, 1.0f) << "no scale-in on the first frame";
    Frames(5);
    EXPECT_EQ(played("book_open_eq"), 1);
    EXPECT_EQ(played("delete_order"), 0);

    CloseShop();
    EXPECT_EQ(played("delete_order"), 1);
}

TEST_F(ShopScreenTest, OnTheZooEveryTabIsASingleList)
{
    Game::Network.reset(); // the zoo loads offline, without the area change's answer
    ASSERT_TRUE(Load(*(*Game::User->Maps)[ShopView::ZOO_AREA], MapKind::MapZoo));
    ShopScreen* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    const ShopView& view = *shop->Shop();
    // Bookmarks 1 and 2 lack shop_decor and drop out; 3 and 4 share client_bm 3 and form one tab.
    // On the farm its two bookmarks give two lists, here they share a single one.
    ASSERT_EQ(view.AllClientBookmarks().size(), 1U) << "only the shop decor tab shows on the zoo";
    const ClientBookmark& tab = *view.AllClientBookmarks().front();
    EXPECT_EQ(tab.ShopBookmarks.size(), 2U);
    EXPECT_EQ(view.MultipleList(tab), nullptr);
    EXPECT_NE(view.SingleList(tab), nullptr);
}

TEST_F(ShopScreenTest, ATapOnTheMapClosesTheShopAndADragOfTheMapDoesNot)
{
    Util::SetInput(&Input);
    // Util and the map's viewport get the same fake pointer, so both see one gesture.
    Game::Map()->ViewPort->SetInput(Input);
    ShopScreen* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    engine::Handle<ShopScreen> opened(shop);

    // Press at x 400, move to 600 and release there: 200 units of travel make it a drag. The
    // second gesture below releases where it pressed and so counts as a tap.
    Pointer(true, false, TouchPhase::Began, 400);
    Pointer(false, false, TouchPhase::Moved, 600);
    Pointer(false, true, TouchPhase::Ended, 600);
    Frames(30);
    EXPECT_TRUE(opened) << "the map was dragged";
    EXPECT_EQ(Windows->GetOpenWindow<ShopScreen>(), shop);

    Pointer(true, false, TouchPhase::Began, 400);
    Pointer(false, true, TouchPhase::Ended, 400);
    Frames(30);
    EXPECT_EQ(Windows->GetOpenWindow<ShopScreen>(), nullptr);
}

} // namespace
