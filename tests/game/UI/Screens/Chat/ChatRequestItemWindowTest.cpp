// The item request window on its own template: the count it starts at and
// its buttons, which silo items it offers and in what order, the choice kept
// across tabs, and the request button that sends only with a choice.

#include "game/UI/Screens/Chat/ChatViewsFixture.h"

#include "Static/Areas/Areas.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/General/ScrollViewAdvanced.h"
#include "UI/Screens/Chat/ChatRequestItemWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include "engine/core/Unit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Opens the request window through a WindowsController on the fixture's canvas and drives it
// without pointer input: an item is chosen by setting ChoosenItem, and clicks are pushed straight
// into the buttons' onClick streams. The constructor loads a small catalogue and the player's
// stock first, so what the window offers follows from those numbers. Open hands the window back
// after one frame, and the tests then read its fields, its list and the count of sent queries.
class ChatRequestItemWindowTest : public test::ChatViewsFixture {
protected:
    ChatRequestItemWindowTest()
    {
        Members(4);
        // Catalogue order: 31, 32, 33 and 34 are silo goods; 35 wants a higher level; 36 cannot be asked for; 41 is a shed good.
        Game::Static->LoadWithCrc(*test::AnswerPart({{"items.json", R"({"items": {
                "1": {"id": 1, "#id": "Money1"},
                "31": {"id": 31, "#id": "Wheat", "type": "silos", "cmmnt_request_max": 10},
                "32": {"id": 32, "#id": "Corn", "type": "silos", "cmmnt_request_max": 7},
                "33": {"id": 33, "#id": "Beans", "type": "silos", "cmmnt_request_max": 1},
                "34": {"id": 34, "#id": "Carrot", "type": "silos", "cmmnt_request_max": 4},
                "35": {"id": 35, "#id": "Rice", "type": "silos", "level": 99, "cmmnt_request_max": 5},
                "36": {"id": 36, "#id": "Seeds", "type": "silos"},
                "41": {"id": 41, "#id": "Nails", "type": "shed", "cmmnt_request_max": 6}}})"}}));
        // Hold looks the item up in the catalogue and dereferences it, so the catalogue has to be
        // loaded before this. With 5 of item 31 and 2 of item 33 held, and no stock set for 32 and
        // 34, the order of the silo list can be told apart from catalogue order.
        Hold(31, 5);
        Hold(33, 2);
        engine::GameObject& windows = engine::GameObject::Create("Windows", Canvas);
        engine::RectTransform& frame = engine::RectTransform::Ensure(windows);
        frame.SetAnchors({0, 0}, {1, 1});
        frame.SetSizeDelta({0, 0});
        Windows = &windows.AddComponent<WindowsController>();
    }

    static void Hold(int id, int count) { Game::User->Items->Set(*Game::Static->Items->Get(id), Areas::FARM, count); }
    static std::shared_ptr<Item> Catalogued(int id) { return Game::Static->Items->Get(id); }
    ChatRequestItemWindow& Open(bool byTicket = false)
    {
        ChatRequestItemWindow* window = ChatRequestItemWindow::Of(*Windows, byTicket);
        EXPECT_NE(window, nullptr);
        Frame();
        return *window;
    }
    static std::vector<int> Ids(const std::vector<std::shared_ptr<Item>>& items)
    {
        std::vector<int> ids;
        for (const auto& item : items) {
            ids.push_back(item->Id);
        }
        return ids;
    }

    WindowsController* Windows = nullptr;
};

TEST_F(ChatRequestItemWindowTest, AChosenItemStartsAtHalfItsMaximumWithinOneAndTheMaximum)
{
    ChatRequestItemWindow& window = Open();
    EXPECT_FALSE(window.selectedItemContainer->ActiveSelf()) << "nothing chosen yet";
    struct Case {
        int id;
        int count;
        bool minus;
        bool plus;
    };
    // The start is half the maximum, rounded down and never below 1. Item 33 has maximum 1, so
    // half gives 0 and is raised to 1, where neither button can move it; item 31 has 10 and starts
    // at 5; item 32 has 7 and starts at 3.
    for (const Case& c : {Case{33, 1, false, false}, Case{31, 5, true, true}, Case{32, 3, true, true}}) {
        SCOPED_TRACE(c.id);
        window.ChoosenItem.SetValue(Catalogued(c.id));
        EXPECT_EQ(window.CurCount, c.count);
        EXPECT_EQ(window.itemCount->GetText(), "x" + std::to_string(c.count));
        EXPECT_EQ(window.btnMinus->ButtonEnabled(), c.minus);
        EXPECT_EQ(window.btnPlus->ButtonEnabled(), c.plus);
        EXPECT_TRUE(window.selectedItemContainer->ActiveSelf());
    }
    // Maximum 4 starts the count at 2, so two of the five clicks reach the limit and the other
    // three must change nothing.
    window.ChoosenItem.SetValue(Catalogued(34));
    for (int i = 0; i < 5; ++i) {
        window.btnPlus->onClick().OnNext(engine::Unit{});
    }
    EXPECT_EQ(window.CurCount, 4) << "never above the maximum";
    EXPECT_FALSE(window.btnPlus->ButtonEnabled());
}

TEST_F(ChatRequestItemWindowTest, TheSiloTabOffersTheRequestableItemsOfThePlayersLevelFewestHeldFirst)
{
    ChatRequestItemWindow& window = Open();
    EXPECT_EQ(window.CurrentBookmark, ChatRequestItemWindow::BM_SILO);
    // Items 32 and 34 tie at none held and keep their catalogue order, then come 33 with 2 and 31
    // with 5. Item 35 drops out by its level 99, 36 because it has no cmmnt_request_max, and 41
    // because it belongs to the shed.
    EXPECT_EQ(Ids(window.ShownItems()), (std::vector<int>{32, 34, 33, 31})) << "none held, then 2, then 5";
    ASSERT_NE(window.scrollViewAdvanced, nullptr);
    EXPECT_EQ(window.scrollViewAdvanced->Items().size(), 4u) << "a cell each";
    window.OnBookmarkClick(ChatRequestItemWindow::BM_SHED);
    EXPECT_EQ(Ids(window.ShownItems()), (std::vector<int>{41}));
}

TEST_F(ChatRequestItemWindowTest, TheChoiceAndItsCountStayWhenTheTabChanges)
{
    ChatRequestItemWindow& window = Open();
    window.ChoosenItem.SetValue(Catalogued(31));
    // One step down from the starting 5 gives 4. The changed count matters here: if the tab change
    // chose the item afresh, the count would be back at 5.
    window.btnMinus->onClick().OnNext(engine::Unit{});
    window.OnBookmarkClick(ChatRequestItemWindow::BM_SHED);
    EXPECT_EQ(window.ChoosenItem.Value(), Catalogued(31));
    EXPECT_EQ(window.CurCount, 4);
}

TEST_F(ChatRequestItemWindowTest, TheRequestButtonSendsOnlyAChosenItem)
{
    ChatRequestItemWindow& window = Open(true);
    window.btnRequest->onClick().OnNext(engine::Unit{});
    // Settling before the count is read means that a query sent late would still be noticed.
    Settle();
    EXPECT_EQ(SentCount("cmmnt_request_send"), 0);
    EXPECT_EQ(Windows->GetOpenWindow<ChatRequestItemWindow>(), &window) << "still open";

    window.ChoosenItem.SetValue(Catalogued(32));
    window.btnRequest->onClick().OnNext(engine::Unit{});
    Settle();
    // The window needs some frames to finish closing, so it is looked for again after these.
    Frames(40);
    EXPECT_EQ(SentCount("cmmnt_request_send"), 1);
    EXPECT_EQ(Windows->GetOpenWindow<ChatRequestItemWindow>(), nullptr);
}

} // namespace
