// A story phrase: its texts and speakers, the chain of phrases that one skip
// passes over, its child actions cut short by the phrase's end, and a phrase
// that a locked dialogue on top refuses.

#include "game/Static/Story/Actions/Base/StoryActionFixture.h"

#include "Core/Locker.h"
#include "Static/Story/Actions/Base/TouchLockAction.h"

#include "engine/core/Unit.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Plays "dg" phrases from JSON trees in the real DialogueWindow and presses its buttons through
// their click streams. A phrase's promise resolves when its window is continued or skipped, and a
// "sync_actions" chain then starts its next phrase within the same call. Skipping also raises the
// static DialogueAction::skip, which makes phrases started before the next frame complete without
// showing. The fixture base clears that flag before and after each test, since it is shared by the
// whole process.
class DialogueActionTest : public test::StoryActionFixture {
protected:
    static void Press(const engine::Handle<engine::Button>& button) { button->OnClick().OnNext(engine::Unit{}); }
};

TEST_F(DialogueActionTest, SkippingAPhrasePassesOverThePhraseThatFollowsInTheSameFrameOnly)
{
    const auto scene = Scene(R"({"type": "sync_actions", "act": [
        {"type": "dg", "params": ["one", "fox", "owl", "1"]},
        {"type": "dg", "params": ["two", "fox", "owl", "2"]}]})");
    const engine::Promise<void> run = scene->Run();
    DialogueWindow* window = Dialogue();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->LastText(), "one");
    Seconds(0.7f);
    // The press closes phrase one and starts phrase two inside this call, while the skip flag is
    // still up. Phrase two therefore completes unseen, the whole chain resolves, and the window's
    // last text stays "one".
    Press(window->btnSkip);
    EXPECT_TRUE(run.IsResolved()) << "the second phrase shows nothing and the chain goes on at once";
    EXPECT_EQ(window->LastText(), "one");

    // One frame must pass before phrase three is started, or the flag would swallow it too.
    Frames(1);
    EXPECT_FALSE(DialogueAction::skip) << "the skip lasts one frame";
    Scene(R"({"type": "dg", "params": ["three"]})")->Run();
    ASSERT_NE(Dialogue(), nullptr);
    EXPECT_EQ(Dialogue()->LastText(), "three");
}

TEST_F(DialogueActionTest, ContinuingShowsTheNextPhraseInTheSameWindow)
{
    const auto scene = Scene(R"({"type": "sync_actions", "act": [
        {"type": "dg", "params": ["one", "fox", "owl", "1"]},
        {"type": "dg", "params": ["two", "fox", "owl", "2"]}]})");
    const engine::Promise<void> run = scene->Run();
    DialogueWindow* window = Dialogue();
    ASSERT_NE(window, nullptr);
    Seconds(0.7f);
    Press(window->btnContinue);
    // The same window object is reused for the second phrase, so the pointer taken for the first
    // one stays usable.
    EXPECT_EQ(Dialogue(), window);
    EXPECT_EQ(window->LastText(), "two");
    EXPECT_FALSE(window->leftPipka->ActiveSelf());
    EXPECT_TRUE(run.IsPending());
    Seconds(0.4f);
    Press(window->btnContinue);
    EXPECT_TRUE(run.IsResolved());
    EXPECT_TRUE(window->WasClose());
}

TEST_F(DialogueActionTest, ANameFallsBackToThePortraitUpToItsFirstUnderscore)
{
    struct Case {
        const char* Params;
        bool IsRight;
        const char* Name;
    };
    // The left side takes its portrait from the second parameter and its name from the fifth, the
    // right side from the third and the sixth. A given name wins, as "Sage" does over "owl".
    // Without one the portrait is cut at its first underscore, so "owl_sad_2" gives "owl" and not
    // "owl_sad". A null left portrait gives the "%SEX%" placeholder, while an empty right one
    // gives an empty name.
    const Case cases[] = {
        {R"(["t", "fox_happy", "owl_sad_2", "1", "", ""])", true, "owl"},
        {R"(["t", "fox_happy", "owl", "1", "", ""])", true, "owl"},
        {R"(["t", "fox_happy", "owl", "1", "", "Sage"])", true, "Sage"},
        {R"(["t", "fox_happy", "", "1", "Lis", ""])", false, "Lis"},
        {R"(["t", "fox_happy", "", "1", "", ""])", false, "fox"},
        {R"(["t", null, "", "1", "", ""])", false, "%SEX%"},
        {R"(["t", "", "", "1", "", ""])", true, ""},
    };
    for (const Case& c : cases) {
        const auto action = std::dynamic_pointer_cast<DialogueAction>(
            Scene(std::string(R"({"type": "dg", "params": )") + c.Params + "}"));
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->GetPersName(c.IsRight), c.Name) << c.Params;
    }
}

TEST_F(DialogueActionTest, APhraseEndedBeforeItsNextChildStartsStopsItsChildren)
{
    // The children run in order: a timer of one second, then the input lock. The phrase is closed
    // after 0.7 s, while the timer is still running, so the lock's turn has not come.
    const auto scene = Scene(R"({"type": "dg", "params": ["one"], "act": [
        {"type": "timer", "params": ["1"]},
        {"type": "touch_lock"}]})");
    const engine::Promise<void> run = scene->Run();
    DialogueWindow* window = Dialogue();
    ASSERT_NE(window, nullptr);
    Seconds(0.7f);
    Press(window->btnContinue);
    EXPECT_TRUE(run.IsResolved());
    // This carries the clock to 2.2 s, well past the second at which the timer would have let the
    // lock start; a shorter wait would prove nothing.
    Seconds(1.5f);
    EXPECT_FALSE(InputLocker->IsLockedByKey(TouchLockAction::LOCKER_KEY)) << "the second child never started";
}

TEST_F(DialogueActionTest, APhraseRefusedByALockedDialogueOnTopCompletesSoTheQuestGoesOn)
{
    DialogueWindow* window = DialogueWindow::OfLocalized("held", {}, {}, true, true);
    ASSERT_NE(window, nullptr);
    // A window that may not close cannot give way to the new phrase. The phrase then resolves at
    // once instead of staying pending, which would hold up the quest, and the text "held" remains.
    window->CanClose.SetValue(false);
    const engine::Promise<void> run = Scene(R"({"type": "dg", "params": ["one"]})")->Run();
    EXPECT_TRUE(run.IsResolved());
    EXPECT_EQ(window->LastText(), "held");
    window->CanClose.SetValue(true);
}

} // namespace
