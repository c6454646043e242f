// The developer item list: at least twelve cells, the fling buttons shown by
// where the list stands, and the add window that grants only a positive
// typed count, sliding the HUD's developer buttons away.

#include "game/UI/Screens/RewardWindowFixture.h"

#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/General/ScrollItemViewAdvanced.h"
#include "UI/General/ScrollViewAdvanced.h"
#include "UI/HUD/Cheat/CheatHUD.h"
#include "UI/HUD/HUD.h"
#include "UI/Screens/Cheat/CheatItemsAddWindow.h"
#include "UI/Screens/Cheat/CheatItemsWindow.h"
#include "User/Cheat/UserCheat.h"
#include "User/UserData.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// Notes each grant as an item id and a count instead of carrying it out, so tests can check the
// exact calls.
class RecordingCheat : public UserCheat {
public:
    void AddItems(const Item& item, int count) override { Grants.emplace_back(item.Id, count); }
    std::vector<std::pair<int, int>> Grants;
};

class CheatItemsWindowTest : public test::RewardWindowFixture {
protected:
    CheatItemsWindowTest()
    {
        Game::User->Cheat = Cheat;
        const std::vector<int> ids{1, 2, 3};
        // Hands over three item ids, well under the twelve cells the list must show. The vector is
        // local, so the pointer is good only during the call.
        Cheat->Update(&ids);
    }
    ~CheatItemsWindowTest() override { Game::User->Cheat.reset(); }

    // The default initializer runs before the constructor's body, which already stores this object
    // in Game::User. Both share it, so grants made through the user show up here.
    std::shared_ptr<RecordingCheat> Cheat = std::make_shared<RecordingCheat>();
};

TEST_F(CheatItemsWindowTest, ThreeItemsFillTwelveCellsAndTheFlingButtonsFollowThePosition)
{
    CheatItemsWindow* window = CheatItemsWindow::Of(Windows);
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->scrollViewAdvanced, nullptr);
    EXPECT_EQ(window->scrollViewAdvanced->Items().size(), CheatItemsWindow::MIN_CELLS_COUNT);
    Frames(2);
    engine::ScrollRect& rect = *window->scrollViewAdvanced->ScrollRect();
    // At the left end only the right button makes sense, at the right end only the left one, and
    // halfway both do.
    const struct {
        float Position;
        bool Left;
        bool Right;
    } cases[] = {{0, false, true}, {0.5f, true, true}, {1, true, false}};
    for (const auto& c : cases) {
        // Leftover speed is cleared before the position is set, and the buttons are then updated
        // by a direct call, so no frame in between can move the list.
        rect.SetVelocity({0, 0});
        rect.SetHorizontalNormalizedPosition(c.Position);
        window->UpdateScrollButtonsView();
        EXPECT_EQ(window->scrollLeft->GetGameObject().ActiveSelf(), c.Left) << c.Position;
        EXPECT_EQ(window->scrollRight->GetGameObject().ActiveSelf(), c.Right) << c.Position;
    }

    // Twenty entries already exceed the minimum of twelve, so filling must neither add to them nor
    // cut them down.
    std::vector<std::shared_ptr<Item>> many(20, Game::Static->Items->Get(1));
    CheatItemsWindow::FillListToMinCount(many);
    EXPECT_EQ(many.size(), 20u);
}

TEST_F(CheatItemsWindowTest, OnlyAPositiveTypedCountIsGrantedAndClosesTheAddWindow)
{
    CheatItemsAddWindow* window = CheatItemsAddWindow::Of(Windows, Game::Static->Items->Get(2));
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->ScaleOnAppear);
    // Not a number, zero, negative and empty: each must leave the window open and grant nothing.
    // The same window is reused, so a refused count also must not block a later good one.
    for (const char* typed : {"x", "0", "-3", ""}) {
        window->_itemCountInput->SetText(typed);
        window->_addItemButton->onClick().OnNext(engine::Unit{});
        EXPECT_EQ(Windows->GetOpenWindow<CheatItemsAddWindow>(), window) << typed;
    }
    EXPECT_TRUE(Cheat->Grants.empty());
    // The HUD's developer panel has its buttons out: the grant slides them away.
    engine::GameObject& panel = engine::GameObject::Create("CheatHUD", Canvas);
    auto& cheatHud = panel.AddComponent<CheatHUD>();
    // The panel is registered with the HUD before the grant, which reaches it from there.
    Hud->Content->CheatHUD = &panel;
    cheatHud.ShowHideButtons();
    // Makes sure the buttons are really out first; otherwise the later check for hidden buttons
    // would pass without the grant doing anything.
    ASSERT_FALSE(cheatHud.IsButtonsHidden());
    window->_itemCountInput->SetText("25");
    window->_addItemButton->onClick().OnNext(engine::Unit{});
    // Comparing the whole list shows there was exactly one grant, 25 of item 2, with none from the
    // refused inputs.
    EXPECT_EQ(Cheat->Grants, (std::vector<std::pair<int, int>>{{2, 25}}));
    EXPECT_TRUE(cheatHud.IsButtonsHidden());
    // The window is looked for again only after some frames, which leave its closing time to
    // finish.
    Frames(30);
    EXPECT_EQ(Windows->GetOpenWindow<CheatItemsAddWindow>(), nullptr);
}

} // namespace
