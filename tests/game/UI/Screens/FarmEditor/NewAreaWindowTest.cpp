// The farm editor's windows: the main menu opens the new-area window over it;
// the new-area window lists the catalogue's areas, starts a new area with the
// defaults, reads its inputs into the area's location data (clouds split at
// every space, region rows paired up to the shorter list) and opens the area in
// the editor, and refuses numbers that do not read, changing nothing.

#include "game/GameStartFixture.h"
#include "game/Map/InstantMapLoader.h"

#include "Map/MapKind.h"
#include "Static/Areas/Areas.h"
#include "UI/Screens/FarmEditor/MainMenuWindow.h"
#include "UI/Screens/FarmEditor/NewAreaWindow.h"
#include "User/Map/Components/StaticComponents/UserMapLocationStatic.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMaps.h"

#include "engine/core/Unit.h"
#include "engine/json/Parser.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

// Notes the maps the editor is asked to open.
class EditorMapLoader : public test::InstantMapLoader {
public:
    // Keeps the area's id and not the map, and returns a promise that is already resolved, so
    // whatever waits for the load goes on at once and no map is built.
    engine::Promise<void> Load(MapKind kind, UserMap& userMap, Progress) override
    {
        Opened.emplace_back(kind, userMap.Area().Id);
        return engine::Promise<void>::Resolved();
    }

    // In the order of the calls. Comparing the whole vector also shows that no second load was
    // asked for.
    std::vector<std::pair<MapKind, int>> Opened;
};

class NewAreaWindowTest : public GameStartFixture {
protected:
    // The catalogue of three areas is in place before the player is made and the game starts. The
    // noting loader goes in last, after the start and its forty frames, so Opened holds just the
    // loads a test causes itself.
    NewAreaWindowTest()
    {
        BuildMainScene();
        UseSettings(Settings{});
        auto areas = engine::json::Parse(R"({"1":{"id":1},"101":{"id":101},"102":{"id":102}})");
        Game::Static->Areas = std::make_shared<Areas>(&*areas);
        Game::User = MakePlayer("me");
        StartGame();
        Frames(40);
        Game::MapLoader = Loader;
    }
    // Game::MapLoader is global and outlives the fixture, so it is let go here and the next test
    // does not inherit this loader.
    ~NewAreaWindowTest() override { Game::MapLoader.reset(); }

    // Opens the window as for a new area. Tests that want a map's data in it call Init afterwards.
    NewAreaWindow& Open()
    {
        NewAreaWindow* window = NewAreaWindow::Of();
        EXPECT_NE(window, nullptr);
        return *window;
    }
    // The name is a path below the panel, so "cloudsRegionId/0" reaches the child "0" of
    // "cloudsRegionId", which is the first region row.
    static engine::InputField& Input(NewAreaWindow& window, const std::string& name)
    {
        return engine::UiDriver::Find<engine::InputField>(window.GetGameObject(), "Content/Panel/" + name);
    }
    static engine::Dropdown& Ids(NewAreaWindow& window)
    {
        return engine::UiDriver::Find<engine::Dropdown>(window.GetGameObject(), "Content/Panel/idDropDown");
    }
    // Selects by position, since the dropdown takes an index: in "1", "101", "102" the id "101"
    // gives 1. An id that is not listed would give the number of options, one past the last, so
    // callers must pass a listed one.
    static void Choose(NewAreaWindow& window, const std::string& areaId)
    {
        const auto& options = Ids(window).Options();
        Ids(window).SetValue(static_cast<int>(std::find(options.begin(), options.end(), areaId) - options.begin()));
    }
    // The player must own a map for the id, as the result is dereferenced without a check. Tests
    // use it for 101 and 102.
    static UserMap& Map(int areaId) { return *(*Game::User->Maps)[areaId]; }
    // The button's click, as a press would push it.
    static void Press(AbstractWindow& window, const std::string& name)
    {
        engine::UiDriver::Find<engine::Button>(window.GetGameObject(), "Content/Panel/" + name).OnClick().OnNext(engine::Unit{});
    }

    // Shared with Game::MapLoader. The fixture's own reference keeps Opened readable whatever the
    // game does with its copy, and as a member initialiser it exists before the constructor body
    // hands it over.
    std::shared_ptr<EditorMapLoader> Loader = std::make_shared<EditorMapLoader>();
};

TEST_F(NewAreaWindowTest, TheMainMenuOpensTheNewAreaWindowOverItselfAndItsOtherButtonsDoNothing)
{
    MainMenuWindow* menu = MainMenuWindow::Of();
    ASSERT_NE(menu, nullptr);
    Frames(2);
    // All three are pressed before the count is checked, so a window opened by any of them would
    // show up as more than one.
    for (const char* button : {"btnLoad", "btnTest", "btnSave"}) {
        Press(*menu, button);
    }
    EXPECT_EQ(Windows->OpenedWindowsCount(), 1);

    // The count goes from 1 to 2 because the menu stays open beneath the new window.
    Press(*menu, "btnNew");
    ASSERT_EQ(Windows->OpenedWindowsCount(), 2);
    EXPECT_NE(Windows->GetOpenWindow<NewAreaWindow>(), nullptr);
    EXPECT_FALSE(menu->WasClose());
}

TEST_F(NewAreaWindowTest, ANewAreaStartsFromTheDefaultsWithEveryCatalogueArea)
{
    NewAreaWindow& window = Open();
    EXPECT_EQ(Ids(window).Options(), (std::vector<std::string>{"1", "101", "102"}));
    const std::map<std::string, std::string> expected = {{"verText", "0"}, {"catalogTextInput", "0"},
        {"mainCloudsTextArea", "cloud_4 cloud_5 cloud_6 cloud_7"}, {"mainPers", ""}, {"music", ""},
        {"atmosphere", ""}, {"balloonObject", ""}, {"cloudsRegionId/0", ""}, {"cloudsTextArea/0", ""}};
    for (const auto& [name, text] : expected) {
        EXPECT_EQ(Input(window, name).GetText(), text) << name;
    }
}

TEST_F(NewAreaWindowTest, CreateSetsTheAreasLocationDataClosesTheWindowsAndOpensTheAreaInTheEditor)
{
    NewAreaWindow& window = Open();
    Choose(window, "101");
    // Rows 0 and 2 name the same region while 1 and 3 stay blank, which tests both the replacement
    // and the skipping. The version is typed with spaces around it and must still read as 3.
    const std::map<std::string, std::string> typed = {{"catalogTextInput", "7"}, {"verText", " 3 "},
        {"mainPers", "granny"}, {"music", "island_theme"}, {"atmosphere", "sea"}, {"balloonObject", "Balloon2"},
        {"mainCloudsTextArea", "cloud_1  cloud_2"}, {"cloudsRegionId/0", "5"}, {"cloudsTextArea/0", "cloud_9"},
        {"cloudsRegionId/2", "5"}, {"cloudsTextArea/2", "cloud_3 cloud_8"}};
    for (const auto& [name, text] : typed) {
        Input(window, name).SetText(text);
    }
    Press(window, "createBtn");
    Frames(10);

    // Looks in the player's own map: Create writes its data there as a map component, and does not
    // keep it in the window.
    const auto* location = Map(101).GetUserMapComponent<UserMapLocationStatic>();
    ASSERT_NE(location, nullptr);
    EXPECT_EQ(location->Catalog, 7);
    EXPECT_EQ(location->Version, 3);
    EXPECT_EQ(location->MainPers, "granny");
    EXPECT_EQ(location->AreaMusic, "island_theme");
    EXPECT_EQ(location->AreaAtmosphere, "sea");
    EXPECT_EQ(location->BalloonModelId, "Balloon2");
    EXPECT_EQ(location->Clouds, (std::vector<std::string>{"cloud_1", "", "cloud_2"})) << "two spaces, an empty name";
    EXPECT_EQ(location->CloudsByRegion, (std::map<int, std::vector<std::string>>{{5, {"cloud_3", "cloud_8"}}}))
        << "the later row of a region replaces the earlier; blank rows count for nothing";
    EXPECT_EQ(Windows->OpenedWindowsCount(), 0);
    // Exactly one load, in the editor's map kind and for the chosen area, so neither the first
    // area in the list nor a normal map visit would pass.
    EXPECT_EQ(Loader->Opened, (std::vector<std::pair<MapKind, int>>{{MapKind::MapFarmEditor, 101}}));
}

TEST_F(NewAreaWindowTest, ANumberThatDoesNotReadStopsCreateAndChangesNothing)
{
    // One kind of bad number each: a fraction, letters, an empty text, a region id in words, and
    // 99999999999, which is above 2147483647, the most a 32-bit int holds, and must be refused,
    // not cut down.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"verText", "1.5"}, {"catalogTextInput", "x"}, {"verText", ""}, {"cloudsRegionId/1", "north"},
        {"catalogTextInput", "99999999999"}};
    NewAreaWindow& window = Open();
    Choose(window, "102");
    // Puts a cloud into row 1 so that the "north" case tries a row with content, as blank rows are
    // ignored.
    Input(window, "cloudsTextArea/1").SetText("cloud_1");
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name + " = " + text);
        // The previous text is put back after each try. Otherwise the "1.5" of the first case
        // would stay in place and make the following cases fail for its sake.
        const std::string was = Input(window, name).GetText();
        Input(window, name).SetText(text);
        // Called directly, without the button, so the refusal itself can be seen: a null result
        // means no map was updated.
        EXPECT_EQ(window.UpdateMapData(), nullptr);
        Input(window, name).SetText(was);
    }
    Input(window, "cloudsTextArea/1").SetText("");
    Press(window, "cancelBtn");
    // No component was added by any of the refused tries, so the numbers have to be read before
    // the map is touched. Adding it first and then failing would break this check.
    EXPECT_EQ(Map(102).GetUserMapComponent<UserMapLocationStatic>(), nullptr);
    EXPECT_TRUE(window.WasClose());
    EXPECT_TRUE(Loader->Opened.empty());
}

TEST_F(NewAreaWindowTest, AnAreaWithoutAPlayerMapLeavesTheWindowOpen)
{
    // Area 55 is in this catalogue but has no map of the player's, who was created with the
    // earlier one.
    auto areas = engine::json::Parse(R"({"1":{"id":1},"101":{"id":101},"55":{"id":55}})");
    NewAreaWindow& window = Open();
    Game::Static->Areas = std::make_shared<Areas>(&*areas);
    // Lists the areas again from the replaced catalogue. The list made on opening has no "55", and
    // Choose would then select a position past its end.
    window.FillDropDownIds(nullptr);
    Choose(window, "55");
    // Cleared only after the list is refilled and 55 is chosen, so Create runs with no catalogue
    // at all.
    Game::Static->Areas = nullptr;
    Press(window, "createBtn");
    Frames(5);
    EXPECT_FALSE(window.WasClose());
    EXPECT_TRUE(Loader->Opened.empty());
}

TEST_F(NewAreaWindowTest, AMapsOwnLocationDataFillsTheWindowAndChoosesItsArea)
{
    auto& location = Map(101).AddMapComponent<UserMapLocationStatic>();
    location.Catalog = 4;
    location.Version = 9;
    location.MainPers = "granny";
    location.Clouds = {"cloud_1", "cloud_2"};
    // Five regions for four rows. The map is sorted by region id, so 2, 3, 4 and 5 fill rows 0 to
    // 3 and 6 finds no room. That is why row 1 below shows region 3 and row 3 shows region 5.
    location.CloudsByRegion = {{2, {"cloud_5"}}, {3, {"cloud_6", "cloud_7"}}, {4, {}}, {5, {}}, {6, {"extra"}}};
    NewAreaWindow& window = Open();
    // Replaces the defaults the window opened with. The cloud names are joined with single spaces,
    // the reverse of the split Create does.
    window.Init(&Map(101));
    EXPECT_EQ(Ids(window).SelectedText(), "101");
    EXPECT_EQ(Input(window, "catalogTextInput").GetText(), "4");
    EXPECT_EQ(Input(window, "verText").GetText(), "9");
    EXPECT_EQ(Input(window, "mainPers").GetText(), "granny");
    EXPECT_EQ(Input(window, "mainCloudsTextArea").GetText(), "cloud_1 cloud_2");
    EXPECT_EQ(Input(window, "cloudsRegionId/1").GetText(), "3");
    EXPECT_EQ(Input(window, "cloudsTextArea/1").GetText(), "cloud_6 cloud_7");
    EXPECT_EQ(Input(window, "cloudsRegionId/3").GetText(), "5") << "only as many regions as rows";
    EXPECT_TRUE(Input(window, "music").Interactable());

    // The same window is filled again from a map with no location data, so the sound inputs must
    // go from editable to locked.
    window.Init(&Map(102));
    EXPECT_FALSE(Input(window, "music").Interactable()) << "a map without location data has no sounds to set";
    EXPECT_FALSE(Input(window, "atmosphere").Interactable());
}

TEST_F(NewAreaWindowTest, ANewAreaAfterAMapClearsItsFieldsAndUnlocksItsSounds)
{
    auto& location = Map(101).AddMapComponent<UserMapLocationStatic>();
    location.MainPers = "granny";
    location.AreaMusic = "tune";
    location.AreaAtmosphere = "wind";
    location.BalloonModelId = "balloon_2";
    NewAreaWindow& window = Open();
    window.Init(&Map(101));
    // The middle step matters: map 101 fills the fields, 102 locks the sounds, and only then does
    // the null map ask for a new area. Without 102 the inputs would never have been locked and the
    // unlocking would go unchecked.
    window.Init(&Map(102));
    window.Init(nullptr);
    for (const char* name : {"mainPers", "music", "atmosphere", "balloonObject"}) {
        EXPECT_EQ(Input(window, name).GetText(), "") << name;
    }
    EXPECT_TRUE(Input(window, "music").Interactable());
    EXPECT_TRUE(Input(window, "atmosphere").Interactable());
}

} // namespace
