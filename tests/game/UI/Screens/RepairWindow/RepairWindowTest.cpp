// The repair window over a broken animal house: one row per item of the next
// level flying in one after another, each row's look by what the player
// holds and may buy, the fast buy on a second tap, and the repair itself.

#include "game/User/Map/MapFixture.h"

#include "Map/MapObject.h"
#include "Static/GameLevels/GameLevel.h"
#include "Static/Settings.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/General/ItemCountNeedView.h"
#include "UI/Screens/RepairWindow/RepairWindow.h"
#include "UI/Screens/RepairWindow/RepairWindowElement.h"
#include "UI/Screens/RepairWindow/RepairWindowInfoPanel.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/Components/WindowsControllerExtension.h"
#include "User/Map/UserMaps.h"
#include "User/Shop/UserShop.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include "engine/core/Unit.h"
#include "engine/json/Mapper.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Places a broken house on the player's map, sets what the player holds and opens the repair
// window over it. Rows() turns the visible rows into short texts that the tests compare, while
// Seconds() steps through the fly-in. PlaceHouse() has to run before Open(), since it gives
// Building its map object, and CloseAll() ends a window so that the next one can open.
class RepairWindowTest : public test::MapFixture {
protected:
    // The id of the house on the map. PlaceHouse() writes the same number into its JSON, so the
    // two must change together.
    static constexpr int HOUSE = 30;
    static constexpr int HEDGEHOGS = 920; // broken at 1; 2 needs nails and a rune, 3 a plank, 4 has a slot
    static constexpr int NAIL = 921;      // 3 crystals each in the shop, made at the hedgehogs house
    static constexpr int RUNE = 922;      // a story item
    static constexpr int PLANK = 923;     // 4 crystals, from player level 20
    static constexpr int GLUE = 924;      // not in the shop: no crystal price

    RepairWindowTest()
    {
        Load({{"items.json", R"({"items": {"0": {"id": 0, "#id": "Null"}, "1": {"id": 1, "#id": "Money1"},
                "2": {"id": 2, "#id": "Money2"}, "3": {"id": 3, "#id": "Exp"},
                "921": {"id": 921, "#id": "nail", "can_take_on": [920]}, "922": {"id": 922, "#id": "rune", "type": "storyitem"},
                "923": {"id": 923, "#id": "plank", "level": 20}, "924": {"id": 924, "#id": "glue"}}})"},
            {"entity.json", R"({"production": {"920": {"id": 920, "#id": "HedgehogsHouse", "lvls": {"1": {},
                "2": {"it_bld": [{"id": 921, "cnt": 2}, {"id": 922, "cnt": 1}]},
                "3": {"it_bld": [{"id": 923, "cnt": 1}, {"id": 924, "cnt": 1}]}, "4": {"slots": 1}}}}})"}});
        Game::User->Maps = std::make_shared<UserMaps>("me", true);
        Game::User->Shop = std::make_shared<UserShop>();
        // The keys are the ids of the offers, not of the items: offer 921 sells the plank, 923,
        // although 921 is also the nail's item id. Each price is in item 2, the crystals. The glue
        // has no offer here.
        auto shop = engine::json::FromText<UserShop::Section>(R"({
            "920": {"id": 920, "item": 921, "cnt": 1, "it_in": [{"id": 2, "cnt": 3}]},
            "921": {"id": 921, "item": 923, "cnt": 1, "it_in": [{"id": 2, "cnt": 4}]}})");
        EXPECT_TRUE(shop.has_value());
        if (shop) {
            Game::User->Shop->Update(&*shop);
        }
        // New settings for each test, so a changed STORY_BUY_FARM_ITEMS does not reach the next
        // one.
        Game::Static->Settings = std::make_shared<Settings>();
        Windows = &engine::GameObject::Create("Windows").AddComponent<WindowsController>();
        Building = &engine::GameObject::Create("house").AddComponent<MapObject>();
    }

    void PlaceHouse(int level)
    {
        ServerUserMap record = MapRecord(R"({"map": [[30, 920]], "objects": {"30": {"l": )" + std::to_string(level) + "}}}");
        Farm().Update(&record);
        // Taken from the farm again after each update, so Building follows the house at its new
        // level when a test places it more than once.
        Building->UserMapObject = Farm()[HOUSE];
    }
    static void Hold(const std::map<int, int>& counts) { Items().Update(&counts, 1); }
    static int Held(int id) { return Items().Get(id, 1); }
    RepairWindow* Open()
    {
        Closed = false;
        // Closed turns true when the window's promise is done, whether the repair or CloseAll()
        // ended it.
        WindowsControllerExtension::OpenRepairWindow(*Windows, *Building).Done([this] { Closed = true; });
        Frames(2);
        return Windows->GetOpenWindow<RepairWindow>();
    }
    // Adds no spare frames, unlike a plain wait, because the fly-in test checks moments only 0.05
    // s away from a start.
    void Seconds(float seconds) { Frames(static_cast<int>(std::lround(seconds / FRAME))); }
    // A null part counts as hidden. Only the part's own flag is read, not those of its parents.
    static bool Shown(const engine::Component* part) { return part != nullptr && part->GetGameObject().ActiveSelf(); }
    static void Tap(BasicButton& button) { button.onClick().OnNext(engine::Unit{}); }
    // Per shown row: its count, then "help", "buy <price>" or "done" by what it shows.
    static std::vector<std::string> Rows(const RepairWindow& window)
    {
        std::vector<std::string> rows;
        for (const auto& handle : window.Elements) {
            const RepairWindowElement* row = handle.Get();
            if (!Shown(row)) {
                continue;
            }
            // The two labels join into one text, for example "1/2" for one nail held of two.
            std::string shown = row->needCount->count->GetText() + row->needCount->needCount->GetText();
            if (Shown(row->helpButton.Get())) {
                shown += " help";
            }
            if (Shown(row->buyFastButton.Get())) {
                shown += " buy " + row->buyFastButton->TextField()->GetText();
            }
            if (Shown(row->doneIcon.Get())) {
                shown += " done";
            }
            rows.push_back(shown);
        }
        return rows;
    }
    static float Alpha(const RepairWindowElement& row) { return row.canvasGroup->Alpha(); }
    void CloseAll()
    {
        Windows->CloseAllScreensPromise("test", true).Done();
        // Gives the closing time to finish before a test opens the next window or ends.
        Frames(30);
    }

    WindowsController* Windows = nullptr;
    MapObject* Building = nullptr;
    bool Closed = false;
};

TEST_F(RepairWindowTest, TheNextLevelsItemsFlyInOneRowAfterAnother)
{
    PlaceHouse(1);
    RepairWindow* window = Open();
    ASSERT_NE(window, nullptr);
    // The window has four row places, and the ones without an item stay hidden.
    ASSERT_EQ(window->Elements.size(), 4u);
    EXPECT_EQ(Rows(*window).size(), 2u);
    const RepairWindowElement& first = *window->Elements[0];
    const RepairWindowElement& second = *window->Elements[1];
    // Read before the fly-in begins, so that the end of the test can show that the row has moved.
    const float startX = first.GetTransform().LocalPosition().x;
    for (std::size_t i = 2; i < window->Elements.size(); ++i) {
        EXPECT_FALSE(window->Elements[i]->GetGameObject().Parent()->ActiveSelf()) << "row " << i << "'s holder is hidden";
    }
    EXPECT_FLOAT_EQ(Alpha(first), 0);
    EXPECT_FLOAT_EQ(startX, window->bottomPartStart->LocalPosition().x) << "the row waits at the start of the rows";
    // The checks fall at about 0.55, 0.70 and 0.85 s. That is before the first row's start at 0.6
    // s, between the two starts, and after the second row's start at 0.8 s.
    Seconds(0.55f);
    EXPECT_FLOAT_EQ(Alpha(first), 0) << "the rows start at 0.6 s";
    Seconds(0.15f);
    EXPECT_GT(Alpha(first), 0);
    EXPECT_FLOAT_EQ(Alpha(second), 0) << "the second row starts 0.2 s later";
    Seconds(0.15f);
    EXPECT_GT(Alpha(second), 0);
    Seconds(2);
    EXPECT_FLOAT_EQ(Alpha(first), 1);
    EXPECT_FLOAT_EQ(Alpha(second), 1);
    EXPECT_NE(first.GetTransform().LocalPosition().x, startX) << "the row came back to its place";
    // Both rows end at the same x, one above the other.
    EXPECT_FLOAT_EQ(first.GetTransform().LocalPosition().x, second.GetTransform().LocalPosition().x);
    EXPECT_FLOAT_EQ(window->btnPart->Alpha(), 1);
    CloseAll();
}

// Once the rows have flown in, each stands clear below the building's picture
// and above the repair button: neither covers a row's icon or its buttons.
TEST_F(RepairWindowTest, TheRowsStandBetweenThePictureAndTheRepairButton)
{
    PlaceHouse(1);
    RepairWindow* window = Open();
    ASSERT_NE(window, nullptr);
    // Long enough for the fly-in to end; before that the rows are not yet in their places.
    Seconds(3);
    const auto bottom = [](const engine::Component& part) {
        // Corner 0 is a lower corner and corner 1 an upper one, and y grows upwards.
        return engine::RectTransform::Ensure(part.GetGameObject()).WorldCorners()[0].y;
    };
    const auto top = [](const engine::Component& part) {
        return engine::RectTransform::Ensure(part.GetGameObject()).WorldCorners()[1].y;
    };
    ASSERT_TRUE(window->leftTopPartCanv && window->btnPart);
    for (const auto& handle : window->Elements) {
        const RepairWindowElement* row = handle.Get();
        if (!Shown(row)) {
            continue;
        }
        EXPECT_LT(top(*row), bottom(*window->leftTopPartCanv)) << "the row's top under the picture's frame";
        EXPECT_GT(bottom(*row), top(*window->btnPart)) << "the row's foot above the repair button";
    }
    CloseAll();
}

TEST_F(RepairWindowTest, RowsShowWhatIsHeldAndOfferOnlyWhatMayBeBoughtHere)
{
    struct Case {
        const char* name;
        // The house's present level; the rows show what the level after it needs.
        int level;
        std::map<int, int> held;
        bool storyBuyFarmItems;
        std::vector<std::string> rows;
    };
    // A price covers just what is lacking: one of two nails held leaves one to buy, so 3 crystals
    // and not 6. The plank needs player level 20, so the setting decides whether it can be bought.
    // The rune is written out as 0 in the second case because the first case gave the player one.
    const std::vector<Case> cases = {
        {"all held", 1, {{NAIL, 2}, {RUNE, 1}}, true, {"2/2 done", "1/1 done"}},
        {"a nail short; a story item is never bought", 1, {{NAIL, 1}, {RUNE, 0}}, true, {"1/2 help buy 3", "0/1 help"}},
        {"a farm item above the level, allowed by the settings; one the shop lacks has no price", 2, {{PLANK, 0}}, true,
            {"0/1 help buy 4", "0/1 help"}},
        {"a farm item above the level, not allowed", 2, {{PLANK, 0}}, false, {"0/1 help", "0/1 help"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the window opens, because the rows decide then whether to offer the fast buy.
        Game::Static->Settings->STORY_BUY_FARM_ITEMS = c.storyBuyFarmItems;
        PlaceHouse(c.level);
        Hold(c.held);
        RepairWindow* window = Open();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(Rows(*window), c.rows);
        // Fails only if the repair is possible while the last row is not done. In each case here
        // that lacks something, the last row is among the lacking ones. With everything held,
        // nothing is claimed about the button.
        EXPECT_FALSE(window->btnFinish->ButtonEnabled() && c.rows.back().find("done") == std::string::npos);
        CloseAll();
    }
}

TEST_F(RepairWindowTest, TheFastBuyTakesTwoTapsThenTheRepairClosesTheWindow)
{
    PlaceHouse(1);
    // One nail is lacking, which costs 3 of the 10 crystals and leaves 7.
    Hold({{NAIL, 1}, {RUNE, 1}, {test::PlayerFixture::CRYSTALS, 10}});
    RepairWindow* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->btnFinish->ButtonEnabled());
    ButtonTextIcon& buy = *window->Elements[0]->buyFastButton;
    Tap(buy);
    Frames(2);
    EXPECT_EQ(Held(NAIL), 1) << "the first tap only asks";
    Tap(buy);
    Frames(2);
    EXPECT_EQ(Held(NAIL), 2);
    EXPECT_EQ(Held(test::PlayerFixture::CRYSTALS), 7);
    EXPECT_TRUE(window->btnFinish->ButtonEnabled());
    EXPECT_FALSE(Closed);
    // Drops what the purchase queued, so that Actions() lists the repair alone.
    Queued.clear();
    Tap(*window->btnFinish);
    Frames(2);
    EXPECT_TRUE(Closed);
    EXPECT_EQ(Farm()[HOUSE]->Level->Id, 2);
    // The repair uses up both nails.
    EXPECT_EQ(Held(NAIL), 0);
    EXPECT_EQ(Actions(), (std::vector<std::string>{"objupgr"}));
    Frames(30);
}

TEST_F(RepairWindowTest, TheFastBuyPaysForWhatLacksAtTheSecondTap)
{
    PlaceHouse(1);
    Hold({{NAIL, 0}, {test::PlayerFixture::CRYSTALS, 10}});
    RepairWindow* window = Open();
    ASSERT_NE(window, nullptr);
    ButtonTextIcon& buy = *window->Elements[0]->buyFastButton;
    Tap(buy);
    // The player gets a nail between the two taps, so the number to buy falls from two to one and
    // the price from 6 to 3. The label must show this at once, as no frame passes before it is
    // read.
    Hold({{NAIL, 1}});
    EXPECT_EQ(buy.TextField()->GetText(), "3");
    Tap(buy);
    Frames(2);
    EXPECT_EQ(Held(NAIL), 2);
    EXPECT_EQ(Held(test::PlayerFixture::CRYSTALS), 7) << "one nail bought, as the button's price said";
    CloseAll();
}

TEST_F(RepairWindowTest, TheHelpButtonShowsWhereTheItemIsGot)
{
    PlaceHouse(1);
    RepairWindow* window = Open();
    ASSERT_NE(window, nullptr);
    RepairWindowInfoPanel& panel = *window->infoPanel;
    EXPECT_FALSE(panel.GetGameObject().ActiveSelf());
    // Row 1 is the rune, which has no fast buy but still offers help.
    Tap(*window->Elements[1]->HelpButton());
    EXPECT_TRUE(panel.GetGameObject().ActiveSelf());
    // Showing the panel must not move it to another parent.
    EXPECT_EQ(panel.GetGameObject().Parent()->Name(), "Panel") << "the hint stays under its own parent";
    Tap(*panel.closeBtn);
    EXPECT_FALSE(panel.GetGameObject().ActiveSelf());
    CloseAll();
}

TEST_F(RepairWindowTest, TheHintShowsAPictureOnlyOfAPlaceThatTheItemNames)
{
    PlaceHouse(1);
    RepairWindow* window = Open();
    ASSERT_NE(window, nullptr);
    RepairWindowInfoPanel& panel = *window->infoPanel;
    struct Case {
        const char* name;
        std::size_t row;
        bool picture;
    };
    // The rows share one panel, so the order matters: the nail after the rune shows that a picture
    // hidden for one item comes back for the next. The nail has its place from "can_take_on" in
    // the items, which names the house.
    for (const Case& c : {Case{"the nail names the hedgehogs house", 0, true}, Case{"the rune names no place", 1, false},
             Case{"the nail again", 0, true}}) {
        SCOPED_TRACE(c.name);
        Tap(*window->Elements[c.row]->HelpButton());
        Frames(2);
        ASSERT_TRUE(panel.GetGameObject().ActiveSelf());
        EXPECT_EQ(Shown(panel.image.Get()), c.picture) << "no blank tile where no place is named";
        const engine::GameObject* label = panel.goToBtn->GetGameObject().Find("text");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->GetComponent<engine::Text>()->GetText(), "go_to") << "the button's word is localised";
    }
    CloseAll();
}

TEST_F(RepairWindowTest, ABuildingWithoutANextLevelShowsNoRowsAndNoRepair)
{
    // Level 4 is the last one in the loaded data, so there is no next level to take items from.
    PlaceHouse(4);
    RepairWindow* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(Rows(*window).empty());
    EXPECT_FALSE(window->btnFinish->ButtonEnabled());
    CloseAll();
    // The promise is also done when the window closes without a repair.
    EXPECT_TRUE(Closed);
}

} // namespace
