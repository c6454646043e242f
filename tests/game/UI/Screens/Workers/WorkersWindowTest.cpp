// The workers house's windows on the home farm: the count of workers against
// the player's level, the rows of the next hire's items, the level panel and
// the hire on one tap or a confirmed second one; the help's pages.

#include "game/Map/MapSceneFixture.h"

#include "Network/Queries/ServerObjects/Shop/ServerShopItem.h"
#include "Static/Entities/Entities.h"
#include "Static/GameLevels/GameLevels.h"
#include "Static/Items/Items.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/HUD/HUD.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/Hints/HintDisplayBase.h"
#include "UI/Hints/HintTemplates.h"
#include "UI/Hints/HintsList.h"
#include "UI/Hints/ItemProductionHintBubble.h"
#include "UI/Screens/Workers/WorkersHelpWindow.h"
#include "UI/Screens/Workers/WorkersWindow.h"
#include "UI/Screens/Workers/WorkersWindowItem.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Shop/UserShop.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include "engine/core/Unit.h"
#include "engine/json/Mapper.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Builds a farm with one workers house from a small catalogue of its own. The levels, needs and
// prices loaded in the constructor are what the numbers expected in the tests come from.
class WorkersWindowTest : public test::MapSceneFixture {
protected:
    static constexpr int WORKERS = 120; // level 2 needs 5 eggs from player level 2, level 3 also 2 milk from level 3
    static constexpr int MILK_ID = 10;
    static constexpr int HOUSE_ID = 5;

    WorkersWindowTest()
    {
        CatalogueFixture::Load({{"levels.json", R"({"1": {"id": 1, "exp": 10}, "2": {"id": 2, "exp": 20},
                "3": {"id": 3, "exp": 30}})"},
            {"entity.json", R"({"workershouse": {"120": {"id": 120, "#id": "workers", "wx": 2, "wy": 2, "lvls": {"1": {},
                "2": {"sulvl": 2, "it_bld": [{"id": 4, "cnt": 5}]},
                "3": {"sulvl": 3, "it_bld": [{"id": 4, "cnt": 5}, {"id": 10, "cnt": 2}]}}}}})"}});
        Game::User->Shop = std::make_shared<UserShop>();
        // One egg costs one crystal and one milk two. The price of a hire follows from these
        // offers and from the items the player lacks.
        const auto offers = engine::json::FromText<UserShop::Section>(
            R"({"800": {"id": 800, "item": 4, "cnt": 1, "it_in": [{"id": 2, "cnt": 1}]},
                "801": {"id": 801, "item": 10, "cnt": 1, "it_in": [{"id": 2, "cnt": 2}]}})");
        // An expectation and not an assertion, because the asserting macros of GoogleTest return
        // from the function and cannot be used in a constructor.
        EXPECT_TRUE(offers.has_value());
        Game::User->Shop->Update(&*offers);
        // Twenty crystals are more than the missing items cost in these tests, so a hire does not
        // fail for want of money.
        Hold(CRYSTALS, 20);
        Windows = &engine::GameObject::Create("Windows").AddComponent<WindowsController>();
    }

    static void Hold(int itemId, int count) { Items().Set(*Game::Static->Items->Get(itemId), 1, count); }
    static void PlayerLevel(int level) { Game::User->Level = Game::Static->GameLevels->Get(level); }
    WorkersWindow* Open(int houseLevel)
    {
        // The map row places object 5, the HOUSE_ID, as entity 120, the WORKERS, and the level
        // goes into the entry of the same object. The ids have to agree in both places for the
        // house to be found.
        SetFarm(R"({"map": [[5, 120, 20, 66, 0]], "objects": {"5": {"l": )" + std::to_string(houseLevel) + "}}}");
        // The map is loaded at the first call alone. Later calls in the same test replace the
        // farm's data under the map already there, which puts the house at another level.
        if (Game::Map() == nullptr) {
            EXPECT_TRUE(Load(Farm()));
        }
        Frames(1);
        WorkersWindow* opened = nullptr;
        WorkersWindow::Of(*Windows, Shown(HOUSE_ID)).Then([&opened](WorkersWindow* window) { opened = window; });
        // The window arrives through a promise, so a few frames are run for it. If it has not
        // opened by then the result is null, and callers check that first.
        Frames(3);
        return opened;
    }
    static std::string Text(const engine::Handle<engine::Text>& text) { return text ? text->GetText() : "<none>"; }
    static bool IsShown(const engine::GameObject* node) { return node != nullptr && node->ActiveSelf(); }
    static std::vector<bool> RowsShown(const WorkersWindow& window)
    {
        std::vector<bool> shown;
        for (const WorkersWindowItem* row : window.Items()) {
            // A row that is not needed stays in the list as an inactive object, so the vector has
            // the same length for one needed item as for two.
            shown.push_back(row->GetGameObject().ActiveSelf());
        }
        return shown;
    }
    static bool PriceIconShown(const WorkersWindow& window)
    {
        // A button without an icon and one with a hidden icon both count as showing no price.
        return window._hireButton->Icon() != nullptr && window._hireButton->Icon()->GetGameObject().ActiveSelf();
    }
    // The "objupgr" commands queued so far.
    long Hires() const
    {
        const std::vector<std::string> actions = Actions();
        return std::count(actions.begin(), actions.end(), "objupgr");
    }
    void Tap(BasicButton& button)
    {
        // Sends the click straight to the button's subscribers, without a pointer or a hit test,
        // and then runs a frame for what follows from it.
        button.onClick().OnNext(engine::Unit{});
        Frames(1);
    }

    WindowsController* Windows = nullptr;
};

TEST_F(WorkersWindowTest, TheWindowShowsTheWorkersTheLevelAllowsAndWhatTheNextHireNeeds)
{
    struct Case {
        const char* Name;
        int HouseLevel;
        int PlayerLevel;
        const char* Count;
        bool ItemsShown;
        std::vector<bool> Rows;
        bool LevelPanel;
        const char* Button;
    };
    // The first worker comes with house level 2, so the count is the house level less one against
    // the highest level the player may reach less one. A house at level 2 and a player at level 3
    // give "1/2", and a player at level 1 gives "0/0".
    const Case cases[] = {
        {"level 1, the next allowed", 1, 2, "0/1", true, {true, false}, false, "hire_for"},
        {"level 1, the player too low", 1, 1, "0/0", false, {true, false}, true, "ok"},
        {"level 2, two items", 2, 3, "1/2", true, {true, true}, false, "hire_for"},
        {"the top level", 3, 3, "2/2", false, {true, true}, false, "ok"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        PlayerLevel(c.PlayerLevel);
        WorkersWindow* window = Open(c.HouseLevel);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(Text(window->_count), c.Count);
        EXPECT_EQ(IsShown(window->_itemsPanel), c.ItemsShown);
        // The rows have a meaning only while their panel is shown, so the values in the cases
        // without it are not compared.
        if (c.ItemsShown) {
            EXPECT_EQ(RowsShown(*window), c.Rows);
        }
        EXPECT_EQ(IsShown(window->_nextLevelPanel), c.LevelPanel);
        // A search from the end limited to position 0 tests for a prefix. The text after
        // "hire_for" may therefore vary, while a plain "hire" would not pass for it.
        EXPECT_EQ(window->_hireButton->Text().rfind(c.Button, 0), 0u) << window->_hireButton->Text();
        EXPECT_EQ(window->_house->AnchoredPosition().x == 0.0f, c.HouseLevel == 3) << "only the top level centres the house";
        // Closed before the next case, so that each case starts without the window of the one
        // before.
        window->Close();
        Frames(3);
    }
}

TEST_F(WorkersWindowTest, HeldItemsHireOnOneTapAndMissingOnesAreBoughtOnASecond)
{
    PlayerLevel(2);
    // Five eggs are just what level 2 needs, so nothing is missing, no price is shown and one tap
    // hires without asking.
    Hold(EGG, 5);
    WorkersWindow* window = Open(1);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->_hireButton->Text(), "hire");
    EXPECT_FALSE(PriceIconShown(*window));
    EXPECT_FALSE(window->Items()[0]->_buyButton->GetGameObject().ActiveSelf()) << "nothing to buy";
    Tap(*window->_hireButton);
    EXPECT_EQ(Hires(), 1);

    // The first hire is cleared from the queue, so the counts below start from zero. Open then
    // puts the house back to level 1.
    Queued.clear();
    Hold(EGG, 2);
    window = Open(1);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(PriceIconShown(*window));
    EXPECT_EQ(Text(window->Items()[0]->_count), "2/5");
    // Two of five eggs are held, and the three missing ones cost one crystal each.
    EXPECT_EQ(window->Items()[0]->Price(), 3);
    Tap(*window->_hireButton);
    EXPECT_EQ(Hires(), 0) << "the first tap only asks for a second";
    Tap(*window->_hireButton);
    EXPECT_EQ(Hires(), 1);
    // The two held and the three bought eggs make the five the hire takes, which leaves none.
    EXPECT_EQ(Items().GetCount(EGG, false, 1), 0) << "the missing eggs were bought and spent";
}

// A press on a needed item's picture opens its production bubble, standing on the picture.
TEST_F(WorkersWindowTest, APressOnANeededItemShowsItsProductionBubbleOverThePicture)
{
    engine::GameObject& hud = engine::GameObject::Create("Hud");
    auto& list = hud.AddComponent<HintsList>();
    auto& builder = hud.AddComponent<HintBuilder>();
    // The builder gets its templates' list and the plane for the hints before the HUD is
    // published, since a press reaches the builder through Game::HUD.
    builder.Setup(&list, &engine::RectTransform::Ensure(engine::GameObject::Create("hintPlane", &hud)));
    HintTemplates::FillList(list);
    auto& hudComponent = hud.AddComponent<HUD>();
    hudComponent.builder = &builder;
    Game::HUD = &hudComponent;
    PlayerLevel(2);
    WorkersWindow* window = Open(1);
    ASSERT_NE(window, nullptr);
    auto* display = window->Items()[0]->_itemImage->GetGameObject().GetComponent<HintDisplayBase>();
    ASSERT_NE(display, nullptr);
    // Setting the value stands for the press, and setting it to false below for the release.
    display->ShowHint.SetValue(true);
    Frames(3);
    // The cast gives null both when no hint is open and when a hint of another type is, so one
    // check covers the two failures.
    EXPECT_NE(dynamic_cast<ItemProductionHintBubble*>(builder.CurrentHint()), nullptr) << "the bubble, not the plain hint";
    display->ShowHint.SetValue(false);
    Frames(3);
    // Game::HUD is global, so it is cleared before the next test. The hint is released and given
    // its frames first, while the HUD is still there.
    Game::HUD = {};
}

TEST_F(WorkersWindowTest, TheHelpTurnsOnlyBetweenItsPages)
{
    PlayerLevel(2);
    WorkersHelpWindow* help = nullptr;
    WorkersHelpWindow::Of(*Windows, *Game::Static->Entities->Get(WORKERS), 0).Then([&help](WorkersHelpWindow* window) { help = window; });
    Frames(3);
    ASSERT_NE(help, nullptr);
    ASSERT_EQ(help->PageCount(), 3);
    EXPECT_EQ(Text(help->title), Game::Static->Entities->Get(WORKERS)->Name()) << "the header names the house";
    // The two indices next to the valid range of 0 to 2. Both are refused and the page stays, with
    // no wrapping round and no clamping to the last page.
    for (const int page : {-1, 3}) {
        help->SetPage(page);
        EXPECT_EQ(help->activeIndex, 0) << page;
    }
    EXPECT_FALSE(help->navButtons[0]->ButtonEnabled());
    EXPECT_EQ(help->navButtons[0]->GetGameObject().GetComponent<engine::Image>()->Material(), engine::UiMaterial::Grey);
    // Two steps from page 0 reach page 2, the last one, where the next button is disabled. The
    // third step below has nowhere to go and must leave the index alone.
    help->ChangePage(1);
    help->ChangePage(1);
    EXPECT_EQ(help->activeIndex, 2);
    EXPECT_FALSE(help->navButtons[1]->ButtonEnabled());
    help->ChangePage(1);
    EXPECT_EQ(help->activeIndex, 2);
    // The text keys count from 1 and the pages from 0, so page 2 shows the third text.
    EXPECT_EQ(Text(help->text), "workers_help_3");
    Tap(*help->navButtons[0]);
    EXPECT_EQ(help->activeIndex, 1) << "the previous button turns back a page";
}

} // namespace
