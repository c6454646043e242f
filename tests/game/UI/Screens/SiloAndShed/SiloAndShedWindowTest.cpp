// The older storage window: its title and fill, its goods on pages of twelve
// (one empty page when it holds nothing) and its upgrade button only below
// the top level.

#include "game/User/Map/MapFixture.h"

#include "UI/ControlElements/ButtonText.h"
#include "UI/Screens/SiloAndShed/SiloAndShedGridContainer.h"
#include "UI/Screens/SiloAndShed/SiloAndShedWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Map/UserMapObjectSilo.h"
#include "User/Map/UserMaps.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/PageScroller.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Opens the older storage window through a real windows controller over a silo placed on the farm.
// The silo's level decides the capacity and whether an upgrade is offered, and the goods held
// decide the fill and the pages, so a test gives its goods before it opens the window.
class SiloAndShedWindowTest : public test::MapFixture {
protected:
    SiloAndShedWindowTest()
    {
        std::string items = R"({"items": {"0": {"id": 0, "#id": "Null"}, "1": {"id": 1, "#id": "Money1"},
                "2": {"id": 2, "#id": "Money2"}, "3": {"id": 3, "#id": "Exp"})";
        // Adds thirteen silo goods, ids 60 to 72, one more than a page of twelve can show. Each
        // entry brings its own leading comma because the text before it ends on an unclosed entry
        // list, which the two braces below close.
        for (int id = 60; id < 73; ++id) {
            items += ", \"" + std::to_string(id) + "\": {\"id\": " + std::to_string(id) + ", \"type\": \"silos\"}";
        }
        Load({{"items.json", items + "}}"},
            {"entity.json", R"({"silo": {"300": {"id": 300, "#id": "silo", "lvls": {"1": {"slots": 20}, "2": {"slots": 50}}}}})"}});
        Game::User->Maps = std::make_shared<UserMaps>("me", true);
        Windows = &engine::GameObject::Create("Windows").AddComponent<WindowsController>();
    }
    // Places the silo at the level with the matching capacity, 20 or 50, and then opens the window
    // on it. The record has to be applied first, since the silo is looked up on the farm.
    SiloAndShedWindow* Open(int level)
    {
        ServerUserMap record = MapRecord(R"({"map": [[10, 300]], "objects": {"10": {"c": )" + std::to_string(level == 1 ? 20 : 50)
            + ", \"l\": " + std::to_string(level) + "}}}");
        Farm().Update(&record);
        std::shared_ptr<UserMapObjectSilo> silo = Game::User->Maps->Silo();
        EXPECT_NE(silo, nullptr);
        SiloAndShedWindow* window = Windows->ScreenChange<SiloAndShedWindow>(false, [silo](SiloAndShedWindow& w) { w.Init(silo); });
        Frames(3);
        return window;
    }

    WindowsController* Windows = nullptr;
};

TEST_F(SiloAndShedWindowTest, AnEmptyStorageShowsOneEmptyGridPage)
{
    SiloAndShedWindow* window = Open(1);
    ASSERT_NE(window, nullptr);
    // The empty page is put straight into the grid container and not into the scroller, so the
    // scroller counts no pages although a grid is on show.
    EXPECT_EQ(window->scrollView->PageCount(), 0);
    ASSERT_EQ(window->gridContainer->Children().size(), 1U);
    auto* page = window->gridContainer->GetChild(0).GetComponent<SiloAndShedGridContainer>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->layout->Children().size(), 12U);
    // Only the end of the title is compared, which keeps the test free of the storage's displayed
    // name.
    EXPECT_TRUE(window->screenName->GetText().ends_with(" 0/20"));
    EXPECT_TRUE(window->buttonUpgrade->GetGameObject().ActiveSelf()) << "a next level stands";
}

TEST_F(SiloAndShedWindowTest, ThirteenGoodsFillTwoPagesAndTheFill)
{
    // Two of each good make 13 x 2 = 26 units for the fill, while the pages go by the thirteen
    // different goods: twelve on the first page and one on the second.
    for (int id = 60; id < 73; ++id) {
        Game::User->Items->AddItems({ItemCount(id, 2)}, 1);
    }
    SiloAndShedWindow* window = Open(2);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->scrollView->PageCount(), 2);
    // With goods to show, the pages live in the scroller and the container for the empty page
    // stays without children.
    EXPECT_TRUE(window->gridContainer->Children().empty());
    EXPECT_TRUE(window->screenName->GetText().ends_with(" 26/50"));
    // The slider takes the fill as a fraction, here 0.52, and not as a number of units.
    EXPECT_FLOAT_EQ(window->capacitySlider->Value(), 26.0f / 50.0f);
    EXPECT_FALSE(window->buttonUpgrade->GetGameObject().ActiveSelf()) << "the top level";
}

} // namespace
