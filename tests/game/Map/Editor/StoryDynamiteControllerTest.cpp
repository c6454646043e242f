// The island's dynamite editor: placing starts on the searched cell under a cut
// scene, taps move the dynamite and the grid allows only cells where it may go
// off, cancelling takes nothing, and confirming takes one island bomb (from the
// island's stock while it holds one), sends the blast and raises OnBlow.

#include "game/Map/IdleIslandFixture.h"
#include "game/Static/CatalogueFixture.h"

#include "BuildSettings/BuildSettings.h"
#include "Map/Components/MapDeferredsComponent.h"
#include "Map/Components/MapRoadsComponent.h"
#include "Map/Editor/DynamiteCells.h"
#include "Map/Editor/MapEditorMoveTouchController.h"
#include "Map/Editor/MapObjectDynamiteWrapper.h"
#include "Map/Editor/StoryDynamiteController.h"
#include "Map/MapObjects/MapObjectDynamite.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "UI/HUD/ButtonDynamite.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

namespace {

// Takes the island's dynamite editor through whole edits. Start loads the items, shows the island
// and fetches the controller, so it has to come before the helpers that use Dynamite; Hold sets
// the bomb stock of an area, Place opens the edit and Tap moves the dynamite, after which a test
// confirms or cancels. Stocks are kept per area, STORY_AREA for the island and 1 for the main one,
// and the parameterised test at the end checks which of the two pays. This id has to match item 7
// in Start's catalogue.
constexpr int BOMB = 7;

class StoryDynamiteControllerTest : public test::IdleIslandFixture {
protected:
    // An opened cell by the player, and one of teleport ground beside it.
    static constexpr IsoCell OPENED{12, 12};
    static constexpr IsoCell TELEPORT{13, 12};

    // The type is written into the bomb's catalogue entry, which lets a case turn the same id into
    // something other than a story item.
    void Start(const std::string& bombType = "storyitem")
    {
        test::CatalogueFixture::Load({{"items.json", R"({"items": {"0": {"id": 0, "#id": "Null"},
            "1": {"id": 1, "#id": "Money1"}, "2": {"id": 2, "#id": "Money2"},
            "7": {"id": 7, "#id": "island_bomb", "type": ")" + bombType + R"("}}})"}});
        // The scene reads these cells while it is being built, so they must be set before
        // ShowIsland loads it.
        TeleportCells = {TELEPORT};
        // The row reads id 1, entity 901 (one-click jungle), cell (12, 10), two cells from OPENED.
        ShowIsland("[1,901,12,10]");
        Dynamite = dynamic_cast<StoryDynamiteController*>(Game::Map()->Editor.get());
        ASSERT_NE(Dynamite, nullptr);
    }
    static void Hold(int area, int count)
    {
        const std::map<int, int> counts{{BOMB, count}};
        Game::User->Items->Update(&counts, area);
    }
    static int Held(int area) { return Game::User->Items->Get(BOMB, area); }
    // Null both when there is no touch controller and when the moved object is not a dynamite, so
    // tests can read null as nothing being placed.
    MapObjectDynamiteWrapper* Wrapper() const
    {
        return Dynamite->TouchController ? dynamic_cast<MapObjectDynamiteWrapper*>(Dynamite->TouchController->MovedObject())
                                         : nullptr;
    }
    // The placed dynamite, remembered when placing starts.
    MapObjectDynamite* Placed() const { return _placed.Get(); }
    // The object is remembered apart from the wrapper, because Wrapper() finds it only during the
    // edit while the tests also ask about it after a commit or cancel.
    void Place()
    {
        Dynamite->PlaceDynamite();
        _placed = Wrapper() != nullptr ? Wrapper()->Dynamite() : nullptr;
    }
    // The cut scene is recognised by the wrapper's own lock key; a map without the deferreds
    // component counts as having none.
    static bool InCutScene()
    {
        const auto* deferreds = Game::Map()->GetMapComponent<MapDeferredsComponent>();
        return deferreds != nullptr && deferreds->HasCutSceneKey(MapObjectDynamiteWrapper::BALLOON_LOCK_KEY);
    }
    // Raises the map's tile event directly, without screen input. The tile type is Ground even for
    // a tap on TELEPORT, so a refusal there has to come from the cell on the map.
    void Tap(IsoCell cell) const { Game::Map()->TouchController->OnTileUpEvent.Invoke(cell, TileBaseType::Ground); }

    // Not owned: it points at the editor of the shown map and is valid only as long as that
    // editor.
    StoryDynamiteController* Dynamite = nullptr;

private:
    // A handle turns null when the object is destroyed, which is what the tests for a vanished
    // dynamite rely on.
    engine::Handle<MapObjectDynamite> _placed;
};

TEST_F(StoryDynamiteControllerTest, PlacingPutsADynamiteOnTheSearchedCellUnderACutScene)
{
    Start();
    // Searched before placing, while no dynamite stands on the map yet.
    const IsoCell searched = DynamiteCells(*Game::Map()).GetDynamitePosition();
    Place();
    EXPECT_EQ(Dynamite->CurrentState, EditorController::State::STORY_BOMB);
    EXPECT_NE(dynamic_cast<MapEditorMoveTouchController*>(Dynamite->TouchController.Get()), nullptr);
    ASSERT_NE(Wrapper(), nullptr);
    ASSERT_NE(Placed(), nullptr);
    EXPECT_EQ(Placed()->Position(), searched);
    EXPECT_TRUE(InCutScene());
    EXPECT_EQ(Dynamite->GetEditorTitle(), "dynamite_can_place");
    EXPECT_FALSE(Dynamite->CanRotate());
    EXPECT_FALSE(Dynamite->CanPutInStore());
    EXPECT_FALSE(Dynamite->GetPlacingPrice().has_value());
}

TEST_F(StoryDynamiteControllerTest, ATapMovesTheDynamiteAndOnlyACellWhereItMayGoOffCanBeConfirmed)
{
    Start();
    Hold(STORY_AREA, 1);
    Place();
    Tap(TELEPORT);
    EXPECT_EQ(Placed()->Position(), TELEPORT);
    EXPECT_FALSE(Dynamite->CanCommit());
    EXPECT_FALSE(Dynamite->Commit()) << "teleport ground";
    // A refused commit leaves the edit open, so the tap below continues with the same dynamite.
    EXPECT_EQ(Dynamite->CurrentState, EditorController::State::STORY_BOMB);
    EXPECT_EQ(Held(STORY_AREA), 1);

    Tap(OPENED);
    EXPECT_EQ(Placed()->Position(), OPENED);
    EXPECT_TRUE(Dynamite->CanCommit());
}

TEST_F(StoryDynamiteControllerTest, CancellingTakesTheDynamiteAwayAndNoBomb)
{
    Start();
    Hold(STORY_AREA, 1);
    Place();
    Dynamite->Cancel();
    Frames(2);
    EXPECT_EQ(Dynamite->CurrentState, EditorController::State::NONE);
    EXPECT_EQ(Placed(), nullptr);
    EXPECT_FALSE(InCutScene());
    EXPECT_EQ(Held(STORY_AREA), 1);
    const std::vector<std::string> actions = Actions();
    EXPECT_EQ(std::find(actions.begin(), actions.end(), "story_bomb"), actions.end());
}

TEST_F(StoryDynamiteControllerTest, PlacingAgainWhileADynamiteIsHeldKeepsTheHeldOne)
{
    Start();
    Hold(STORY_AREA, 1);
    Place();
    MapObjectDynamiteWrapper* held = Wrapper();
    MapObjectDynamite* placed = Placed();
    // Called directly and not through Place(), so _placed keeps following the first dynamite and
    // shows whether it survived.
    Dynamite->PlaceDynamite();
    EXPECT_EQ(Wrapper(), held);
    EXPECT_EQ(Placed(), placed);

    Dynamite->Cancel();
    Frames(2);
    EXPECT_EQ(Placed(), nullptr) << "no second dynamite stays behind";
    EXPECT_FALSE(InCutScene());
}

TEST_F(StoryDynamiteControllerTest, TheFarmEditorRefusesAnIslandWithoutRoadsAndSaysSo)
{
    Start();
    // The scene paints a road along x = 3, so the roads have to be emptied after loading.
    Game::Map()->GetMapComponent<MapRoadsComponent>()->Roads.clear();
    BuildSettings::SetGameType(GameTypeEnum::FarmEditor);
    // Must exist before the call to catch its warning.
    LogRecord log;
    Dynamite->PlaceDynamite();
    // The game type is global; it is reset before the checks so that later tests do not run as the
    // farm editor.
    BuildSettings::Instance() = BuildSettings();
    EXPECT_EQ(Dynamite->CurrentState, EditorController::State::NONE);
    EXPECT_EQ(Wrapper(), nullptr);
    const auto warnings = log.Texts(engine::LogLevel::Warning);
    EXPECT_NE(std::find(warnings.begin(), warnings.end(), StoryDynamiteController::NO_ROADS_ERROR), warnings.end());
}

TEST_F(StoryDynamiteControllerTest, TheHudButtonPlacesWithBombsHeldOnlyOnTheIsland)
{
    Start();
    Hold(STORY_AREA, 1);
    engine::GameObject& node = engine::GameObject::Create("btnDynamite");
    auto& button = node.AddComponent<ButtonDynamite>();
    // Pushes a click into the button's own stream, so the subscription made by the button is what
    // gets tested.
    button.onClick().OnNext(engine::Unit{});
    EXPECT_EQ(Dynamite->CurrentState, EditorController::State::STORY_BOMB);
    EXPECT_NE(Wrapper(), nullptr);
}

// The stocks before confirming and what must remain of them. In each case the total drops by
// exactly one: 1 + 2 becomes 0 + 2, 0 + 2 becomes 0 + 1, and 1 + 2 becomes 1 + 1.
struct TakenCase {
    const char* Name;
    const char* BombType;
    int OnIsland;
    int InMain;
    int IslandLeft;
    int MainLeft;
};

// Each case gets a fixture of its own, so stock taken in one cannot reach the next.
class StoryDynamiteTakenTest : public StoryDynamiteControllerTest, public ::testing::WithParamInterface<TakenCase> {};

TEST_P(StoryDynamiteTakenTest, ConfirmingTakesOneBombFromWhereItIsHeldAndBlowsIt)
{
    const TakenCase& c = GetParam();
    Start(c.BombType);
    Hold(STORY_AREA, c.OnIsland);
    Hold(1, c.InMain);
    int blown = 0;
    engine::Disposable onBlow = Dynamite->OnBlow.Subscribe([&blown] { ++blown; });
    Place();
    Tap(OPENED);
    ASSERT_TRUE(Dynamite->Commit());
    EXPECT_EQ(Dynamite->CurrentState, EditorController::State::NONE);
    EXPECT_EQ(Held(STORY_AREA), c.IslandLeft);
    EXPECT_EQ(Held(1), c.MainLeft);
    EXPECT_FALSE(InCutScene());

    // The bomb and the cut scene are settled as soon as Commit returns, but the blast needs frames
    // to play before OnBlow and the removal of the dynamite can be checked.
    Frames(120);
    const std::vector<std::string> actions = Actions();
    EXPECT_NE(std::find(actions.begin(), actions.end(), "story_bomb"), actions.end());
    EXPECT_EQ(blown, 1);
    EXPECT_EQ(Placed(), nullptr) << "the dynamite leaves after its blast";
    // The handler refers to the local counter, so it is dropped before the counter goes.
    onBlow.Dispose();
}

// The first and third cases start from equal stocks and differ only in the item's type, so the
// type alone decides which stock pays.
INSTANTIATE_TEST_SUITE_P(Cases, StoryDynamiteTakenTest,
    ::testing::Values(TakenCase{"OnTheIslandFirst", "storyitem", 1, 2, 0, 2},
        TakenCase{"FromTheMainStockWhenTheIslandHasNone", "storyitem", 0, 2, 0, 1},
        TakenCase{"AnItemOfTheFarmAlwaysFromTheMainStock", "", 1, 2, 1, 1}),
    [](const ::testing::TestParamInfo<TakenCase>& info) { return std::string(info.param.Name); });

} // namespace
