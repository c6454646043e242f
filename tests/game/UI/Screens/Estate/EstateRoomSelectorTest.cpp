// The estate's room selector over a loaded estate: which region points become
// entries, their lock and new marks, a tap on an open room (camera, viewed
// mark), a locked room of either estate, the editor's choose-region state,
// and the need-level window's close action.

#include "game/Map/EstateSceneFixture.h"

#include "Map/Editor/EstateEditorController.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Screens/Estate/EstateNeedLevelWindow.h"
#include "UI/Screens/Estate/EstateRoomSelector.h"
#include "UI/Screens/Estate/EstateRoomSelectorItem.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Estate/UserMapLevelComponent.h"
#include "User/Estate/UserMapViewedComponent.h"
#include "User/Estate2/UserEstate2Data.h"
#include "User/UserData.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Fixture that builds one estate with five region points, loads it into the scene and opens the
// selector over a window stack made for the test. ShowEstate has to run before Open, since Open
// needs both the loaded map and _windows.
class EstateRoomSelectorTest : public test::EstateSceneFixture {
protected:
    EstateRoomSelectorTest() { Game::User->UserEstate2Data = std::make_shared<UserEstate2Data>(); }

    // Region points 0, 1, 2, 3 and 9: five points, so 0 and 9 are no rooms. Room 3 is locked.
    void ShowEstate(int areaId = ESTATE_AREA)
    {
        UserMapEstate& estate = Estate(areaId);
        PlaceRegion(estate, 10, 0, {2, 2}, 2.0f);
        PlaceRegion(estate, 11, 1, {6, 6}, 2.5f);
        PlaceRegion(estate, 12, 2, {12, 4}, 3.0f);
        PlaceRegion(estate, 13, 3, {4, 12}, 3.5f);
        PlaceRegion(estate, 14, 9, {9, 9}, 2.0f);
        // Room 3 is locked and room 2 already viewed, which leaves 1 as the one open room not yet
        // seen. The marks are set before Load, so the scene starts out with them.
        estate.GetUserMapComponent<UserMapLevelComponent>()->LockedRegions = std::set<int>{3};
        estate.GetUserMapComponent<UserMapViewedComponent>()->AddViewedRegion(2);
        ASSERT_TRUE(Load(estate, areaId == ESTATE_AREA ? MapKind::MapEstate : MapKind::MapEstate2));
        Frames(3);
        _windows = &engine::GameObject::Create("Windows").AddComponent<WindowsController>();
    }
    EstateRoomSelector* Open()
    {
        EstateRoomSelector* selector = EstateRoomSelector::Of(*_windows);
        // The frames let the selector slide in. Of may give null, which is passed on for the test
        // to check.
        Frames(30);
        return selector;
    }
    static std::vector<EstateRoomSelectorItem*> Rooms(const EstateRoomSelector& selector)
    {
        return selector.ItemContainer->GetComponentsInChildren<EstateRoomSelectorItem>(true);
    }
    static EstateRoomSelectorItem& Room(const EstateRoomSelector& selector, int region)
    {
        // Finds the entry by its region number, not by its place in the list. A missing one
        // throws, which fails the test on the spot.
        for (EstateRoomSelectorItem* room : Rooms(selector)) {
            if (room->RegionId() == region) {
                return *room;
            }
        }
        throw std::runtime_error("no room " + std::to_string(region));
    }
    void Tap(EstateRoomSelectorItem& room)
    {
        // The click goes straight to the button's subscribers, with no pointer input. The 60
        // frames leave the camera time to arrive.
        room.Button->onClick().OnNext(engine::Unit{});
        Frames(60);
    }
    // An empty icon handle counts as not shown.
    static bool Shown(const engine::Handle<engine::GameObject>& node) { return node && node->ActiveSelf(); }
    static EstateEditorController* Editor() { return EstateRoomSelector::Editor(); }
    WindowsController& Windows() const { return *_windows; }

private:
    WindowsController* _windows = nullptr;
};

TEST_F(EstateRoomSelectorTest, ListsRoomsOneToTheCountWithTheirLockAndNewMarksAndTheEditorChoosingARegion)
{
    ShowEstate();
    EstateRoomSelector* selector = Open();
    ASSERT_NE(selector, nullptr);
    std::vector<int> listed;
    for (EstateRoomSelectorItem* room : Rooms(*selector)) {
        listed.push_back(room->RegionId());
    }
    // Rooms run from 1 to the number of points, here 5: 0 falls below that range and 9 above it,
    // while 4 and 5, which have no point, give no entry.
    EXPECT_EQ(listed, (std::vector<int>{1, 2, 3})) << "points 0 and 9 are not rooms";
    struct Mark {
        int Region;
        bool Locked;
        bool New;
    };
    // Room 1 is open and unseen, so it is new; room 2 was viewed; room 3 is unseen too, but its
    // lock keeps the new mark off.
    for (const Mark& m : {Mark{1, false, true}, Mark{2, false, false}, Mark{3, true, false}}) {
        EstateRoomSelectorItem& room = Room(*selector, m.Region);
        EXPECT_EQ(Shown(room.LockIcon), m.Locked) << m.Region;
        EXPECT_EQ(Shown(room.AlertIcon), m.New) << m.Region << " (a locked room is never marked new)";
    }
    ASSERT_NE(Editor(), nullptr);
    EXPECT_EQ(Editor()->CurrentState, EditorController::State::CHOOSE_REGION);

    selector->Close();
    // Close only starts the slide; the window leaves the stack during these frames.
    Frames(40);
    EXPECT_NE(Editor()->CurrentState, EditorController::State::CHOOSE_REGION);
    EXPECT_EQ(Windows().GetOpenWindow<EstateRoomSelector>(), nullptr) << "closed once slid out";
}

TEST_F(EstateRoomSelectorTest, AnOpenNewRoomMovesTheCameraAndIsRecordedViewedWhileTheSelectorStays)
{
    ShowEstate();
    EstateRoomSelector* selector = Open();
    ASSERT_NE(selector, nullptr);
    EstateRoomSelectorItem& hall = Room(*selector, 1);
    Tap(hall);
    // {6, 6} is the cell where ShowEstate puts the region point of room 1.
    EXPECT_EQ(Camera().CenterPoint(), (IsoCell{6, 6}));
    EXPECT_FALSE(Shown(hall.AlertIcon));
    EXPECT_TRUE(Estate().GetUserMapComponent<UserMapViewedComponent>()->IsRegionViewed(1));
    EXPECT_EQ(Windows().GetOpenWindow<EstateNeedLevelWindow>(), nullptr);
    EXPECT_EQ(Windows().GetOpenWindow<EstateRoomSelector>(), selector);
}

// One estate per test: the map loader loads one estate of this fixture per run.
TEST_F(EstateRoomSelectorTest, ALockedRoomOfTheFirstEstateTellsWhatItNeedsAndMovesNothing)
{
    ShowEstate();
    EstateRoomSelector* selector = Open();
    ASSERT_NE(selector, nullptr);
    // Read after the opening and before the tap, so the comparison below catches only what the tap
    // does.
    const IsoCell before = Camera().CenterPoint();
    Tap(Room(*selector, 3));
    EXPECT_NE(Windows().GetOpenWindow<EstateNeedLevelWindow>(), nullptr);
    EXPECT_EQ(Camera().CenterPoint(), before);
    EXPECT_FALSE(Estate().GetUserMapComponent<UserMapViewedComponent>()->IsRegionViewed(3));
}

TEST_F(EstateRoomSelectorTest, ALockedRoomOfTheSecondEstateIsTappedThroughWithoutAViewedMark)
{
    ShowEstate(ESTATE2_AREA);
    EstateRoomSelector* selector = Open();
    ASSERT_NE(selector, nullptr);
    EstateRoomSelectorItem& room = Room(*selector, 3);
    EXPECT_FALSE(Shown(room.AlertIcon)) << "rooms of the second estate are never new";
    Tap(room);
    EXPECT_EQ(Windows().GetOpenWindow<EstateNeedLevelWindow>(), nullptr);
    // In this estate the lock does not stop the tap: the camera goes to room 3's cell, {4, 12},
    // and no need-level window opens.
    EXPECT_EQ(Camera().CenterPoint(), (IsoCell{4, 12}));
    EXPECT_FALSE(Estate(ESTATE2_AREA).GetUserMapComponent<UserMapViewedComponent>()->IsRegionViewed(3));
}

TEST_F(EstateRoomSelectorTest, TheNeedLevelWindowRunsItsCloseActionOnceAfterClosing)
{
    ShowEstate();
    // An entry made on its own is enough here: Setup gives it a region and an estate, and the
    // selector is not opened.
    EstateRoomSelectorItem room;
    room.Setup(3, &Estate());
    int hidden = 0;
    EstateNeedLevelWindow* window = EstateNeedLevelWindow::Of(Windows(), room, [&hidden] { ++hidden; });
    ASSERT_NE(window, nullptr);
    Frames(10);
    EXPECT_EQ(hidden, 0);
    // A refused close keeps the action for a later close that is let through. The counts are read
    // with no frame in between, so the action has to run inside Close itself, and the second
    // accepted call must not run it again.
    window->CanClose.SetValue(false);
    window->Close();
    EXPECT_EQ(hidden, 0) << "a refused close runs nothing";
    window->CanClose.SetValue(true);
    window->Close();
    window->Close();
    EXPECT_EQ(hidden, 1);
}

TEST_F(EstateRoomSelectorTest, OpensOnlyOnAnEstate)
{
    ASSERT_TRUE(Load(Farm()));
    // ShowEstate is not called in this test, so the window stack is made here. On the farm, Of
    // returns null and adds no window to it.
    WindowsController& windows = engine::GameObject::Create("Windows").AddComponent<WindowsController>();
    EXPECT_EQ(EstateRoomSelector::Of(windows), nullptr);
    EXPECT_EQ(windows.OpenedWindowsCount(), 0);
}

} // namespace
