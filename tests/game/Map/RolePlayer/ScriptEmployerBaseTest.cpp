// Script employers: which of two scripts runs on a character, how a status
// reaches an employer, and how its promise tells the end from a disposal.

#include "game/Map/RolePlayer/RolePlayFixture.h"

#include "Map/Components/MapDeferredsComponent.h"
#include "Map/RolePlayer/ScriptDepartament/ScriptEmployerBase.h"
#include "Static/Story/NpcScripts/NPCScript.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using E = ScriptEmployerBase;

// Short names that keep the table below readable. The table needs these four kinds to be distinct,
// since rows that differ only in kind expect different answers.
constexpr int SCENARIO = NPCScript::SCRIPT_TYPE_SCENARIO;
constexpr int INTERACTION = NPCScript::SCRIPT_TYPE_INTERACTION;
constexpr int AUTO_RUN = NPCScript::SCRIPT_TYPE_AUTO_RUN;
constexpr int CLICK = NPCScript::SCRIPT_TYPE_CLICK_INTERACTION;
// A kind that is none of the four above. As the new kind it is expected to give -1, and as the old
// one the answer depends on the new kind.
constexpr int OTHER = 7;

// Builds an employer with no command controller, enough for tests that look only at comparisons,
// statuses and promises. Each call makes its own script, so two employers from here never share
// one.
std::shared_ptr<E> EmployerOf(int type, int id = 1) { return E::Of(std::make_shared<NPCScript>(id, type), nullptr); }

TEST(ScriptEmployerBaseTest, ANewEmployerMeetsTheCurrentOneByBothKinds)
{
    // The answer is given from the side of the new employer: expected is what CompareWith returns
    // when newType meets a character already held by oldType.
    struct Case {
        int newType;
        int oldType;
        int expected;
    };
    // The order of the two kinds matters. An interaction over a click gives WAIT_NEW_CMD, while a
    // click over an interaction gives WAIT_OLD_CMD, so a row can't be derived by swapping another
    // one.
    const Case cases[] = {
        {SCENARIO, SCENARIO, E::PLAY_NEW_CMD},
        {SCENARIO, INTERACTION, E::PLAY_NEW_CMD},
        {SCENARIO, AUTO_RUN, E::PLAY_NEW_CMD},
        {SCENARIO, CLICK, E::PLAY_NEW_CMD},
        {SCENARIO, OTHER, E::NONE_CMD},
        {INTERACTION, SCENARIO, E::WAIT_NEW_CMD},
        {INTERACTION, INTERACTION, E::WAIT_OLD_CMD},
        {INTERACTION, AUTO_RUN, E::WAIT_NEW_CMD},
        {INTERACTION, CLICK, E::WAIT_NEW_CMD},
        {INTERACTION, OTHER, E::WAIT_NEW_CMD},
        {AUTO_RUN, SCENARIO, E::END_NEW_CMD},
        {AUTO_RUN, INTERACTION, E::END_NEW_CMD},
        {AUTO_RUN, AUTO_RUN, E::END_NEW_CMD},
        {AUTO_RUN, CLICK, E::END_NEW_CMD},
        {AUTO_RUN, OTHER, E::END_NEW_CMD},
        {CLICK, SCENARIO, E::END_NEW_CMD},
        {CLICK, INTERACTION, E::WAIT_OLD_CMD},
        {CLICK, AUTO_RUN, E::PLAY_NEW_CMD},
        {CLICK, CLICK, E::PLAY_NEW_CMD},
        {CLICK, OTHER, E::NONE_CMD},
        {OTHER, SCENARIO, -1},
        {OTHER, INTERACTION, -1},
        {OTHER, OTHER, -1},
    };
    for (const Case& c : cases) {
        // Two separate scripts with ids 1 and 2, because an employer of the same script is
        // answered with END_NEW_CMD before the kinds are looked at.
        const auto fresh = EmployerOf(c.newType, 1);
        const auto current = EmployerOf(c.oldType, 2);
        EXPECT_EQ(fresh->CompareWith(current.get()), c.expected)
            << "new type " << c.newType << " over old type " << c.oldType;
    }
}

TEST(ScriptEmployerBaseTest, TheCommonRulesComeBeforeTheKinds)
{
    // Two employers are made from this one script further down, which separates "the same
    // employer" from "another employer of the same script".
    const auto script = std::make_shared<NPCScript>(1, INTERACTION);
    const auto fresh = E::Of(script, nullptr);

    EXPECT_EQ(fresh->CompareWith(nullptr), E::PLAY_NEW_CMD) << "an idle character";
    EXPECT_EQ(fresh->CompareWith(fresh.get()), E::NONE_CMD) << "itself";
    // By kind alone, an interaction over an interaction would give WAIT_OLD_CMD, so END_NEW_CMD
    // proves that the script is compared first. The temporary employer lives until the comparison
    // is done.
    EXPECT_EQ(fresh->CompareWith(E::Of(script, nullptr).get()), E::END_NEW_CMD) << "a script that already runs";

    // A live scenario would make the new interaction wait with WAIT_NEW_CMD. PLAY_NEW_CMD
    // therefore shows that a disposed current employer counts as none, and the last check shows
    // that the new one's own disposal is tested before the idle character.
    const auto gone = EmployerOf(SCENARIO, 2);
    gone->Dispose();
    EXPECT_EQ(fresh->CompareWith(gone.get()), E::PLAY_NEW_CMD) << "a disposed current employer";
    EXPECT_EQ(gone->CompareWith(nullptr), E::NONE_CMD) << "a disposed new employer";
}

TEST(ScriptEmployerBaseTest, EndingResolvesAndDisposesWhileDisposingRejects)
{
    const auto ended = EmployerOf(AUTO_RUN);
    ended->UpdateByStatus(E::PLAY);
    ended->UpdateByStatus(E::END);
    EXPECT_TRUE(ended->Promise.IsResolved());
    EXPECT_TRUE(ended->IsDisposed());
    ended->UpdateByStatus(E::STOP);
    EXPECT_EQ(ended->LastStatus, E::END) << "a disposed employer takes no status";

    // Disposed without END, the promise is rejected, so a waiting caller can tell a dropped script
    // from a finished one. LastStatus stays STOP, because disposal records no status of its own.
    const auto dropped = EmployerOf(AUTO_RUN);
    dropped->UpdateByStatus(E::STOP);
    dropped->Dispose();
    EXPECT_TRUE(dropped->Promise.IsRejected());
    EXPECT_EQ(dropped->LastStatus, E::STOP);
}

class ScriptEmployerPlayTest : public test::RolePlayFixture {
protected:
    // Ties the script to the character's own command queue, so the commands its steps build
    // compete there with whatever else the character is doing.
    static std::shared_ptr<E> EmployerOn(MapObjectPersComponent& character, std::shared_ptr<NPCScript> script)
    {
        return E::Of(std::move(script), character.SharedCommandController());
    }
};

TEST_F(ScriptEmployerPlayTest, StepsRunInOrderEachOnAnEmptiedQueueAndTheScriptThenEnds)
{
    ASSERT_TRUE(Load(Island(), MapKind::MapIsland));
    MapObjectPersComponent& npc = AddCharacter(500, START + IsoCell{2, 2});
    const auto first = Step("first", true);
    const auto speed = Step("speed", false);
    const auto last = Step("last", true);
    const auto employer = EmployerOn(npc, ScriptOf(1, SCENARIO, {first, speed, last}));
    // Put in the queue before the script plays, to show that PLAY clears the queue rather than
    // lining up behind it.
    const auto stray = std::make_shared<test::ProbeCommand>(*npc.CommandController(), "stray", Runs);
    npc.CommandController()->AddCommand(stray);

    employer->UpdateByStatus(E::PLAY);
    EXPECT_EQ(stray->Status, RoleCommandBase::CommandStatus::StatusDisposed) << "whatever the character did is dropped";
    EXPECT_EQ(StepLog, std::vector<std::string>{"first"});
    // Ending the first probe runs the next two steps inside this call, with no frame in between:
    // "speed" builds no command and is passed at once, then "last" starts and waits. Last()
    // returns a strong reference, which keeps the command alive until End() returns.
    first->Last()->End();
    EXPECT_EQ(StepLog, (std::vector<std::string>{"first", "speed", "last"})) << "a step that acts at once is done at once";
    EXPECT_TRUE(employer->Promise.IsPending());
    last->Last()->End();
    EXPECT_TRUE(employer->Promise.IsResolved());
    EXPECT_TRUE(npc.CommandController()->CommandQueue().empty());
}

TEST_F(ScriptEmployerPlayTest, AStoppedStepPlaysAgainFromItsStartButAnotherHeadIsLeftAlone)
{
    ASSERT_TRUE(Load(Island(), MapKind::MapIsland));
    MapObjectPersComponent& npc = AddCharacter(500, START + IsoCell{2, 2});
    const auto wait = Step("wait", true);
    const auto employer = EmployerOn(npc, ScriptOf(1, AUTO_RUN, {wait}));
    employer->UpdateByStatus(E::PLAY);
    // A strong reference, as the step itself holds only a weak one. It keeps the first command
    // alive after the queue drops it, so its promise can be read and the new command can't turn up
    // at the same address.
    const auto interrupted = wait->Last();

    employer->UpdateByStatus(E::STOP);
    EXPECT_TRUE(interrupted->ExecutePromise.IsRejected());
    employer->UpdateByStatus(E::PLAY);
    // The name is logged each time the step is asked for a command, so two entries mean that
    // playing again built a new one instead of resuming the old.
    EXPECT_EQ(StepLog, (std::vector<std::string>{"wait", "wait"}));
    EXPECT_NE(wait->Last(), interrupted);

    // The queue is emptied and refilled behind the employer's back. Its STOP may remove only a
    // command of its own step, so the probe now at the head must keep running.
    npc.CommandController()->RemoveCommands(true);
    const auto own = std::make_shared<test::ProbeCommand>(*npc.CommandController(), "own walk", Runs);
    npc.CommandController()->AddCommand(own);
    employer->UpdateByStatus(E::STOP);
    EXPECT_TRUE(own->IsRunning()) << "the player's own walk goes on";
}

TEST_F(ScriptEmployerPlayTest, AnEndlessScriptOfInstantStepsGoesOnFromFrameToFrame)
{
    ASSERT_TRUE(Load(Island(), MapKind::MapIsland));
    MapObjectPersComponent& npc = AddCharacter(500, START + IsoCell{2, 2});
    const auto script = ScriptOf(1, AUTO_RUN, {Step("set_speed_cmd", false)});
    // ScriptOf numbers steps from 1, so this names the only step as its own successor and the
    // script never reaches an end.
    script->ScriptCommands[0]->nextProbability = {{1, 1}};
    const auto employer = EmployerOn(npc, script);

    employer->UpdateByStatus(E::PLAY);
    // How many runs fit in the first frame is left open; the test needs only one or more, and
    // growth later.
    const std::size_t firstFrame = StepLog.size();
    EXPECT_GE(firstFrame, 1u);
    Frames(3);
    EXPECT_GT(StepLog.size(), firstFrame) << "the loop goes on in later frames instead of overflowing the stack";
    EXPECT_TRUE(employer->Promise.IsPending());
    // END must also cancel the continuation due in the next frame, or the count would still grow
    // in the three frames that follow.
    employer->UpdateByStatus(E::END);
    const std::size_t ended = StepLog.size();
    Frames(3);
    EXPECT_EQ(StepLog.size(), ended);
}

TEST_F(ScriptEmployerPlayTest, AStoppedLoopLeavesANewQueueAloneAndPlayingAgainKeepsOnePace)
{
    ASSERT_TRUE(Load(Island(), MapKind::MapIsland));
    MapObjectPersComponent& npc = AddCharacter(500, START + IsoCell{2, 2});
    const auto script = ScriptOf(1, AUTO_RUN, {Step("set_speed_cmd", false)});
    script->ScriptCommands[0]->nextProbability = {{1, 1}};
    const auto employer = EmployerOn(npc, script);
    employer->UpdateByStatus(E::PLAY);
    Frames(1);
    std::size_t before = StepLog.size();
    Frames(1);
    // Runs in one full frame, measured after an earlier frame has passed so that the runs made
    // directly by PLAY don't count. A pace of 0 would make the last comparison meaningless, hence
    // the assertion.
    const std::size_t pace = StepLog.size() - before;
    ASSERT_GT(pace, 0u);

    employer->UpdateByStatus(E::STOP);
    const auto talk = std::make_shared<test::ProbeCommand>(*npc.CommandController(), "talk", Runs);
    npc.CommandController()->AddCommand(talk);
    before = StepLog.size();
    Frames(3);
    EXPECT_EQ(StepLog.size(), before) << "a stopped script stays stopped";
    EXPECT_TRUE(talk->IsRunning()) << "the interaction's step is not wiped";

    npc.CommandController()->RemoveCommands(true);
    // Each PLAY sets the loop going again. If a STOP left its continuation alive, the four PLAYs
    // in all could leave several loops side by side, and one frame would then add more than the
    // measured pace.
    for (int i = 0; i < 3; ++i) {
        employer->UpdateByStatus(E::PLAY);
        employer->UpdateByStatus(E::STOP);
    }
    employer->UpdateByStatus(E::PLAY);
    Frames(1);
    before = StepLog.size();
    Frames(1);
    EXPECT_EQ(StepLog.size() - before, pace) << "no second loop runs alongside";
}

TEST_F(ScriptEmployerPlayTest, AnInterruptedInteractionPutsTheCharacterBackWhereItStarted)
{
    ASSERT_TRUE(Load(Island(), MapKind::MapIsland));
    const IsoCell start = START + IsoCell{2, 2};
    MapObjectPersComponent& npc = AddCharacter(500, start);
    // The waiting step keeps this script unfinished, so EndScript below interrupts it instead of
    // finding it complete.
    const auto talk = EmployerOn(npc, ScriptOf(10, INTERACTION, {Step("walk off", true)}));
    npc.TrySetNewEmployer(talk);
    npc.MapObject->SetPosition(start + IsoCell{3, 0});
    npc.EndScript();
    EXPECT_EQ(npc.MapObject->Position(), start) << "ended before completing";

    // An instant step lets the whole script finish inside TrySetNewEmployer, so the promise is
    // already resolved without a frame passing.
    const auto done = EmployerOn(npc, ScriptOf(11, INTERACTION, {Step("quick", false)}));
    npc.MapObject->SetPosition(start + IsoCell{3, 0});
    npc.TrySetNewEmployer(done);
    EXPECT_TRUE(done->Promise.IsResolved());
    EXPECT_EQ(npc.MapObject->Position(), (start + IsoCell{3, 0})) << "a completed interaction stays";
}

TEST_F(ScriptEmployerPlayTest, ACutSceneHoldsOffAnIdleScriptsPlayUntilItEnds)
{
    ASSERT_TRUE(Load(Island(), MapKind::MapIsland));
    MapObjectPersComponent& npc = AddCharacter(500, START + IsoCell{2, 2});
    auto& deferreds = Shown().AddMapComponent<MapDeferredsComponent>();
    deferreds.startCutSceneByKey("scene");
    const auto idle = EmployerOn(npc, ScriptOf(2, AUTO_RUN, {Step("idle", true)}));
    // With nobody to compare with, the answer would otherwise be PLAY_NEW_CMD; the running cut
    // scene turns it into END_NEW_CMD.
    EXPECT_EQ(idle->CompareWith(nullptr), E::END_NEW_CMD) << "no idle script starts in a cut scene";

    idle->UpdateByStatus(E::PLAY);
    // The refused PLAY isn't even noted as the last status. The step shows up just once in the log
    // at the end, so nothing of the refused call runs later.
    EXPECT_EQ(idle->LastStatus, E::NONE);
    EXPECT_TRUE(StepLog.empty());
    deferreds.endCutSceneByKey("scene");
    Frames(2);
    idle->UpdateByStatus(E::PLAY);
    EXPECT_EQ(idle->LastStatus, E::PLAY);
    EXPECT_EQ(StepLog, std::vector<std::string>{"idle"});
}

} // namespace
