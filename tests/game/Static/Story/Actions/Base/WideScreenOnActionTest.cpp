// A wide-screen scene: its letterbox comes in and goes, and its skip button
// passes over the running and the later actions of the scene, until the
// scene's closing letterbox action.

#include "game/Static/Story/Actions/Base/StoryActionFixture.h"

#include "engine/core/Unit.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

namespace {

// Scenes built from JSON run on the fixture's clock, and both the scene's promise and the
// letterbox's static state are checked. One scene plays through. The other is skipped by a click
// during its first timer and has one more timer after the closing action, which shows where the
// skip stops.
class WideScreenOnActionTest : public test::StoryActionFixture {};

TEST_F(WideScreenOnActionTest, TheSceneComesInAndGoesWithItsLetterbox)
{
    const auto scene = Scene(R"({"type": "sync_actions", "act": [
        {"type": "wide_screen_on"}, {"type": "timer", "params": ["1"]}, {"type": "wide_screen_off"}]})");
    const engine::Promise<void> run = scene->Run();
    EXPECT_TRUE(LetterboxScreen::IsOn());
    // At 1.2 s the one-second timer alone could be over, so the pending scene shows that the
    // letterbox steps take time too.
    Seconds(1.2f);
    EXPECT_TRUE(run.IsPending());
    EXPECT_TRUE(LetterboxScreen::IsOn());
    Seconds(1.0f);
    EXPECT_TRUE(run.IsResolved());
    EXPECT_FALSE(LetterboxScreen::IsOn());
}

TEST_F(WideScreenOnActionTest, TheSkipButtonPassesOverTheRunningAndLaterActionsOfTheSceneOnly)
{
    const auto scene = Scene(R"({"type": "sync_actions", "act": [
        {"type": "wide_screen_on"},
        {"type": "timer", "params": ["5"]},
        {"type": "timer", "params": ["5"]},
        {"type": "wide_screen_off"},
        {"type": "timer", "params": ["2"]}]})");
    const engine::Promise<void> run = scene->Run();
    Seconds(0.7f);
    ASSERT_TRUE(LetterboxScreen::IsOn());
    LetterboxScreen::Instance()->btnSkip->OnClick().OnNext(engine::Unit{});
    EXPECT_FALSE(LetterboxScreen::IsOn()) << "the closing action turned the bars off at once";
    EXPECT_EQ(AbstractAction::Skip().Value(), nullptr) << "and ended the skip";
    // The last timer lasts 2 s and starts with the click: 1.5 s leaves it pending, and 1.5 + 0.6 =
    // 2.1 s passes its end.
    Seconds(1.5f);
    EXPECT_TRUE(run.IsPending()) << "the action after the scene runs normally";
    Seconds(0.6f);
    EXPECT_TRUE(run.IsResolved());
}

} // namespace
