// A story node's parameters, its generated name, its subtree and its run:
// waiting for the quests screen, skipped, failing and disposed nodes.

#include "game/UI/WindowsSystem/WindowsFixture.h"
#include "game/User/Ad/AdvertFixture.h"

#include "Static/Story/Quests/AbstractAction.h"
#include "Static/Story/Quests/ActionWithActions.h"
#include "Static/Story/Quests/LocationQuest.h"
#include "Static/Story/Quests/LocationQuests.h"
#include "Static/Story/Quests/UnknownAction.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"
#include "UI/WindowsSystem/Components/WindowsControllerExtension.h"

#include "engine/json/Node.h"
#include "engine/json/Value.h"
#include "engine/scene/Resources.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A kind with a parameter table, whose run the test settles by hand.
class TableAction : public UnknownAction {
public:
    // Each row gives an index, a name, a default text and a value type. The default stands in for
    // a missing or null entry: an empty list reads "7" at index 0, while index 5, which has no
    // row, reads as empty text. The table is static because callers receive a pointer to it.
    const std::vector<ParamValue>* ParamValues() const override
    {
        static const std::vector<ParamValue> values{
            {0, "a", "7", ParamValue::ValueType::Int},
            {1, "b", "0", ParamValue::ValueType::Int},
            {2, "c", "1.5", ParamValue::ValueType::Float},
        };
        return &values;
    }
    engine::Promise<void> Execute() override
    {
        // The count rises before the promise is handed out, so a test can tell a run that is held
        // on Work from one that never started. The returned copy shares its state with Work:
        // resolving Work later ends the run.
        ++Executed;
        return Work;
    }
    engine::Promise<void> SkipExecute() override
    {
        // Ends at once without touching Work, so a skipped node resolves even while its Work is
        // still pending.
        ++Skipped;
        return engine::Promise<void>::Resolved();
    }
    void OnSkip() override { ++SkipCalls; }

    engine::Promise<void> Work;
    int Executed = 0;
    int Skipped = 0;
    int SkipCalls = 0;
};

// A kind that reads its first parameter as an integer when it runs.
class IntParamAction : public UnknownAction {
public:
    engine::Promise<void> Execute() override
    {
        // Called only for its exception: text such as "x" throws out of Execute before there is a
        // promise to reject, so Run itself has to turn the throw into a rejection.
        IntParam(0);
        return engine::Promise<void>::Resolved();
    }
};

class AbstractActionTest : public ::testing::Test {
protected:
    // Skip() and MaxId() are static, so a value left by one test would be seen by the next.
    // Resetting on both sides also shields tests that do not use this fixture.
    AbstractActionTest() { AbstractAction::ResetStatics(); }
    ~AbstractActionTest() override { AbstractAction::ResetStatics(); }

    // The text is spliced into the record as it stands, so it must be a complete JSON array. The
    // fixed id 3 is what appears later in the generated name and in the written record.
    static std::shared_ptr<TableAction> WithParams(const std::string& params)
    {
        auto action = std::make_shared<TableAction>();
        action->Create(engine::json::Node(engine::json::Value::parse(R"({"id": 3, "params": )" + params + "}")));
        return action;
    }
};

TEST_F(AbstractActionTest, ParametersReadTheirTextOrTheDefaultOfAMissingEntry)
{
    struct Case {
        const char* Params;
        int Index;
        const char* Text;
        int Int;
        bool Bool;
        float Float;
    };
    // A null entry takes the default, but an empty string counts as given and reads as zero.
    // Numbers tolerate the blanks and sign of " +1 " while the text keeps them. Only 1 reads as
    // true: 2, 5 and 7 are all false.
    const Case cases[] = {
        {R"(["5", null])", 1, "0", 0, false, 0.0f},
        {R"(["5", ""])", 1, "", 0, false, 0.0f},
        {R"(["5"])", 0, "5", 5, false, 5.0f},
        {R"(["2"])", 0, "2", 2, false, 2.0f},
        {R"(["1"])", 0, "1", 1, true, 1.0f},
        {R"([" +1 "])", 0, " +1 ", 1, true, 1.0f},
        {R"([])", 0, "7", 7, false, 7.0f},
        {R"([])", 5, "", 0, false, 0.0f},
    };
    for (const Case& c : cases) {
        const auto action = WithParams(c.Params);
        EXPECT_EQ(action->StringParam(c.Index), c.Text) << c.Params;
        EXPECT_EQ(action->IntParam(c.Index), c.Int) << c.Params;
        EXPECT_EQ(action->BoolParam(c.Index), c.Bool) << c.Params;
        EXPECT_FLOAT_EQ(action->FloatParam(c.Index), c.Float) << c.Params;
    }
}

TEST_F(AbstractActionTest, FloatsReadInvariantTextAndAnIntegerParameterOfOtherTextFails)
{
    // The comma is a group separator, so "1,000.5" reads as 1000.5. For "x" the readers differ: a
    // float falls back to 0, while an integer or a bool throws.
    const auto action = WithParams(R"(["1,000.5", "x", "-2.5e1"])");
    EXPECT_FLOAT_EQ(action->FloatParam(0), 1000.5f);
    EXPECT_FLOAT_EQ(action->FloatParam(1), 0.0f);
    EXPECT_FLOAT_EQ(action->FloatParam(2), -25.0f);
    EXPECT_THROW(action->IntParam(1), std::invalid_argument);
    EXPECT_THROW(action->BoolParam(1), std::invalid_argument);
}

TEST_F(AbstractActionTest, WritingFillsTheDefaultsRoundsFloatsToEvenAndLeavesTheGeneratedNameOut)
{
    // 0.125 lies exactly between 0.12 and 0.13, and the even last digit wins; rounding halves up
    // would write 0.13. The null entry is written as its default, "7".
    const auto action = WithParams(R"([null, "4", "0.125"])");
    const engine::json::Value written = action->Serialize();
    // The expected record has no name key although Name() returns a text: a generated name is not
    // stored, and only one given through SetName is written.
    EXPECT_EQ(written, engine::json::Value::parse(R"({"type": "unknown", "id": 3, "params": ["7", "4", "0.12"]})"));
    EXPECT_EQ(action->Name(), "Неизвестное задание 3");
    // Trailing zeros are dropped as well, so a float text may change on writing without changing
    // its value.
    EXPECT_EQ(WithParams(R"([null, null, "2.0"])")->Serialize()["params"][2], "2");
    action->SetName("named");
    EXPECT_EQ(action->Serialize()["name"], "named");
}

TEST_F(AbstractActionTest, TheSubtreeIsWalkedInPreOrder)
{
    const auto node = AbstractAction::OfAction(engine::json::Node(engine::json::Value::parse(R"({"type": "sync_actions", "id": 1,
        "act": [{"type": "timer", "id": 2, "act": [{"type": "timer", "id": 3}]}, {"type": "timer", "id": 4}]})")), nullptr);
    std::vector<int> ids;
    for (const AbstractAction* action : node->GetAllActions()) {
        ids.push_back(action->Id());
    }
    // Node 3 is a child of 2 and so comes before 4, the sibling of 2; a walk level by level would
    // give 1, 2, 4, 3.
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(AbstractAction::MaxId(), 4);
}

TEST_F(AbstractActionTest, ARunExecutesMarksAndDisposesTheNodeWhichNeverRunsAgain)
{
    const auto action = WithParams("[]");
    const engine::Promise<void> run = action->Run();
    EXPECT_EQ(action->Executed, 1);
    EXPECT_TRUE(run.IsPending());
    EXPECT_TRUE(action->ExecutePromise.IsPending());
    // Settling Work carries through to the run within this call, so the checks below need no
    // frames in between.
    action->Work.Resolve();
    EXPECT_TRUE(run.IsResolved());
    EXPECT_TRUE(action->ExecutePromise.IsResolved());
    EXPECT_TRUE(action->IsDisposed);
    // Disposal closes both ways of starting the node, and the rejection comes before Execute: the
    // count stays at 1.
    EXPECT_TRUE(action->Run().IsRejected());
    EXPECT_TRUE(action->RunMany().IsRejected());
    EXPECT_EQ(action->Executed, 1);
}

TEST_F(AbstractActionTest, AFailingNodeIsDisposedAndFailsItsSequenceWhichStopsThere)
{
    auto failing = WithParams(R"(["x"])");
    // Rejected before the run starts, so the sequence has already failed when RunSequence returns.
    // The "x" parameter plays no part, because this kind never reads it.
    failing->Work.Reject(std::make_exception_ptr(std::runtime_error("broken")));
    auto after = WithParams("[]");
    auto disposedFirst = WithParams("[]");
    disposedFirst->Dispose();
    const engine::Promise<void> sequence = ActionWithActions::RunSequence({failing, after});
    EXPECT_TRUE(sequence.IsRejected());
    EXPECT_TRUE(failing->IsDisposed);
    EXPECT_EQ(after->Executed, 0);
    // The node after can be used again because the first sequence never reached it. Here the
    // failure comes from running a node that was disposed beforehand.
    EXPECT_TRUE(ActionWithActions::RunSequence({disposedFirst, after}).IsRejected());
    EXPECT_EQ(after->Executed, 0);
}

TEST_F(AbstractActionTest, ANodeWhoseRunThrowsIsRejectedWithThatErrorAndDisposed)
{
    auto action = std::make_shared<IntParamAction>();
    action->Create(engine::json::Node(engine::json::Value::parse(R"({"id": 3, "params": ["x"]})")));
    std::string message;
    // The error arrives as an exception_ptr and must be rethrown to see its type. An error of
    // another type would leave the message empty and fail the check below.
    action->Run().Catch([&message](const std::exception_ptr& error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::invalid_argument& thrown) {
            message = thrown.what();
        }
    });
    EXPECT_NE(message.find("no integer: x"), std::string::npos) << message;
    EXPECT_TRUE(action->IsDisposed);
    // ExecutePromise does not settle when the run throws, so code that waits on it alone would
    // never hear of the failure; the promise from Run does.
    EXPECT_TRUE(action->ExecutePromise.IsPending());
}

TEST_F(AbstractActionTest, ANodeStartedWhileACutSceneIsSkippedIsSkippedAndARunningOneHearsTheSkip)
{
    LocationQuest quest;
    const auto running = WithParams("[]");
    const engine::Promise<void> run = running->Run();
    // Skip keeps the address of a local quest, so it has to be cleared before this test's scope
    // ends. Setting it calls OnSkip on the running node but does not end its run, which still
    // waits for Work.
    AbstractAction::Skip().SetValue(&quest);
    EXPECT_EQ(running->SkipCalls, 1);
    const auto started = WithParams("[]");
    EXPECT_TRUE(started->Run().IsResolved());
    // A node started during the skip gets OnSkip too, then SkipExecute in place of Execute.
    EXPECT_EQ(started->SkipCalls, 1);
    EXPECT_EQ(started->Skipped, 1);
    EXPECT_EQ(started->Executed, 0);
    AbstractAction::Skip().SetValue(nullptr);
    running->Work.Resolve();
    EXPECT_TRUE(run.IsResolved());
}

} // namespace

namespace {

// The main scene's window stack, with the quests screen's template.
class AbstractActionScreensTest : public test::AdvertFixture {
protected:
    AbstractActionScreensTest() : AdvertFixture(nullptr, true)
    {
        // Opening the quests screen needs a template under this name; the builder supplies one for
        // the test.
        engine::Resources::Register("Windows/QuestsScreen", windowstest::WindowBuilder);
        AbstractAction::ResetStatics();
    }
    // The stand-in quests screen must not be what a later test opens.
    ~AbstractActionScreensTest() override
    {
        AbstractAction::ResetStatics();
        engine::Resources::Clear();
    }
};

TEST_F(AbstractActionScreensTest, ARunWaitsForTheQuestsScreenToCloseAndOneFrameMore)
{
    ASSERT_NE(Game::Windows(), nullptr);
    AbstractWindow* screen = WindowsControllerExtension::OpenQuestsScreen(*Game::Windows());
    ASSERT_NE(screen, nullptr);
    Frames(5);
    auto action = std::make_shared<TableAction>();
    // Work is settled in advance, so the open screen is the only thing left that can hold the run
    // back.
    action->Work.Resolve();
    const engine::Promise<void> run = action->Run();
    Frames(5);
    EXPECT_EQ(action->Executed, 0);
    screen->Close();
    EXPECT_EQ(action->Executed, 0) << "one frame after the close";
    Frames(1);
    EXPECT_EQ(action->Executed, 1);
    EXPECT_TRUE(run.IsResolved());
}

} // namespace
