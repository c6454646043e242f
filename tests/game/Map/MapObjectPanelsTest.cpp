// The map objects' panel service over the floating-panels manager: bubbles as
// scene objects (none when they cannot be made), variable panels by type name,
// the build panel with the object's flag, and names it does not know.

#include "game/UI/Floating/FloatingPanelsFixture.h"

#include "Map/Components/MapObjectAlarmBaseComponent.h"
#include "Map/MapObject.h"
#include "Map/MapObjectPanels.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// Drives the panel service against the fixture's floating-panels manager and reads the outcome
// from promises, the fixture's log and the object's flag. Bubbles come as promises, which the
// tests give a few frames to resolve. Variable panels open within the call and write to the log,
// which TakeLog hands over and empties. Closing is given one more frame before the flag and the
// alarm are checked.
class MapObjectPanelsTest : public test::FloatingPanelsFixture {
protected:
    MapObjectPanelsTest() : Panels(Manager) {}

    MapObjectPanels Panels;
};

TEST_F(MapObjectPanelsTest, BubblesComeAsSceneObjectsAndAFailedSpawnAsNone)
{
    auto alarm = Panels.SpawnAlarmPanel(Shown(1));
    auto zzz = Panels.SpawnZzz(Shown(1));
    Frames(3);
    ASSERT_TRUE(alarm.IsResolved());
    ASSERT_TRUE(zzz.IsResolved());
    EXPECT_EQ(alarm.Result()->Parent(), &Shown(1).GetGameObject());
    EXPECT_NE(zzz.Result()->GetComponent<UiPanelBase>(), nullptr);

    MapObject& gone = Shown(2);
    // Marking the object as disposed makes the spawn fail. The promise still resolves, with a
    // reference that isn't alive, so callers test the result and need no error path.
    gone.Disposed = true;
    auto refused = Panels.SpawnAlarmPanel(gone);
    Frames(3);
    ASSERT_TRUE(refused.IsResolved()) << "callers wait for none, never for a rejection";
    EXPECT_FALSE(refused.Result().IsAlive());
}

TEST_F(MapObjectPanelsTest, VariablePanelsOpenByTypeNameAndUnknownNamesOpenNothing)
{
    // Registers a panel whose log lines carry the name "dogs".
    SetPanel(PanelType::TruffelProduction, "dogs");
    Panels.OpenVariablePanel(Shown(1), "TruffelProduction");
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"dogs init 1", "dogs move", "open dogs"}));
    Panels.OpenVariablePanel(Shown(1), "NoSuchPanel");
    // The log was emptied by the check above, so any line here would come from the unknown name.
    EXPECT_TRUE(TakeLog().empty());
    EXPECT_NE(Manager->VariablePanelInstance()->CurrentPanel(), nullptr) << "the shown panel stays";
}

TEST_F(MapObjectPanelsTest, TheBuildPanelHoldsTheObjectsFlagUntilItCloses)
{
    SetPanel(PanelType::BuildProcess, "build");
    MapObject& object = Shown(1);
    Panels.OpenVariablePanel(object, "BuildingBuildNew");
    EXPECT_TRUE(object.BuildPanelOpenned);
    // The order counts: the panel is set up, moved and opened, then set up once more for the same
    // object.
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"build init 1", "build move", "open build", "build init 1"}));
    Manager->VariablePanelInstance()->CloseAll();
    Frame();
    EXPECT_FALSE(object.BuildPanelOpenned);
}

// The build bubble must not stand over the open panel until its next one-second check.
TEST_F(MapObjectPanelsTest, OpeningAndClosingTheBuildPanelChecksTheBuildAlarmAtOnce)
{
    SetPanel(PanelType::BuildProcess, "build");
    MapObject& object = Shown(1);
    auto& alarm = object.AddMapComponent<MapObjectAlarmBaseComponent>();
    alarm.IsBuildAlarm = true;
    // The condition reads nothing but the panel flag, so the icon can change only through the flag
    // and a fresh check of it.
    alarm.Init(std::nullopt, [&object] { return !object.BuildPanelOpenned; });
    Frames(3);
    ASSERT_TRUE(alarm.alarmIcon.IsAlive());
    // The icon must be visible first, or the check for hiding would prove nothing.
    ASSERT_TRUE(alarm.alarmIcon->ActiveSelf());

    Panels.OpenVariablePanel(object, "BuildingBuildNew");
    // No frame has run since the opening, so the icon was hidden inside that call.
    EXPECT_FALSE(alarm.alarmIcon->ActiveSelf()) << "hidden as the panel opens";
    Manager->VariablePanelInstance()->CloseAll();
    Frame();
    EXPECT_TRUE(alarm.alarmIcon->ActiveSelf()) << "back as it closes";
}

} // namespace
