/*
 * Drives a small door state machine, mostly by calling Advance by hand, and checks which state it
 * is in and how far through. The fixture parses a JSON description into a controller, hands it to
 * an Animator and records state changes in order. One test lets application frames do the
 * advancing instead, and the last ones cover malformed descriptions and states without length.
 */
#include "SceneTestSupport.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/scene/Animator.h"

using engine::Animator;
using engine::AnimatorController;
using engine::GameObject;

namespace {

// The transition to "ruin" names no source and so applies from other states too. The one from
// "opened" to "closed" has neither conditions nor an exit time, and the tests rely on it not
// firing by itself: "opened" stays current until something else moves it.
constexpr const char* DoorDescription = R"({
  "default": "closed",
  "parameters": [{"name": "open", "type": "trigger"}, {"name": "broken", "type": "bool"},
                 {"name": "level", "type": "int", "default": 1}],
  "states": [{"name": "closed", "duration": 1, "loop": true},
             {"name": "opening", "duration": 0.5},
             {"name": "opened", "duration": 2, "loop": true},
             {"name": "ruin", "duration": 1},
             {"name": "upgraded", "duration": 1}],
  "transitions": [{"from": "closed", "to": "opening", "conditions": [{"parameter": "open", "mode": "if"}]},
                  {"from": "opening", "to": "opened", "exitTime": true},
                  {"to": "ruin", "conditions": [{"parameter": "broken", "mode": "if"}]},
                  {"from": "opened", "to": "upgraded", "conditions": [{"parameter": "level", "mode": "greater", "threshold": 2}]},
                  {"from": "opened", "to": "closed"}]
})";

class AnimatorTest : public scenetest::SceneTest {
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        auto controller = AnimatorController::Parse(DoorDescription, "door");
        ASSERT_TRUE(controller.has_value());
        Door = &GameObject::Create("door").AddComponent<Animator>();
        // Set before the listeners are added; the expected changes begin with leaving "closed",
        // with no entry for the first state.
        Door->SetController(std::make_shared<AnimatorController>(*controller));
        Door->StateEntered.Add([this](const std::string& state) { Changes.push_back("+" + state); });
        Door->StateExited.Add([this](const std::string& state) { Changes.push_back("-" + state); });
    }

    Animator* Door = nullptr;
    std::vector<std::string> Changes;
};

TEST_F(AnimatorTest, TriggerStartsAStateThatEndsIntoTheNextCarryingTheRest)
{
    EXPECT_EQ(Door->CurrentStateName(), "closed");
    Door->Advance(0.25f);
    EXPECT_FLOAT_EQ(Door->NormalizedTime(), 0.25f);

    Door->SetTrigger("open");
    // No time passes, but transitions are still evaluated.
    Door->Advance(0);
    EXPECT_EQ(Door->CurrentStateName(), "opening");
    // Taking the transition used up the trigger.
    EXPECT_FALSE(Door->GetBool("open"));
    Door->Advance(0.4f);
    EXPECT_EQ(Door->CurrentStateName(), "opening");
    EXPECT_FLOAT_EQ(Door->NormalizedTime(), 0.8f);
    // 0.4 + 0.2 runs 0.1 seconds past the 0.5 of "opening". That rest carries into "opened", which
    // lasts 2 seconds, giving 0.1 / 2 = 0.05.
    Door->Advance(0.2f);
    EXPECT_EQ(Door->CurrentStateName(), "opened");
    EXPECT_NEAR(Door->NormalizedTime(), 0.05f, 1e-5f);
    EXPECT_EQ(Changes, (std::vector<std::string>{"-closed", "+opening", "-opening", "+opened"}));
}

TEST_F(AnimatorTest, ConditionsOnBoolsAndNumbers)
{
    Door->Play("opened");
    // The threshold is 2 and "greater" is strict, so 2 does not pass and 3 does.
    Door->SetInteger("level", 2);
    Door->Advance(0);
    EXPECT_EQ(Door->CurrentStateName(), "opened");
    Door->SetInteger("level", 3);
    Door->Advance(0);
    EXPECT_EQ(Door->CurrentStateName(), "upgraded");

    Door->SetBool("broken", true);
    Door->Advance(0);
    EXPECT_EQ(Door->CurrentStateName(), "ruin");
    // "ruin" does not loop and has no way out, so its time runs on past 1 instead of wrapping.
    Door->Advance(5);
    EXPECT_EQ(Door->CurrentStateName(), "ruin");
    EXPECT_GT(Door->NormalizedTime(), 1);
}

TEST_F(AnimatorTest, PlayEntersKnownStatesOnly)
{
    Door->Advance(0.5f);
    // Playing the current state without a time leaves it running; an explicit 0 restarts it.
    Door->Play("closed");
    EXPECT_FLOAT_EQ(Door->NormalizedTime(), 0.5f);
    Door->Play("closed", 0);
    EXPECT_FLOAT_EQ(Door->NormalizedTime(), 0);
    Door->Play("missing");
    EXPECT_EQ(Door->CurrentStateName(), "closed");
    // Setting an unknown parameter must not create it.
    Door->SetBool("missing", true);
    EXPECT_FALSE(Door->HasParameter("missing"));
    EXPECT_TRUE(Door->HasParameter("level"));
    EXPECT_EQ(Door->GetInteger("level"), 1);
    EXPECT_EQ(Door->ClipNames().size(), 5u);
    EXPECT_TRUE(Door->HasState("ruin"));
}

TEST_F(AnimatorTest, FramesAdvanceOnlyWhileEnabledAndReenablingResetsUnlessKept)
{
    engine::Application application;
    // The animator gets its time from the scene update, so Step moves it only through this hook.
    application.AddHook(engine::FramePhase::Update, [] { engine::SceneManager::Update(); });
    application.AddHook(engine::FramePhase::EndOfFrame, [] { engine::SceneManager::EndOfFrame(); });
    Door->Play("opened");
    application.Step(0.5f);
    application.Step(0.5f);
    // Two steps of 0.5 make 1 second of the 2 that "opened" lasts.
    EXPECT_FLOAT_EQ(Door->NormalizedTime(), 0.5f);

    Door->SetEnabled(false);
    application.Step(0.5f);
    EXPECT_FLOAT_EQ(Door->NormalizedTime(), 0.5f);
    Door->SetEnabled(true);
    EXPECT_EQ(Door->CurrentStateName(), "closed");

    Door->SetKeepStateOnDisable(true);
    Door->Play("opened");
    Door->SetEnabled(false);
    Door->SetEnabled(true);
    EXPECT_EQ(Door->CurrentStateName(), "opened");
    // Time is not owned by this Application, so it is reset to keep its state out of later tests.
    engine::Time::Reset();
}

TEST_F(AnimatorTest, DescriptionReadingIsTolerant)
{
    EXPECT_FALSE(AnimatorController::Parse("[1, 2]").has_value());
    EXPECT_FALSE(AnimatorController::Parse("{broken").has_value());

    // Unusable values fall back: a text duration becomes 1, a negative one 0, a numeric loop
    // false, and a default too large for a float 0. Entries that cannot be used are dropped: the
    // nameless state, the parameter of unknown type, the transition to an unknown state and the
    // one whose condition names no parameter.
    auto controller = AnimatorController::Parse(R"({
      "states": [{"name": "a", "duration": "long", "loop": 1}, {"duration": 2}, {"name": "b", "duration": -3}],
      "parameters": [{"name": "p", "type": "colour"}, {"name": "q", "type": "float", "default": 1e300}],
      "transitions": [{"from": "a", "to": "nowhere"}, {"from": "a", "to": "b", "conditions": [{"mode": "if"}]},
                      {"from": "b", "to": "a", "exitTime": true}]
    })");
    ASSERT_TRUE(controller.has_value());
    ASSERT_EQ(controller->States.size(), 2u);
    EXPECT_EQ(controller->States[0].Duration, 1);
    EXPECT_FALSE(controller->States[0].Loop);
    EXPECT_EQ(controller->States[1].Duration, 0);
    ASSERT_EQ(controller->Parameters.size(), 1u);
    EXPECT_EQ(controller->Parameters[0].Default, 0);
    ASSERT_EQ(controller->Transitions.size(), 1u);
    // Without a "default", the first state is the entry.
    EXPECT_EQ(controller->EntryState()->Name, "a");
}

TEST_F(AnimatorTest, ZeroLengthStatesCannotSpinForever)
{
    AnimatorController loop;
    loop.States = {{"a", 0, false, 1}, {"b", 0, false, 1}};
    // Both states end the moment they begin and lead to each other, so a single Advance could
    // follow them endlessly. The test passes by returning at all; which of the two is current is
    // left open.
    loop.Transitions = {{"a", "b", {}, true}, {"b", "a", {}, true}};
    auto& animator = GameObject::Create("spinner").AddComponent<Animator>();
    animator.SetController(std::make_shared<AnimatorController>(loop));
    animator.Advance(1);
    EXPECT_FALSE(animator.CurrentStateName().empty());
}

} // namespace
