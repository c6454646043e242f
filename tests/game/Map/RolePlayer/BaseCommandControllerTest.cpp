// A character's command queue: priorities overtake only waiting commands, a
// head that may not start is dropped, the two ways of clearing the queue,
// script steps, and walks refused while an interaction drives the character.

#include "game/Map/RolePlayer/RolePlayFixture.h"

#include "Map/RolePlayer/Commands/GoToCommand.h"
#include "Map/RolePlayer/ScriptDepartament/ScriptEmployerBase.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Status = RoleCommandBase::CommandStatus;

// Each test drives one character's queue with probes that stay open until End() is called and that
// write their name into Runs when they start. Nothing ends by itself, so a test can stop between
// two steps and read both the order of starts and the status of each waiting command.
class BaseCommandControllerTest : public test::RolePlayFixture {
protected:
    // Only builds the command and ties it to this character's queue. It does not run until the
    // test passes it to AddCommand.
    std::shared_ptr<test::ProbeCommand> Probe(const std::string& name, int priority = 1)
    {
        return std::make_shared<test::ProbeCommand>(Commands(), name, Runs, priority);
    }
};

TEST_F(BaseCommandControllerTest, PrioritiesOvertakeOnlyWaitingCommandsAndEqualOnesKeepTheirOrder)
{
    ASSERT_TRUE(Load(Island(), MapKind::MapIsland));
    const auto walk = Probe("walk");
    const auto first = Probe("first");
    const auto second = Probe("second");
    const auto urgent = Probe("urgent", 100);
    Commands().AddCommand(walk);
    EXPECT_EQ(Runs, std::vector<std::string>{"walk"}) << "an empty queue runs its command at once";
    Commands().AddCommand(first);
    Commands().AddCommand(second);
    // The queue is walk, first, second at this point. Priority 100 beats the waiting 1s but not
    // the running head, which gives walk, urgent, first, second.
    Commands().AddCommand(urgent);
    ASSERT_EQ(Commands().CommandQueue().size(), 4u);
    EXPECT_EQ(Commands().CommandQueue()[1], urgent) << "before the waiting ones, behind the running one";

    // No frame runs between these calls: ending the head starts the next command inside End()
    // itself. The probe called second is left running.
    walk->End();
    urgent->End();
    first->End();
    EXPECT_EQ(Runs, (std::vector<std::string>{"walk", "urgent", "first", "second"}));
    EXPECT_EQ(walk->Status, Status::StatusDisposed);
    EXPECT_TRUE(walk->ExecutePromise.IsResolved());
}

TEST_F(BaseCommandControllerTest, AHeadThatMayNotStartIsDroppedWithItsPromiseLeftPending)
{
    ASSERT_TRUE(Load(Island(), MapKind::MapIsland));
    const auto walk = Probe("walk");
    const auto refused = Probe("refused");
    const auto next = Probe("next");
    Commands().AddCommand(walk);
    Commands().AddCommand(refused);
    Commands().AddCommand(next);
    // Set while the command already waits, so the result shows that permission is asked when a
    // command reaches the head and not only when it is queued.
    refused->MayStart = false;

    // One call moves the queue by two places: walk ends, refused is dropped at the head and next
    // starts.
    walk->End();
    EXPECT_EQ(refused->Status, Status::StatusDisposed);
    // Whoever waits on this promise hears neither success nor failure, so work that must follow a
    // command cannot rely on it settling.
    EXPECT_TRUE(refused->ExecutePromise.IsPending());
    EXPECT_EQ(Runs, (std::vector<std::string>{"walk", "next"}));
}

TEST_F(BaseCommandControllerTest, ClearingTheQueueCancelsTheHeadOrKeepsItWithWhatHasEnded)
{
    ASSERT_TRUE(Load(Island(), MapKind::MapIsland));
    const auto walk = Probe("walk");
    const auto a = Probe("a");
    const auto b = Probe("b");
    Commands().AddCommand(walk);
    Commands().AddCommand(a);
    Commands().AddCommand(b);

    // With false the running head stays and the two behind it leave the queue undisposed, which is
    // what lets the same object be added again below.
    Commands().RemoveCommands(false);
    ASSERT_EQ(Commands().CommandQueue().size(), 1u);
    EXPECT_EQ(Commands().CurrentCommand(), walk.get());
    EXPECT_EQ(a->Status, Status::StatusInQueue) << "left to be queued again";
    EXPECT_TRUE(walk->IsRunning());

    Commands().AddCommand(a);
    Commands().RemoveCommands(true);
    EXPECT_TRUE(Commands().CommandQueue().empty());
    EXPECT_EQ(walk->Status, Status::StatusDisposed);
    EXPECT_EQ(a->Status, Status::StatusDisposed);
    // The head alone rejects, and the FORCE_COMPLETE text tells a cancellation apart from other
    // errors.
    ASSERT_TRUE(walk->ExecutePromise.IsRejected());
    EXPECT_EQ(engine::DescribeException(walk->ExecutePromise.Error()), RoleCommandBase::FORCE_COMPLETE);
    EXPECT_TRUE(a->ExecutePromise.IsPending()) << "a waiting command is dropped, not cancelled";
}

TEST_F(BaseCommandControllerTest, HasTargetInCommandsCountsAnEndedHeadStillInTheQueue)
{
    ASSERT_TRUE(Load(Island(), MapKind::MapIsland));
    // A step made with true holds its command open until the test ends it. The step itself is the
    // target looked up below, not the command it makes.
    const auto step = Step("step", true);
    engine::Promise<void> done = Commands().RunCommand(*step);
    ASSERT_NE(step->Last(), nullptr);
    EXPECT_TRUE(done.IsPending());
    EXPECT_TRUE(Commands().HasTargetInCommands(step.get()));

    step->Last()->ForceComplete();
    EXPECT_TRUE(Commands().HasTargetInCommands(step.get())) << "cancelled, it stays at the head until the next run";
    // ForceComplete settles the command but does not advance the queue. RunNext is what takes the
    // ended head out.
    Commands().RunNext();
    EXPECT_FALSE(Commands().HasTargetInCommands(step.get()));

    EXPECT_TRUE(Commands().RunCommand(*Step("instant", false)).IsResolved()) << "a step that acts at once";
    Commands().Dispose();
    const auto late = Step("late", true);
    EXPECT_TRUE(Commands().RunCommand(*late).IsPending()) << "after disposal the promise never settles";
    EXPECT_TRUE(Commands().CommandQueue().empty());
}

TEST_F(BaseCommandControllerTest, GoToIsRefusedUnderAnInteractionAndReplacesTheQueueAfterAWalk)
{
    ASSERT_TRUE(Load(Island(), MapKind::MapIsland));
    Figure().TryRunScript(ScriptOf(10, NPCScript::SCRIPT_TYPE_INTERACTION, {Step("talk", true)})).Done([] {}, [](const std::exception_ptr&) {});
    // Measured instead of assumed, because the running script may have commands of its own here.
    // An equal size afterwards shows that the refused walk neither added to the queue nor cleared
    // it.
    const std::size_t queued = Commands().CommandQueue().size();
    EXPECT_EQ(Commands().GoTo(START + IsoCell{2, 0}), nullptr);
    EXPECT_EQ(Commands().CommandQueue().size(), queued);
    Figure().EndScript();
    Frame(); // the component lets go of the ended interaction a frame later

    const auto first = Commands().GoTo(START + IsoCell{3, 0});
    ASSERT_NE(first, nullptr);
    // Puts a second command in the queue, so the next GoTo has more than the walk to throw out.
    const auto behind = Probe("behind");
    Commands().AddCommand(behind);
    const auto second = Commands().GoTo(START + IsoCell{0, 3});
    EXPECT_EQ(first->Status, Status::StatusDisposed);
    EXPECT_EQ(behind->Status, Status::StatusDisposed) << "the whole queue goes with the walk at its head";
    EXPECT_EQ(Commands().CurrentCommand(), second.get());
}

} // namespace
