// The storage window over the player's silo: at least 18 cells, the tabs and
// their lists, and the capacity line and upgrade button by the silo's level.

#include "game/User/Map/MapFixture.h"

#include "Network/Queries/ServerObjects/Map/ServerStorageBookmark.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/General/ScrollItemViewAdvanced.h"
#include "UI/General/ScrollViewAdvanced.h"
#include "UI/Hints/HintDisplayClickWithMovingClose.h"
#include "UI/Screens/Storage/StorageSlotView.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/Storage/StorageTab.h"
#include "UI/Screens/Storage/StorageTabView.h"
#include "UI/Screens/Storage/StorageUpgradeWindow.h"
#include "UI/Screens/Storage/StorageWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "Core/GameTime.h"
#include "User/Map/UserMapObjectSilo.h"
#include "User/Map/UserSkin.h"
#include "User/Map/UserSkins.h"
#include "User/Map/UserMaps.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "User/UserStorageBookmarks.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// These ids tie the tests to the JSON below. SILO and GOLD_SKIN are also written out there as 10
// and 50, so a new value has to go into both places.
constexpr int FIRST_CROP = 100; // crops 100 to 124, kept in the silo; 100 to 109 in tab 1, the rest in tab 2
constexpr int SILO = 10;
constexpr int EXP_CROP = 101; // sells for experience
constexpr int GOLD_SKIN = 50;
constexpr std::int64_t NOW = 1'716'300'000;
// The device clock that GameTime reads in these tests. It stands at namespace level because the
// lambda given to SetDeviceClock captures nothing, and the constructor sets it back to NOW since a
// test may move it on.
std::int64_t clockNow = NOW;

// Loads a small catalogue, gives the player fresh maps and tabs, and lets each test place a silo,
// fill it and open the window over it. The order matters: PlaceSilo comes before Open, which looks
// the silo up on the farm, and the test that wants tabs calls AddTabs before Open too.
class StorageWindowTest : public test::MapFixture {
protected:
    StorageWindowTest()
    {
        std::string items = R"("0": {"id": 0, "#id": "Null"}, "1": {"id": 1, "#id": "Money1"}, "2": {"id": 2, "#id": "Money2"},
            "3": {"id": 3, "#id": "Exp"}, "50": {"id": 50, "#id": "skin_gold", "type": "skins", "skin_type": "silos"})";
        // Each crop is appended with a leading comma, since the text before it ends without one.
        // Crop 101 comes out with "storage_bm" 1 and "to_exp" 2, crop 110 with "storage_bm" 2 and
        // no "to_exp".
        for (int id = FIRST_CROP; id < FIRST_CROP + 25; ++id) {
            items += ", \"" + std::to_string(id) + "\": {\"id\": " + std::to_string(id) + ", \"#id\": \"crop" + std::to_string(id)
                + "\", \"type\": \"silos\", \"level\": 1, \"storage_bm\": " + (id < FIRST_CROP + 10 ? "1" : "2")
                + (id == EXP_CROP ? ", \"to_exp\": 2" : "") + "}";
        }
        // Level 3 is the last one in this table; the capacity test relies on that when it expects
        // no upgrade button there.
        Load({{"items.json", "{\"items\": {" + items + "}}"},
            {"entity.json", R"({"silo": {"300": {"id": 300, "#id": "silo",
                "lvls": {"1": {"slots": 50}, "2": {"slots": 80}, "3": {"slots": 120}}}}})"}});
        Game::User->Maps = std::make_shared<UserMaps>("me", true);
        Game::User->StorageBookmarks = std::make_shared<UserStorageBookmarks>();
        Windows = &engine::GameObject::Create("Windows").AddComponent<WindowsController>();
        clockNow = NOW;
        GameTime::Reset();
        GameTime::SetDeviceClock([] { return clockNow; });
        GameTime::SetDirty();
    }
    // The clock set on GameTime is static state that outlives the fixture, so it is taken away
    // here; otherwise later tests would go on reading clockNow.
    ~StorageWindowTest() override
    {
        GameTime::Reset();
        GameTime::SetDeviceClock(nullptr);
    }

    // Puts entity 300 on the farm as object 10 at the given level. A second call sends a record
    // for the same object, which is how the loops over cases reuse one farm.
    static void PlaceSilo(int level)
    {
        ServerUserMap record = MapRecord(R"({"map": [[10, 300]], "objects": {"10": {"c": 50, "l": )" + std::to_string(level)
            + "}}}");
        Farm().Update(&record);
    }
    // Sets counts rather than adding to them: crop 100 gets 1, crop 101 gets 2 and so on, so
    // Hold(3) stores 1 + 2 + 3 = 6 and Hold(5) stores 15. Crops past the count keep what they had,
    // so cases that share a farm have to run from few to many.
    static void Hold(int count)
    {
        for (int i = 0; i < count; ++i) {
            Items().Set(*Game::Static->Items->Get(FIRST_CROP + i), 1, i + 1);
        }
    }
    // The section's keys match the "storage_bm" values of the crops, which is how a crop finds its
    // tab. Without this call the silo has no tabs.
    static void AddTabs()
    {
        UserStorageBookmarks::Section section;
        section.insert_or_assign(1, ServerStorageBookmark{1, "fruit", "silos", 1, 0});
        section.insert_or_assign(2, ServerStorageBookmark{2, "grain", "silos", 2, 0});
        Game::User->StorageBookmarks->Update(&section);
    }
    StorageWindow* Open()
    {
        // The cast gives null when no storage object stands under SILO, so PlaceSilo has to run
        // first. The frames after it give the list time to fill its cells before a test looks at
        // them.
        StorageWindow* window = StorageWindow::Of(*Windows, std::dynamic_pointer_cast<UserMapObjectStorage>(Farm()[SILO]));
        Frames(3);
        return window;
    }
    // The entries handed to the list: how many show an item and how many are empty.
    static std::pair<int, int> Cells(const StorageWindow& window)
    {
        // A default-made pair of ints starts at zero for both counts. An entry with Data counts as
        // an item even when the player holds none of it, which the tab test relies on.
        std::pair<int, int> cells;
        for (const auto& row : window.scrollViewAdvanced->Items()) {
            ++(row->Data != nullptr ? cells.first : cells.second);
        }
        return cells;
    }
    // A null node counts as hidden. ActiveSelf asks for the node's own flag, so a hidden parent
    // makes no difference here.
    static bool Shown(const engine::GameObject* node) { return node != nullptr && node->ActiveSelf(); }

    WindowsController* Windows = nullptr;
};

TEST_F(StorageWindowTest, TheListHasAtLeastEighteenCellsOfTheHeldItems)
{
    struct Case {
        int held;
        std::pair<int, int> cells;
    };
    // Empty cells top the list up to 18: 5 held items leave 13, while 25 are already past 18 and
    // need none.
    for (const Case& c : {Case{0, {0, 18}}, Case{5, {5, 13}}, Case{25, {25, 0}}}) {
        SCOPED_TRACE(c.held);
        PlaceSilo(1);
        Hold(c.held);
        StorageWindow* window = Open();
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->Bookmarks().empty()) << "the silo has no tabs";
        EXPECT_EQ(Cells(*window), c.cells);
        window->Close();
        // The close gets its frames here, before the next case opens a window on the same
        // controller.
        Frames(30);
    }
}

// The cells in the list's sight fill themselves as the window opens; only the
// item sold for experience shows its badge, and a list that fits shows no
// scroll buttons, while one wider than its area offers the way right.
TEST_F(StorageWindowTest, TheCellsInSightShowTheirItemsAsTheWindowOpens)
{
    struct Case {
        int held;
        int inSight;
        bool scrolls;
    };
    // Six columns of three cells fill the list's area; the 19th cell lies past it.
    for (const Case& c : {Case{3, 3, false}, Case{25, 18, true}}) {
        SCOPED_TRACE(c.held);
        PlaceSilo(1);
        // Hold gives crop 101 a count of 2, so the Set has to come after it. That raises the crop
        // to held + 1: 4 against a next best of 3 in the first case, 26 against 25 in the second.
        Hold(c.held);
        // Held most, the crop sold for experience stands among the cells in sight.
        Items().Set(*Game::Static->Items->Get(EXP_CROP), 1, c.held + 1);
        StorageWindow* window = Open();
        ASSERT_NE(window, nullptr);
        int filled = 0;
        int badges = 0;
        for (const auto& row : window->scrollViewAdvanced->Items()) {
            // An entry past the list's area may have no content yet. It is skipped rather than
            // failed, which is how 25 held items give 18 filled cells.
            const auto* cell = row->Content ? dynamic_cast<const StorageSlotView*>(row->Content.Get()) : nullptr;
            if (cell == nullptr) {
                continue;
            }
            filled += cell->ItemShown != nullptr ? 1 : 0;
            badges += Shown(cell->_expExchangeImage) ? 1 : 0;
        }
        EXPECT_EQ(filled, c.inSight);
        EXPECT_EQ(badges, 1) << "the one crop sold for experience";
        EXPECT_FALSE(Shown(&window->scrollLeft->GetGameObject()));
        EXPECT_EQ(Shown(&window->scrollRight->GetGameObject()), c.scrolls);
        window->Close();
        Frames(30);
    }
}

TEST_F(StorageWindowTest, TabsListTheirItemsHeldOrNotAndSwitchOnATap)
{
    PlaceSilo(1);
    AddTabs();
    Hold(2);
    StorageWindow* window = Open();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->Bookmarks().size(), 2U);
    EXPECT_EQ(window->CurBookmark()->id(), 1);
    EXPECT_EQ(Cells(*window), (std::pair<int, int>{10, 8})) << "the first tab lists its ten crops, eight of them not held";
    const StorageTab& second = *window->Bookmarks()[1];
    EXPECT_FALSE(Shown(second.activeTab->content));
    EXPECT_TRUE(Shown(second.inactiveTab->content));
    Frames(2);
    for (const auto& tab : window->Bookmarks()) {
        for (const StorageTabView* view : {tab->activeTab.Get(), tab->inactiveTab.Get()}) {
            ASSERT_NE(view, nullptr);
            EXPECT_FALSE(IconPlacer::FoundNoArt(*view->image)) << "a tab without art shows its goods' stand-in";
        }
    }

    // The click goes straight into the button's stream. No frames run before the checks below, so
    // the whole switch has to happen within this call.
    second.inactiveTab->btn->onClick().OnNext(engine::Unit{});
    EXPECT_EQ(window->CurBookmark()->id(), 2);
    // The second tab's crops 110 to 124 are listed though none is held: 15 entries, and 18 - 15
    // leaves 3 empty cells.
    EXPECT_EQ(Cells(*window), (std::pair<int, int>{15, 3}));
    EXPECT_TRUE(Shown(second.activeTab->content));
    EXPECT_FALSE(Shown(window->Bookmarks()[0]->activeTab->content));
}

TEST_F(StorageWindowTest, TheCapacityLineAndUpgradeButtonFollowTheLevel)
{
    struct Case {
        int level;
        bool last;
    };
    for (const Case& c : {Case{1, false}, Case{3, true}}) {
        SCOPED_TRACE(c.level);
        PlaceSilo(c.level);
        Hold(3);
        StorageWindow* window = Open();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(Shown(window->capacityBigContainer), c.last);
        EXPECT_EQ(Shown(window->capacityContainer), !c.last);
        const engine::Text* line = c.last ? window->capacityBig.Get() : window->capacity.Get();
        ASSERT_NE(line, nullptr);
        // Hold(3) stored 1 + 2 + 3 = 6. The space before and the slash after pin the whole number,
        // so 16 or 60 would not match.
        EXPECT_NE(line->GetText().find(" 6/"), std::string::npos) << line->GetText();
        EXPECT_EQ(Shown(&window->buttonUpgrade->GetGameObject()), !c.last);
        window->Close();
        Frames(30);
    }
}

TEST_F(StorageWindowTest, TheSkinBlockHidesWhenTheSkinRunsOutWithTheWindowOpen)
{
    PlaceSilo(1);
    Game::User->Skins = std::make_shared<UserSkins>(*Game::User);
    // The key "silos" is the "skin_type" of item 50 in the catalogue, and the skin ends five
    // seconds after NOW.
    Game::User->Skins->Skins.insert_or_assign("silos", std::make_shared<UserSkin>(GOLD_SKIN, NOW + 5));
    StorageWindow* window = Open();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->timer.Get(), nullptr);
    EXPECT_TRUE(Shown(&window->timer->GetGameObject()));
    EXPECT_TRUE(Shown(window->clockIcon));

    // The clock lands exactly on the skin's end, so the test also settles that the end itself
    // counts as run out. SetDirty follows the change, as in the constructor, so that GameTime
    // takes up the new reading.
    clockNow = NOW + 5;
    GameTime::SetDirty();
    Frames(60);
    EXPECT_FALSE(Shown(&window->timer->GetGameObject())) << "the skin ran out within a second";
    EXPECT_FALSE(Shown(window->clockIcon));
    EXPECT_FALSE(Shown(&window->skinImage->GetGameObject()));
}

TEST_F(StorageWindowTest, ClosingTheUpgradeWindowRedrawsTheCapacityLine)
{
    PlaceSilo(1);
    Hold(3);
    StorageWindow* window = Open();
    ASSERT_NE(window, nullptr);
    // The silo now holds 15 while the line still reads 6. Checking the old text first proves that
    // the new one comes from closing the upgrade window and not from the count change.
    Hold(5);
    EXPECT_NE(window->capacity->GetText().find(" 6/"), std::string::npos) << "nothing redraws on a count change";

    StorageUpgradeWindow* upgrade = StorageUpgradeWindow::Of(*Windows, window->userMapObject, false);
    ASSERT_NE(upgrade, nullptr);
    Frames(3);
    upgrade->Close();
    Frames(30);
    EXPECT_NE(window->capacity->GetText().find(" 15/"), std::string::npos) << window->capacity->GetText();
}

TEST_F(StorageWindowTest, ACellGetsTheHintOfItsItemsKind)
{
    PlaceSilo(1);
    Hold(3);
    StorageWindow* window = Open();
    ASSERT_NE(window, nullptr);
    // Each entry is told by hand that it is visible, so that its cell and hint are made wherever
    // it stands in the list.
    for (const auto& row : window->scrollViewAdvanced->Items()) {
        row->OnVisible();
    }
    Frames(3);
    int plain = 0;
    int exp = 0;
    for (const auto& row : window->scrollViewAdvanced->Items()) {
        const auto* cell = row->Content ? dynamic_cast<const StorageSlotView*>(row->Content.Get()) : nullptr;
        if (cell == nullptr || cell->ItemShown == nullptr) {
            continue;
        }
        // The hint component sits on the parent of the item's picture, not on the picture itself.
        const engine::GameObject* holder = cell->image->GetGameObject().Parent();
        const auto* display = holder->GetComponent<HintDisplayClickWithMovingClose>();
        ASSERT_NE(display, nullptr) << cell->ItemShown->Id;
        ASSERT_TRUE(display->displayPivot.has_value());
        const bool above = row->GetGameObject().GetTransform().LocalPosition().y > 0;
        // Cells above the middle take a pivot over 1 and the others one below 0, mirrored about
        // 0.5: 1.1 and -0.1 for an item sold for experience, 1.25 and -0.25 for the rest. A cell
        // at exactly y = 0 counts as not above.
        const float expected = cell->ItemShown->SellExpCount > 0 ? (above ? 1.1f : -0.1f) : (above ? 1.25f : -0.25f);
        EXPECT_FLOAT_EQ(display->displayPivot->y, expected) << cell->ItemShown->Id;
        ++(cell->ItemShown->SellExpCount > 0 ? exp : plain);
    }
    // Crops 100 to 102 are held and 101 is the one sold for experience; the 15 empty cells were
    // skipped by the loop.
    EXPECT_EQ(plain, 2);
    EXPECT_EQ(exp, 1);
}

} // namespace
