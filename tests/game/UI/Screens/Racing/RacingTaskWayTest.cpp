// The way from a race task's icon to its building on the home farm: the
// camera zooms to the station for a train task and to the mine for a mine
// task, and stays where it is when the farm has no such object.

#include "game/Tutors/TutorFarmFixture.h"

#include "IsoEngine/IsoViewPort.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "UI/Screens/Racing/RacingTasksContentView.h"
#include "User/Racing/RacingTask.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class RacingTaskWayTest : public test::TutorFarmFixture {
protected:
    RacingTaskWayTest()
    {
        UseCatalogue(R"({"decor": {
            "880": {"id": 880, "#id": "RailwayStation", "type": "decor", "wx": 3, "wy": 2, "lvls": {"1": {}}},
            "1010": {"id": 1010, "#id": "Mine", "type": "decor", "wx": 1, "wy": 1, "lvls": {"1": {}}}}})");
        LoadFarm(R"({"map":[[1,880,20,66,0],[2,1010,30,60,0]]})");
        Tab = RacingTasksContentView::On(&engine::GameObject::Create("tasksContent"), nullptr);
    }

    // The camera's zoom and focus once the way was taken for a task of the type.
    std::pair<float, engine::Vector3> Follow(int type)
    {
        RacingTask task(1, {});
        task.TaskType = type;
        Tab->FindTaskObject(task);
        Frames(40);
        IsoViewPort& view = *Game::Map()->ViewPort;
        return {view.Zoom(), view.GetWorldPosition()};
    }

    RacingTasksContentView* Tab = nullptr;
};

TEST_F(RacingTaskWayTest, TheTaskTypeLeadsTheCameraToItsBuilding)
{
    struct Case {
        int Type;
        int Object;
    };
    IsoViewPort& view = *Game::Map()->ViewPort;
    const auto reset = [this, &view] {
        view.ZoomAndMove(1.0f, engine::Vector3{0, 0, 0}, 0.0f);
        Frames(2);
        return view.Zoom();
    };
    for (const Case c : {Case{35, 2}, Case{6, 1}, Case{38, 2}, Case{13, 1}}) {
        SCOPED_TRACE(c.Type);
        reset();
        const auto [zoom, focus] = Follow(c.Type);
        EXPECT_FLOAT_EQ(zoom, RacingTasksContentView::CAMERA_ZOOM);
        // Where the camera stands when sent to the object's cell directly.
        view.ZoomAndMove(RacingTasksContentView::CAMERA_ZOOM, Shown(c.Object).Position(), 0.0f);
        Frames(2);
        EXPECT_NEAR(focus.x, view.GetWorldPosition().x, 0.01f);
        EXPECT_NEAR(focus.y, view.GetWorldPosition().y, 0.01f);
    }

    const float rest = reset();
    EXPECT_FLOAT_EQ(Follow(37).first, rest) << "no career on this farm: the camera stays";
    EXPECT_FLOAT_EQ(Follow(33).first, rest) << "no obstacle for the axe: the camera stays";
}

} // namespace
