// Step-sequence tutorials over a small tutorial of four test steps on the
// home farm: resuming at the stored step, the counter stored after each step,
// a rejected step, a map change (and a reload) before a step settles, a
// finished tutorial, the map's cut scene and the staged characters.

#include "game/Map/MapSceneFixture.h"

#include "Game.h"
#include "Map/Components/MapDeferredsComponent.h"
#include "Map/Components/MapObjectNPCClotheComponent.h"
#include "Map/Components/MapObjectPersComponent.h"
#include "Map/MapBase.h"
#include "Map/MapLoader.h"
#include "Map/MapObject.h"
#include "Tutors/StepsTutor/ComplexTutor.h"
#include "Tutors/StepsTutor/ComplexTutorStep.h"
#include "User/Map/UserMapObject.h"
#include "User/UserData.h"
#include "User/UserSettings.h"
#include "Utils/Utils.h"

#include "engine/core/RoutineRunner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr const char* TEST_STEPS_KEY = "test_steps";
constexpr int TEST_STEPS = 4;

class TestStepsTutor;

// A step that does no work of its own: it notes its run and its disposal in the tutor's journal
// and ends when the test settles its promise.
class TestStep : public ComplexTutorStep {
public:
    // Defined further down, because turning the tutor into its ComplexTutor base and reaching its
    // members needs the complete class.
    TestStep(TestStepsTutor& tutor, int id);
    engine::Promise<void> Run() override;

protected:
    void Dispose() override;

private:
    TestStepsTutor& _owner;
    int _id;
};

class TestStepsTutor : public ComplexTutor {
public:
    std::string TutorKey() const override { return TEST_STEPS_KEY; }
    int StepsCount() const override { return TEST_STEPS; }
    // Steps are made in the order of their ids, so a step's place in the list, its id and its
    // index in Results are the same number. The journal entry shows when the tutorial asks for
    // them.
    std::vector<std::unique_ptr<ComplexTutorStep>> StepsFactory() override
    {
        std::vector<std::unique_ptr<ComplexTutorStep>> steps;
        for (int id = 0; id < TEST_STEPS; ++id) {
            steps.push_back(std::make_unique<TestStep>(*this, id));
        }
        Journal.push_back("steps made");
        return steps;
    }
    // Read from a field so that a test can turn the cut scene off; it has to be set before Start.
    bool NeedCutscene() const override { return WithCutscene; }
    engine::Promise<void> Init() override
    {
        Journal.push_back("init");
        return engine::Promise<void>::Resolved();
    }
    void OnTutorEnd() override { Journal.push_back("end"); }
    std::string ToString() const override { return "TestStepsTutor"; }

    bool WithCutscene = true;
    std::vector<std::string> Journal;
    // One promise for each step, pending until a test settles it. This is how a test decides when
    // a step ends and whether it fails.
    std::vector<engine::Promise<void>> Results{TEST_STEPS};
};

TestStep::TestStep(TestStepsTutor& tutor, int id) : ComplexTutorStep(tutor), _owner(tutor), _id(id) {}

engine::Promise<void> TestStep::Run()
{
    _owner.Journal.push_back("run " + std::to_string(_id));
    // The returned copy shares its state with the entry in Results, so settling that entry ends
    // the step for the tutorial.
    return _owner.Results[static_cast<std::size_t>(_id)];
}

void TestStep::Dispose() { _owner.Journal.push_back("dispose " + std::to_string(_id)); }

class ComplexTutorTest : public test::MapSceneFixture {
protected:
    ComplexTutorTest()
    {
        // The host is a member of this fixture, so the destructor takes the pointer back in its
        // body, before the members are destroyed; otherwise it would be left dangling.
        Utils::setMainContainer(&_host);
        Game::User->Settings = std::make_shared<UserSettings>();
        // Two objects stand on the farm because the hand test needs two different targets.
        SetFarm(R"({"map":[[1,100,20,66,0],[2,100,24,66,0]]})");
        EXPECT_TRUE(Load(Farm()));
        Frames(2);
    }
    ~ComplexTutorTest() override { Utils::setMainContainer(nullptr); }
    static int Counter() { return Game::User->Settings->Get<int>(TEST_STEPS_KEY); }
    static void SetCounter(int step) { Game::User->Settings->Set(TEST_STEPS_KEY, step, false); }
    // A map without the component counts as having no cut scene.
    static bool InCutscene()
    {
        auto* deferreds = Game::Map()->GetMapComponent<MapDeferredsComponent>();
        return deferreds != nullptr && deferreds->HasCutSceneKey(TEST_STEPS_KEY);
    }
    // Counts the "flash" entries among the actions sent, which is how a settings save shows up
    // here.
    long SettingsSent() const
    {
        const std::vector<std::string> actions = Actions();
        return std::count(actions.begin(), actions.end(), "flash");
    }
    // Past the default wait's half second.
    void Started(TestStepsTutor& tutor)
    {
        tutor.Start();
        Frames(40);
    }

    engine::RoutineRunner _host{_application};
    std::shared_ptr<TestStepsTutor> Tutor = std::make_shared<TestStepsTutor>();
};

TEST_F(ComplexTutorTest, AtStepTwoOfFourTheDoneStepsAreDisposedUnrunAndEachLaterStepIsStored)
{
    // With the counter at 2, steps 0 and 1 are done. They are still built with the rest, so they
    // have to be disposed without being run.
    SetCounter(2);
    Started(*Tutor);
    EXPECT_EQ(Tutor->Journal, (std::vector<std::string>{"steps made", "init", "dispose 0", "dispose 1", "run 2"}));
    EXPECT_TRUE(InCutscene());

    // The counter holds the number of the next step, so finishing step 2 stores 3. It is checked
    // with no frame between, so the save happens as the promise resolves.
    Tutor->Results[2].Resolve();
    EXPECT_EQ(Counter(), 3);
    Tutor->Results[3].Resolve();
    // 4 equals StepsCount, which is the stored mark of a finished tutorial.
    EXPECT_EQ(Counter(), 4);
    EXPECT_EQ(Tutor->Journal, (std::vector<std::string>{"steps made", "init", "dispose 0", "dispose 1", "run 2",
                                  "dispose 2", "run 3", "dispose 3", "end"}));
    EXPECT_TRUE(Tutor->IsDisposed());
    // The cut scene is looked at after two more frames, unlike the journal and the counter, which
    // are right at once.
    Frames(2);
    EXPECT_FALSE(InCutscene()) << "the end of the tutorial ends its cut scene";
    // Steps 2 and 3 make two saves; the counter written by SetCounter adds none.
    EXPECT_EQ(SettingsSent(), 2) << "each finished step goes to the server at once";
}

TEST_F(ComplexTutorTest, ARejectedStepKeepsTheCounterAndTheRestNeverRuns)
{
    SetCounter(1);
    Started(*Tutor);
    // On a failure the counter stays at 1 instead of moving to 2. The later steps are disposed
    // without running, which is why the journal ends with "dispose 3" but has no "run 2".
    Tutor->Results[1].Reject(std::make_exception_ptr(std::runtime_error("step failed")));
    EXPECT_EQ(Counter(), 1) << "the next start resumes at the failed step";
    EXPECT_TRUE(Tutor->IsDisposed());
    EXPECT_EQ(std::count(Tutor->Journal.begin(), Tutor->Journal.end(), "run 2"), 0);
    EXPECT_EQ(Tutor->Journal.back(), "dispose 3");
    Frames(2);
    EXPECT_FALSE(InCutscene());
}

TEST_F(ComplexTutorTest, AStepSettlingAfterAMapChangeOrAReloadStoresNothingAndRunsNoFurther)
{
    Started(*Tutor);
    Tutor->Results[0].Resolve();
    ASSERT_EQ(Counter(), 1);
    // Fires the event alone while the farm stays loaded, so it is the tutorial's own listener that
    // disposes it.
    Game::MapLoader->MapChangeEvent.Invoke(nullptr);
    EXPECT_TRUE(Tutor->IsDisposed());
    EXPECT_EQ(Tutor->Journal.back(), "dispose 3") << "every step is disposed with the tutorial";

    // The promise outlives the disposal, so its continuation has to notice that the tutorial is
    // over before it stores 2 or starts step 2.
    Tutor->Results[1].Resolve();
    EXPECT_EQ(Counter(), 1) << "the step that settled late is not stored";
    EXPECT_EQ(std::count(Tutor->Journal.begin(), Tutor->Journal.end(), "run 2"), 0) << "nor does the next step run";

    // A new tutorial, as after a reload: it reads the stored 1 and so waits on its step 1.
    auto reloaded = std::make_shared<TestStepsTutor>();
    Started(*reloaded);
    // Taken before the reset, because Results goes away with the tutorial. The copy lets the step
    // settle when its owner no longer exists, so the continuation must not touch the tutorial
    // without checking.
    engine::Promise<void> late = reloaded->Results[1];
    reloaded->Dispose(false);
    reloaded.reset();
    late.Resolve();
    EXPECT_EQ(Counter(), 1) << "a step settling after its tutorial has gone saves nothing";
}

TEST_F(ComplexTutorTest, AFinishedTutorialBuildsItsStepsAndEndsAtOnce)
{
    SetCounter(TEST_STEPS);
    // No frames are run here: with 4 stored the tutorial is over within Start, before the opening
    // wait and without Init.
    Tutor->Start();
    EXPECT_EQ(Tutor->Journal.front(), "steps made");
    EXPECT_EQ(std::count(Tutor->Journal.begin(), Tutor->Journal.end(), "init"), 0);
    EXPECT_TRUE(Tutor->IsDisposed());
    EXPECT_FALSE(Tutor->HasEndCutscene());
    // Runs past the opening wait, to show that nothing was left behind that would change the
    // counter.
    Frames(40);
    EXPECT_EQ(Counter(), TEST_STEPS);
}

TEST_F(ComplexTutorTest, WithoutACutsceneTheMapIsNotTaken)
{
    Tutor->WithCutscene = false;
    Started(*Tutor);
    EXPECT_FALSE(Tutor->HasEndCutscene());
    EXPECT_FALSE(InCutscene());
    EXPECT_EQ(Tutor->Journal.back(), "run 0");
    // Step 0 is still pending, so the test ends the tutorial itself before the fixture takes the
    // map apart.
    Tutor->Dispose(false);
}

TEST_F(ComplexTutorTest, ThreeStagedCharactersAtOnceStayOutOfThePlayerMapsObjects)
{
    const std::size_t objects = Farm().MapObjects().size();
    // The third argument turns the character and is left out for the other two, so just index 1 is
    // rotated. Two of them share "guy", which shows that equal characters can stand side by side.
    std::vector<MapObjectPersComponent*> staged{
        Tutor->CreatePers("guy", {20, 60}), Tutor->CreatePers("girl", {21, 60}, true), Tutor->CreatePers("guy", {22, 60})};
    for (std::size_t index = 0; index < staged.size(); ++index) {
        ASSERT_NE(staged[index], nullptr);
        MapObject& pers = *staged[index]->MapObject;
        // The cells run from 20 to 22 in the order of creation, so this also shows that a later
        // character does not move or replace an earlier one.
        EXPECT_EQ(pers.Position(), (IsoCell{20 + static_cast<int>(index), 60}));
        EXPECT_EQ(staged[index]->PathLengthToPortal, 5);
        EXPECT_EQ(pers.IsRotated(), index == 1);
        EXPECT_EQ(pers.GetMapComponent<MapObjectNPCClotheComponent>()->Sex, index == 1 ? "girl" : "guy");
        EXPECT_NE(staged[index]->CommandController(), nullptr) << "the character takes role-play commands";
    }
    // The count is the same as before the three were made, so code that walks the player's objects
    // does not meet them.
    EXPECT_EQ(Farm().MapObjects().size(), objects);
    EXPECT_EQ(Farm().GetMapObjectById(std::numeric_limits<std::int32_t>::max()), nullptr);
}

// A step keeps one hand per target: a second hand over the same object
// replaces the first, a missing object gets none, and removing a hand that is
// not there is silent.
TEST_F(ComplexTutorTest, AStepKeepsOneHandPerTargetAndRemovesItAtOnce)
{
    // The steps are made without starting the tutorial, as hands need no running step. The vector
    // owns them, so it must stay alive as long as the reference taken from it.
    const std::vector<std::unique_ptr<ComplexTutorStep>> steps = Tutor->StepsFactory();
    ComplexTutorStep& step = *steps.at(0);
    ASSERT_NE(Game::Map(), nullptr);
    const auto objects = Game::Map()->MapObjects();
    ASSERT_GE(objects.size(), 2u);
    MapObject* first = objects[0];
    MapObject* second = objects[1];
    step.AddTutorHandTo(nullptr);
    EXPECT_EQ(step.HandsCount(), 0);
    step.RemoveTutorHandFrom(first);
    EXPECT_EQ(step.HandsCount(), 0);
    step.AddTutorHandTo(first);
    step.AddTutorHandTo(first);
    EXPECT_EQ(step.HandsCount(), 1) << "the second hand over the object replaces the first";
    step.AddTutorHandTo(second);
    EXPECT_EQ(step.HandsCount(), 2);
    // Both hands are removed with no frame between, and the count has to be right straight away.
    step.RemoveTutorHandFrom(first);
    step.RemoveTutorHandFrom(second);
    EXPECT_EQ(step.HandsCount(), 0);
}

} // namespace

