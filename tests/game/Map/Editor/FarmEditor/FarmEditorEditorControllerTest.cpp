// The farm editor's choices: an object, a cell, a region of two cells; the cell
// choice locks every object while it lasts.

#include "game/Map/Editor/EditorFixture.h"

#include "Map/Components/MapObjectLockKeysComponent.h"
#include "Map/Editor/FarmEditor/FarmEditorEditorController.h"
#include "Map/Editor/FarmEditor/MapEditorTouchTileController.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

namespace {

using State = EditorController::State;

// The controller under test is a member built on the fixture's map, and choices are answered by
// invoking its touch controller's events, so no screen positions are involved.
class FarmEditorEditorControllerTest : public test::EditorFixture {
protected:
    FarmEditorEditorControllerTest() : FarmEditor(Map()) {}

    // An object without the lock component counts as unlocked, the same as one whose key list is
    // empty.
    static bool Locked(int id)
    {
        const auto* locks = Shown(id).GetMapComponent<MapObjectLockKeysComponent>();
        return locks != nullptr && !locks->Keys().empty();
    }
    // Needs a choice in progress, because the touch controller is dereferenced unchecked.
    void TapCell(IsoCell cell) const { FarmEditor.TouchController->OnTileUpEvent.Invoke(cell, TileBaseType::Ground); }

    FarmEditorEditorController FarmEditor;
};

TEST_F(FarmEditorEditorControllerTest, ChoosingAnObjectTakesTheFirstPressedMapObject)
{
    std::optional<int> chosen;
    FarmEditor.ChooseMapObject().Then([&chosen](MapObject* object) { chosen = object->Id(); });
    ASSERT_EQ(FarmEditor.CurrentState, State::CHOOSE_OBJECT);
    FarmEditor.TouchController->OnObjectDownEvent.Invoke(&Shown(2));
    // An optional that was never filled compares unequal to 2, so this also fails if the promise
    // did not resolve.
    EXPECT_EQ(chosen, 2);
    EXPECT_EQ(FarmEditor.CurrentState, State::NONE);
}

TEST_F(FarmEditorEditorControllerTest, ACellChoiceLocksEveryObjectUntilItEnds)
{
    std::optional<IsoCell> chosen;
    FarmEditor.ChooseTile().Then([&chosen](IsoCell cell) { chosen = cell; });
    EXPECT_NE(dynamic_cast<MapEditorTouchTileController*>(Map().TouchController.Get()), nullptr);
    EXPECT_TRUE(Locked(1));
    EXPECT_TRUE(Locked(2));

    TapCell({30, 70});
    EXPECT_EQ(chosen, (IsoCell{30, 70}));
    EXPECT_FALSE(Locked(1));
    EXPECT_FALSE(Locked(2));
}

TEST_F(FarmEditorEditorControllerTest, ARegionIsTwoTappedCellsAndAFirstTapOnTheOriginCountsAsNone)
{
    std::optional<std::pair<IsoCell, IsoCell>> region;
    FarmEditor.ChooseRegion().Then([&region](std::pair<IsoCell, IsoCell> cells) { region = cells; });
    // The cell (0, 0) stands for "no first cell yet". This tap therefore leaves the choice where
    // it was, (30, 70) becomes the first corner and (34, 72) the second. Were the origin accepted,
    // the region would be complete one tap earlier, as (0, 0) to (30, 70).
    TapCell({0, 0});
    TapCell({30, 70});
    EXPECT_FALSE(region.has_value());
    TapCell({34, 72});
    ASSERT_TRUE(region.has_value());
    EXPECT_EQ(region->first, (IsoCell{30, 70}));
    EXPECT_EQ(region->second, (IsoCell{34, 72}));
}

TEST_F(FarmEditorEditorControllerTest, AChoiceLeftByAnotherStateStaysPending)
{
    engine::Promise<IsoCell> chosen = FarmEditor.ChooseTile();
    // Cancelling neither resolves nor rejects the promise, so its continuations do not run, yet
    // the object locks are still released.
    FarmEditor.Cancel();
    EXPECT_TRUE(chosen.IsPending());
    EXPECT_FALSE(Locked(1));
}

} // namespace
