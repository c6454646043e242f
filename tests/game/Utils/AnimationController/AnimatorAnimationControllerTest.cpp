#include "Utils/AnimationController/AnimatorAnimationController.h"

#include "game/Utils/AnimationController/AnimationTestSupport.h"

#include "engine/scene/ParticleSystem.h"
#include "engine/scene/SkeletonAnimation.h"
#include "engine/scene/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using engine::Animator;
using engine::GameObject;

namespace {

class AnimatorAnimationControllerTest : public animtest::AnimationTest {
protected:
    AnimatorAnimationControllerTest()
    {
        Gate = &GameObject::Create("gate");
        Machine = &AddGate(*Gate);
        Machine->StateEntered.Add([this](const std::string& state) { Entered.push_back(state); });
        Controller = &Gate->AddComponent<AnimatorAnimationController>();
    }

    GameObject* Gate = nullptr;
    Animator* Machine = nullptr;
    AnimatorAnimationController* Controller = nullptr;
    std::vector<std::string> Entered;
};

TEST_F(AnimatorAnimationControllerTest, BindsTheStateMachineAndKeepsItsStateWhileDisabled)
{
    EXPECT_TRUE(Machine->KeepStateOnDisable());
    EXPECT_TRUE(Controller->HasAnimation("open"));
    EXPECT_FALSE(Controller->HasAnimation("ope"));
    EXPECT_EQ(Controller->GetAnimations(), (std::vector<std::string>{"idle", "open", "close", "bright"}));
}

TEST_F(AnimatorAnimationControllerTest, PlayOnceResolvesWhenTheStateHasPlayedToItsEnd)
{
    auto played = Controller->Play("open");
    EXPECT_EQ(Machine->CurrentStateName(), "open");
    EXPECT_EQ(Controller->CurrentPlayingAnimation(), "open");
    EXPECT_EQ(Controller->LastPlayingAnimation, "open");
    Advance(0.4f);
    EXPECT_TRUE(played.IsPending());
    Advance(0.15f);
    EXPECT_TRUE(played.IsResolved());
    EXPECT_FALSE(Controller->CurrentPlayingAnimation().has_value());
}

TEST_F(AnimatorAnimationControllerTest, LoopingStatePlayedTwiceStartsOnceAndBothResolve)
{
    Controller->Play("open");
    Entered.clear();
    auto first = Controller->Play("bright", true);
    auto second = Controller->Play("bright", true);
    EXPECT_TRUE(first.IsResolved());
    EXPECT_TRUE(second.IsResolved());
    EXPECT_EQ(Entered, (std::vector<std::string>{"bright"}));
    EXPECT_EQ(Controller->CurrentPlayingAnimation(), "bright");
}

TEST_F(AnimatorAnimationControllerTest, PlayOfAnotherStateRejectsThePendingPlay)
{
    auto first = Controller->Play("open");
    auto second = Controller->Play("close");
    EXPECT_TRUE(first.IsRejected());
    EXPECT_EQ(first.Error(), nullptr);
    EXPECT_TRUE(second.IsPending());
    Advance(0.55f);
    EXPECT_TRUE(second.IsResolved());
}

TEST_F(AnimatorAnimationControllerTest, PlayOfTheStateStillPlayingJoinsThatPlay)
{
    Entered.clear();
    auto first = Controller->Play("open");
    Advance(0.2f);
    auto again = Controller->Play("open");
    EXPECT_EQ(again.Id(), first.Id());
    EXPECT_TRUE(again.IsPending()) << "the pending play is not given up";
    EXPECT_EQ(Entered, (std::vector<std::string>{"open"})) << "the state is not restarted";
    Advance(0.35f);
    EXPECT_TRUE(again.IsResolved()) << "the play is still watched and ends";
    EXPECT_FALSE(Controller->CurrentPlayingAnimation().has_value());

    auto later = Controller->Play("open");
    EXPECT_NE(later.Id(), first.Id()) << "once ended, the state plays anew";
    EXPECT_EQ(std::count(Entered.begin(), Entered.end(), "open"), 2);
}

TEST_F(AnimatorAnimationControllerTest, UnknownStateResolvesOnTheNextFrame)
{
    LogRecord log;
    auto played = Controller->Play("fly");
    EXPECT_TRUE(played.IsPending());
    Frame();
    EXPECT_TRUE(played.IsResolved());
    EXPECT_FALSE(log.Texts(engine::LogLevel::Warning).empty());
}

TEST_F(AnimatorAnimationControllerTest, APausedStateMachineIsRunAgainWhileAPlayIsWatched)
{
    auto played = Controller->Play("open");
    Controller->Pause();
    EXPECT_FALSE(Controller->Enabled());
    Advance(0.6f);
    EXPECT_TRUE(Machine->Enabled());
    EXPECT_TRUE(played.IsResolved());
}

TEST_F(AnimatorAnimationControllerTest, PlayOnceAnimatesWhileInvisibleAndRestoresCullingAtTheEnd)
{
    Controller->SetPlayOnInvisible(false);
    EXPECT_EQ(Machine->Culling(), Animator::CullingMode::CullCompletely);
    Controller->Play("open");
    EXPECT_EQ(Machine->Culling(), Animator::CullingMode::AlwaysAnimate);
    Advance(0.6f);
    EXPECT_EQ(Machine->Culling(), Animator::CullingMode::CullCompletely);
}

TEST_F(AnimatorAnimationControllerTest, OnCompleteWithoutAPlayResolvesWhenTheStateChanges)
{
    auto changed = Controller->OnCompleteCurrentAnimation();
    Advance(1.5f);
    EXPECT_TRUE(changed.IsPending());
    Machine->SetTrigger("go");
    Frame();
    EXPECT_TRUE(changed.IsResolved());
}

TEST_F(AnimatorAnimationControllerTest, OnCompleteGivesTheCurrentPlay)
{
    auto played = Controller->Play("open");
    EXPECT_EQ(Controller->OnCompleteCurrentAnimation().Id(), played.Id());
}

TEST_F(AnimatorAnimationControllerTest, ParametersTakeEffectAtOnce)
{
    Controller->SetPlayOnInvisible(false);
    Controller->SetTrigger("go");
    EXPECT_EQ(Machine->CurrentStateName(), "close");
    Controller->SetInteger("level", 3);
    EXPECT_EQ(Machine->GetInteger("level"), 3);
    Controller->SetBoolean("lit", true);
    EXPECT_EQ(Machine->CurrentStateName(), "bright");
    EXPECT_FALSE(Controller->PlayOnInvisible());
}

TEST_F(AnimatorAnimationControllerTest, BonesAreChildPathsUnderTheStateMachine)
{
    auto& wing = GameObject::Create("wing", Gate);
    auto& tip = GameObject::Create("tip", &wing);
    tip.GetTransform().SetLocalPosition({3, 4, 5});
    EXPECT_TRUE(Controller->HasBone("wing/tip"));
    EXPECT_EQ(Controller->GetBoneLocalPosition("wing/tip"), (engine::Vector2{3, 4}));
    EXPECT_FALSE(Controller->HasBone("tip"));
    EXPECT_EQ(Controller->GetBoneLocalPosition("tip"), (engine::Vector2{}));
}

TEST_F(AnimatorAnimationControllerTest, AlphaRunsTheStateMachineAndEffectsOnlyWhenOpaque)
{
    auto& sprite = GameObject::Create("door", Gate).AddComponent<engine::SpriteRenderer>();
    auto& particles = GameObject::Create("smoke", Gate).AddComponent<engine::ParticleSystem>();
    auto& skeletonObject = GameObject::Create("bird", Gate);
    auto& skeleton = skeletonObject.AddComponent<engine::SkeletonAnimation>();
    skeleton.SetSkeletonData(animtest::MillData());
    particles.Play();

    Controller->SetAlpha(0.5f);
    EXPECT_FLOAT_EQ(sprite.GetColor().a, 0.5f);
    EXPECT_FLOAT_EQ(skeleton.GetSkeleton()->GetColor().a, 0.5f);
    EXPECT_FALSE(Machine->Enabled());
    EXPECT_FALSE(particles.IsPlaying());
    EXPECT_FALSE(Controller->IsAnimatorNeedToBeActive());

    Controller->SetAlpha(1);
    EXPECT_FLOAT_EQ(sprite.GetColor().a, 1);
    EXPECT_TRUE(Machine->Enabled());
    EXPECT_TRUE(particles.IsPlaying());
}

TEST_F(AnimatorAnimationControllerTest, AlphaFindsSpritesAgainWhenTheStateMachineIsSwitched)
{
    Controller->SetAlpha(0.5f);
    auto& late = GameObject::Create("late", Gate).AddComponent<engine::SpriteRenderer>();
    late.SetColor({1, 1, 1, 0.2f});
    Controller->SetAlpha(1);
    EXPECT_FLOAT_EQ(late.GetColor().a, 1);
    Controller->SetAlpha(0.3f);
    EXPECT_FLOAT_EQ(late.GetColor().a, 0.3f);
}

TEST_F(AnimatorAnimationControllerTest, ADestroyedStateMachineLeavesThePlayPending)
{
    auto played = Controller->Play("open");
    engine::Object::DestroyImmediate(Machine);
    Advance(1);
    EXPECT_TRUE(played.IsPending());
}

TEST_F(AnimatorAnimationControllerTest, DestroyingTheControllerResolvesItsPlayAndStopsTheWatch)
{
    auto played = Controller->Play("open");
    engine::Object::DestroyImmediate(Controller);
    EXPECT_TRUE(played.IsResolved());
    Advance(1);
    EXPECT_EQ(Machine->CurrentStateName(), "idle");
}

TEST_F(AnimatorAnimationControllerTest, WithoutAStateMachinePlaysResolveAtOnce)
{
    auto& bare = GameObject::Create("bare").AddComponent<AnimatorAnimationController>();
    auto played = bare.Play("open");
    EXPECT_TRUE(played.IsResolved());
    EXPECT_FALSE(bare.CurrentPlayingAnimation().has_value());
    EXPECT_FALSE(bare.Enabled());
    EXPECT_FALSE(bare.HasAnimation("open"));
    EXPECT_TRUE(bare.OnCompleteCurrentAnimation().IsResolved());
}

} // namespace
