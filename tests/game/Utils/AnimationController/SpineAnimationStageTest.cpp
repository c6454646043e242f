/*
 * Checks how a SpineAnimationStage ties an animator state to a skeleton animation on the same
 * object. The tests name a state and an animation on the stage, drive the animator with Play, and
 * read track 0 of the skeleton to see what was started. The skeleton gets its data before anything
 * is played.
 */
#include "Utils/AnimationController/SpineAnimationStage.h"

#include "game/Utils/AnimationController/AnimationTestSupport.h"

#include "engine/scene/SkeletonAnimation.h"

#include <gtest/gtest.h>

using engine::GameObject;

namespace {

class SpineAnimationStageTest : public animtest::AnimationTest {};

TEST_F(SpineAnimationStageTest, EnteringItsStateLoopsTheAnimationAtItsSpeed)
{
    auto& gate = GameObject::Create("gate");
    auto& skeleton = gate.AddComponent<engine::SkeletonAnimation>();
    skeleton.SetSkeletonData(animtest::MillData());
    auto& animator = AddGate(gate);
    auto& stage = gate.AddComponent<SpineAnimationStage>();
    stage.stateName = "close";
    stage.animationName = "work";
    stage.speed = 2;

    // The stage waits for "close", so entering "open" must leave track 0 empty.
    animator.Play("open");
    EXPECT_EQ(skeleton.GetAnimationState()->GetCurrent(0), nullptr);

    animator.Play("close");
    auto entry = skeleton.GetAnimationState()->GetCurrent(0);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->AnimationName(), "work");
    EXPECT_TRUE(entry->Loop());
    EXPECT_FLOAT_EQ(entry->TimeScale(), 2);
}

TEST_F(SpineAnimationStageTest, ADestroyedStageNoLongerListens)
{
    auto& gate = GameObject::Create("gate");
    auto& skeleton = gate.AddComponent<engine::SkeletonAnimation>();
    skeleton.SetSkeletonData(animtest::MillData());
    auto& animator = AddGate(gate);
    auto& stage = gate.AddComponent<SpineAnimationStage>();
    // The names are set as in the looping test, so the empty track below can come from nothing but
    // the destruction.
    stage.stateName = "close";
    stage.animationName = "work";
    engine::Object::DestroyImmediate(&stage);

    animator.Play("close");
    EXPECT_EQ(skeleton.GetAnimationState()->GetCurrent(0), nullptr);
}

} // namespace
