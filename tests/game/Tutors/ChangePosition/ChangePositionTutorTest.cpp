// The change-position tutorial on a small home farm whose character stands at
// (22, 69): when it is needed, which building it chooses, the full run with its
// four "tut_pos" logs (the panel, empty ground, a move), leaving the farm in
// the middle, and the start when a building is placed.

#include "game/Map/MapSceneFixture.h"

#include "IsoEngine/IsoBaseTouchController.h"
#include "Map/Editor/EditorController.h"
#include "Map/MapEvents.h"
#include "Map/MapHome.h"
#include "Map/MapLoader.h"
#include "Map/MapObject.h"
#include "Map/Components/MapObjectPersComponent.h"
#include "Map/MapObjects/Pers/PlayerMoveLogic.h"
#include "Static/Settings.h"
#include "Static/StaticData.h"
#include "Tutors/ChangePosition/ChangePositionTutor.h"
#include "Tutors/TutorController.h"
#include "User/Map/UserMapObject.h"
#include "User/UserData.h"
#include "User/UserSettings.h"
#include "Utils/Utils.h"

#include "engine/core/RoutineRunner.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Json = engine::json::Value;

// Runs the change-position tutorial on farms built from short JSON rows and reads its progress
// from two places: the counter stored in the user settings and the "tut_pos" commands in the
// queue. The constructor sets both thresholds and a fresh counter, and a test then loads a farm
// before it starts the tutorial or touches the map. Player actions are imitated by invoking the
// touch, editor and map-change events directly. The counter goes from 0 to 2 while the tutorial
// waits for the player and reaches 3 when it ends by a tap or a move.
class ChangePositionTutorTest : public test::MapSceneFixture {
protected:
    static constexpr int DAIRY = 220;    // movable production
    static constexpr int FIXED = 221;    // production that cannot move
    static constexpr int FIELD_ENTITY = 300;

    ChangePositionTutorTest()
    {
        // Entity 221 has no "move" key, which is what makes it fixed. The field does have one, so
        // a test that rejects the field shows that being movable is not enough and that the
        // building must be a production.
        CatalogueFixture::Load({{"entity.json", R"({"production": {
                "220": {"id": 220, "#id": "dairy", "move": 1, "lvls": {"1": {}}},
                "221": {"id": 221, "#id": "fixed", "lvls": {"1": {}}}},
              "field": {"300": {"id": 300, "#id": "Field", "type": "field", "move": 1, "lvls": {"1": {"slots": 1}}}}})"}});
        // An existing Settings object is reused, so the two thresholds are written after this
        // check in either case. Tests that change them later rely on the constructor setting them
        // again for the next test.
        if (Game::Static->Settings == nullptr) {
            Game::Static->Settings = std::make_shared<::Settings>();
        }
        Game::Static->Settings->LEVEL_NEED_CHANGE_POSITION_TUTOR = 0;
        Game::Static->Settings->CHANGE_POSITION_TUTOR_NEED_PROD = 5;
        // The host is a member, so it already exists when the constructor body runs. The
        // destructor body clears the pointer before the members are destroyed, so Utils is not
        // left with a dangling container.
        Utils::setMainContainer(&_host);
        Game::User->Settings = std::make_shared<UserSettings>();
    }
    ~ChangePositionTutorTest() override { Utils::setMainContainer(nullptr); }

    // A row starts with id, entity and the x and y cells: [3,220,30,69,0] is dairy 3 at (30, 69).
    // The rows keep their order in the map's list, which decides ties. The function returns void
    // because ASSERT_TRUE needs that, and a failed load leaves this helper but not the calling
    // test.
    void LoadFarm(const std::string& rows)
    {
        SetFarm(R"({"map":[)" + rows + "]}");
        ASSERT_TRUE(Load(Farm()));
        Frames(2);
        // The character stays where the distances are measured from.
        if (PlayerMoveLogic* logic = Home().PlayerComponent()->MovableLogic()) {
            logic->SetIsRandomMoving(false);
        }
    }
    // Five movable dairies, the nearest (ids 3 and 4) eight cells from the character.
    void LoadFiveDairies()
    {
        // Dairies 3 and 4 are both 8 cells away, at (30, 69) and (22, 77) from (22, 69), so the
        // earlier row makes 3 the chosen one. Five buildings also meet the threshold of 5.
        LoadFarm("[1,220,40,69,0],[2,220,22,90,0],[3,220,30,69,0],[4,220,22,77,0],[5,220,10,50,0]");
    }
    // The result stays squared so that it can be compared in whole numbers. The differences are
    // widened before they are multiplied.
    static long long SquaredDistance(IsoCell a, IsoCell b)
    {
        return static_cast<long long>(a.x - b.x) * (a.x - b.x) + static_cast<long long>(a.y - b.y) * (a.y - b.y);
    }
    static int Counter() { return Game::User->Settings->GetInt(ChangePositionTutor::TUTOR_KEY); }
    // The "tut_pos" logs queued so far, each as its data.
    std::vector<Json> PosLogs() const
    {
        // The queue is read but not emptied, so the result grows through a test and later checks
        // must count the earlier logs too. A command without an "act" falls back to an empty
        // string and is passed over.
        std::vector<Json> logs;
        for (const Json& command : Queued) {
            if (command.value("act", "") == "tut_pos") {
                logs.push_back(command.value("data", Json::object()));
            }
        }
        return logs;
    }
    static std::vector<std::string> Steps(const std::vector<Json>& logs)
    {
        std::vector<std::string> steps;
        for (const Json& log : logs) {
            steps.push_back(log.value("step", ""));
        }
        return steps;
    }
    // Started and past the default wait of half a second and the camera's second.
    void Started(ChangePositionTutor& tutor)
    {
        tutor.Start();
        Frames(120);
    }
    // Dereferences the controller of the current home map, so a farm must be loaded first.
    static IsoBaseTouchController& Touch() { return *Home().DefTouchController; }

    engine::RoutineRunner _host{_application};
    // Declared after the host and therefore destroyed before it. GoogleTest builds a new fixture
    // for each test, so no tutorial carries over into the next one.
    std::shared_ptr<ChangePositionTutor> Tutor = std::make_shared<ChangePositionTutor>();
};

TEST_F(ChangePositionTutorTest, NeededFromTheSettingsCountOfProductionBuildingsAtTheSettingsLevel)
{
    // Ids 1, 2 and 4 are dairies and 3 is the fixed production, which makes four; the field with
    // id 6 is left out. Four is below the threshold of 5 but meets a threshold of 4, so the bound
    // is inclusive.
    LoadFarm("[1,220,40,69,0],[2,220,22,90,0],[3,221,26,69,0],[4,220,22,73,0],[6,300,30,60,0]");
    EXPECT_FALSE(ChangePositionTutor::NeedTutor()) << "four production buildings (the field is none) of five";
    Game::Static->Settings->CHANGE_POSITION_TUTOR_NEED_PROD = 4;
    EXPECT_TRUE(ChangePositionTutor::NeedTutor()) << "the one that cannot move counts too";

    Game::Static->Settings->LEVEL_NEED_CHANGE_POSITION_TUTOR = 9999;
    EXPECT_FALSE(ChangePositionTutor::NeedTutor()) << "below the settings' level";
    Game::Static->Settings->LEVEL_NEED_CHANGE_POSITION_TUTOR = 0;
    // The level goes back to 0 first, so the stored 3 is the one thing left that can turn the
    // answer to false.
    Game::User->Settings->SetInt(ChangePositionTutor::TUTOR_KEY, 3);
    EXPECT_FALSE(ChangePositionTutor::NeedTutor()) << "done";
}

TEST_F(ChangePositionTutorTest, TheNearestMovableBuiltProductionIsChosenTheMapsOrderBreakingTies)
{
    // Nearer than the two dairies at distance 4: a field, a fixed building and a dairy being built.
    LoadFarm("[1,300,23,69,0],[2,221,22,70,0],[7,220,21,69,0],[3,220,26,69,0],[4,220,22,73,0],[5,220,10,50,0]");
    // The state is changed after loading. Dairy 7 at (21, 69) is one cell away and would win over
    // the two at distance 4 if buildings under construction were accepted.
    Shown(7).UserMapObject->State.SetValue(UserMapObject::STATE_BUILD);
    // Called without Start, so the single log checked below comes from the choice itself.
    MapObject* chosen = Tutor->FindClosestMapObject();
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->Id(), 3) << "(26, 69) comes before (22, 73) in the map's list";
    ASSERT_EQ(PosLogs().size(), 1u);
    EXPECT_EQ(PosLogs()[0], (Json{{"step", "choose_obj"}, {"obj_id", 3}, {"entity_id", DAIRY}}));
}

TEST_F(ChangePositionTutorTest, ATapOnTheBuildingThenEmptyGroundTwiceEndsWithResultFalseAfterFourLogs)
{
    LoadFiveDairies();
    Started(*Tutor);
    // Steps 1 and 2 each choose a building, hence two "choose_obj" logs after one "start".
    ASSERT_EQ(Steps(PosLogs()), (std::vector<std::string>{"start", "choose_obj", "choose_obj"}));
    EXPECT_EQ(Counter(), 2);
    // A squared distance of 8 allows the character to be up to two cells off on both axes: 2 * 2 +
    // 2 * 2 = 8.
    EXPECT_LE(SquaredDistance(Home().Player->Position(), Shown(3).Position()), 8) << "the character stands by the chosen building";

    // The tap on the building has to come first: it makes the next tap on empty ground count as
    // closing the panel. Without it the first empty tap would already end the tutorial.
    Touch().OnObjectUpEvent.Invoke(&Shown(3));
    Touch().OnWorldPointClickNoObjectEvent.Invoke({});
    EXPECT_EQ(PosLogs().size(), 3u) << "the tap closed the building's panel: the wait goes on";
    EXPECT_FALSE(Tutor->IsDisposed());

    Touch().OnWorldPointClickNoObjectEvent.Invoke({});
    const std::vector<Json> logs = PosLogs();
    ASSERT_EQ(Steps(logs), (std::vector<std::string>{"start", "choose_obj", "choose_obj", "end"}));
    EXPECT_EQ(logs[3], (Json{{"step", "end"}, {"result", false}}));
    EXPECT_EQ(Counter(), 3);
    EXPECT_TRUE(ChangePositionTutor::WasTutor());
    EXPECT_TRUE(Tutor->IsDisposed());
}

TEST_F(ChangePositionTutorTest, StartingToMoveAnyBuildingEndsWithResultTrue)
{
    LoadFiveDairies();
    Started(*Tutor);
    // Building 5 is not the chosen one, which is 3, so the move of another building must be
    // accepted as well.
    Home().Editor->OnStartMoveObjectEvent.Invoke(&Shown(5));
    ASSERT_EQ(PosLogs().size(), 4u);
    EXPECT_EQ(PosLogs()[3], (Json{{"step", "end"}, {"result", true}}));
    EXPECT_EQ(Counter(), 3);
}

TEST_F(ChangePositionTutorTest, LeavingTheFarmWhileWaitingKeepsStepTwoForTheNextStart)
{
    LoadFiveDairies();
    Started(*Tutor);
    // The tutorial is disposed with the counter still at 2, so leaving the farm is not stored as
    // completion.
    Game::MapLoader->MapChangeEvent.Invoke(nullptr);
    EXPECT_TRUE(Tutor->IsDisposed());
    EXPECT_EQ(Counter(), 2);
    Touch().OnWorldPointClickNoObjectEvent.Invoke({});
    EXPECT_EQ(PosLogs().size(), 3u) << "nobody waits any more";

    auto again = std::make_shared<ChangePositionTutor>();
    Started(*again);
    // The queue still holds the first run's three logs, and the second run adds two, which gives
    // five.
    EXPECT_EQ(Steps(PosLogs()), (std::vector<std::string>{"start", "choose_obj", "choose_obj", "choose_obj", "choose_obj"}))
        << "the skipped step 1 and step 2 choose again; no second start";
    // No building was tapped in this run, so there is no panel to close and one tap on empty
    // ground is enough to finish.
    Touch().OnWorldPointClickNoObjectEvent.Invoke({});
    EXPECT_EQ(Counter(), 3);
}

TEST_F(ChangePositionTutorTest, PlacingABuildingStartsTheTutorialOnlyWhenItIsNeeded)
{
    LoadFarm("[1,220,40,69,0],[2,220,22,90,0],[3,220,26,69,0],[4,220,22,73,0]");
    // The controller must exist before the event is triggered, since it is what starts the
    // tutorial in response.
    TutorController controller;
    EventController::TriggerEvent(MapEvents::UserMapObjectStartBuild{Shown(1).UserMapObject});
    EXPECT_FALSE(controller.TutorsHasType<ChangePositionTutor>()) << "four production buildings of five";

    // The event names a building already on the map, so the count stays at four. Lowering the
    // threshold from 5 to 4 is the one difference between the two triggers.
    Game::Static->Settings->CHANGE_POSITION_TUTOR_NEED_PROD = 4;
    EventController::TriggerEvent(MapEvents::UserMapObjectStartBuild{Shown(1).UserMapObject});
    EXPECT_TRUE(controller.TutorsHasType<ChangePositionTutor>());
}

} // namespace
