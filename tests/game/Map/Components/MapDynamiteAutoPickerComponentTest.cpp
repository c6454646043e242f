// The dynamite auto-picker on the fixture's island: twice a second, while the
// player holds dynamite, the island's dynamite editor places and commits one.

#include "game/GameLoopFixture.h"
#include "game/Map/IslandSceneFixture.h"

#include "Map/Components/MapDynamiteAutoPickerComponent.h"
#include "Map/Editor/StoryDynamiteController.h"
#include "Map/MapBase.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

constexpr int PICKER_BOMB = 7;

// Stands in for the island's editor and counts the calls without placing anything. Commit()
// reports success, and the bombs held stay as the test set them.
class CountingDynamite : public StoryDynamiteController {
public:
    using StoryDynamiteController::StoryDynamiteController;

    void PlaceDynamite() override { ++Placed; }
    bool Commit() override
    {
        ++Committed;
        return true;
    }

    int Placed = 0;
    int Committed = 0;
};

class MapDynamiteAutoPickerTest : public test::IslandSceneFixture {
protected:
    MapDynamiteAutoPickerTest()
    {
        // The player's bombs are counted under PICKER_BOMB, so the id 7 here must agree with that
        // constant.
        test::CatalogueFixture::Load({{"items.json", R"({"items": {"0": {"id": 0, "#id": "Null"},
            "1": {"id": 1, "#id": "Money1"}, "2": {"id": 2, "#id": "Money2"}, "7": {"id": 7, "#id": "island_bomb"}}})"}});
    }

    CountingDynamite& LoadWithCountingEditor()
    {
        EXPECT_TRUE(Load(Island(), MapKind::MapIsland));
        // The map has to be loaded first, since the editor is built on it. The reference is taken
        // before the move and stays good while the map keeps this editor.
        auto editor = std::make_unique<CountingDynamite>(*Game::Map());
        CountingDynamite& counting = *editor;
        Game::Map()->Editor = std::move(editor);
        return counting;
    }
    static void HoldBombs(int count)
    {
        // The count replaces what was held, so HoldBombs(0) after HoldBombs(2) leaves none.
        const std::map<int, int> counts{{PICKER_BOMB, count}};
        Game::User->Items->Update(&counts, 1);
    }
};

TEST_F(MapDynamiteAutoPickerTest, PlacesAndCommitsEveryHalfSecondWhileThePlayerHoldsDynamite)
{
    HoldBombs(2);
    CountingDynamite& dynamite = LoadWithCountingEditor();
    Game::Map()->AddMapComponent<MapDynamiteAutoPickerComponent>();

    // The half second runs out between frame 24 and frame 26. The 50 frames used later therefore
    // cover at least one more turn of the timer.
    Frames(24);
    EXPECT_EQ(dynamite.Placed, 0) << "not before half a second";
    Frames(2);
    EXPECT_EQ(dynamite.Placed, 1);
    EXPECT_EQ(dynamite.Committed, 1);

    HoldBombs(0);
    Frames(50);
    EXPECT_EQ(dynamite.Placed, 1) << "no dynamite, no placing";

    // A bomb is held again, so a lack of dynamite cannot be what keeps the count at 1.
    HoldBombs(1);
    Game::Map()->DestroyComponent<MapDynamiteAutoPickerComponent>();
    Frames(50);
    EXPECT_EQ(dynamite.Placed, 1) << "the timer ends with the component";
}

} // namespace
