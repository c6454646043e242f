/*
 * Drives a SpineSkeletonAnimationController on a real skeleton component and checks the promises
 * its plays return against simulated time. A one-shot play stays pending until Advance passes the
 * end of the animation, while a looping play resolves at once. The fixture shares one object,
 * skeleton and controller with its tests, which compare the controller's own record of what is
 * playing with track 0 of the animation state. Later tests cover seeking, slot visibility,
 * tinting, skins and a controller with no skeleton.
 */
#include "Utils/AnimationController/SpineSkeletonAnimationController.h"

#include "Utils/AnimationController/AnimationControllerFactory.h"
#include "game/Utils/AnimationController/AnimationTestSupport.h"

#include "engine/scene/SkeletonAnimation.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using engine::GameObject;

namespace {

class SpineSkeletonAnimationControllerTest : public animtest::AnimationTest {
protected:
    // The order matters: the controller looks for its skeleton when it is added, so the component
    // and its data must already be there.
    SpineSkeletonAnimationControllerTest()
    {
        Mill = &GameObject::Create("mill");
        Skeleton = &Mill->AddComponent<engine::SkeletonAnimation>();
        Skeleton->SetSkeletonData(animtest::MillData());
        Controller = &Mill->AddComponent<SpineSkeletonAnimationController>();
    }

    // Gives null while nothing has been set on track 0, which tests use to show that a play
    // started nothing.
    std::shared_ptr<engine::TrackEntry> Current() const { return Skeleton->GetAnimationState()->GetCurrent(0); }
    // Tests the entry first because an empty track gives null.
    std::string CurrentName() const { return Current() ? Current()->AnimationName() : ""; }

    GameObject* Mill = nullptr;
    engine::SkeletonAnimation* Skeleton = nullptr;
    SpineSkeletonAnimationController* Controller = nullptr;
};

TEST_F(SpineSkeletonAnimationControllerTest, BindsTheSkeletonOfItsObjectWhenAdded)
{
    EXPECT_EQ(Controller->Animator(), Skeleton);
    EXPECT_EQ(Controller->GetAnimator(), Skeleton);
}

// "work" lasts 0.5 seconds. After 0.4 the promise is still pending, and after 0.4 + 0.15 = 0.55 it
// has resolved. The current animation is then cleared, but LastPlayingAnimation keeps the name.
TEST_F(SpineSkeletonAnimationControllerTest, PlayOnceResolvesAtTheEndOfTheAnimation)
{
    auto played = Controller->Play("work");
    EXPECT_TRUE(played.IsPending());
    EXPECT_EQ(Controller->CurrentPlayingAnimation(), "work");
    EXPECT_EQ(Controller->LastPlayingAnimation, "work");
    EXPECT_EQ(CurrentName(), "work");

    Advance(0.4f);
    EXPECT_TRUE(played.IsPending());
    Advance(0.15f);
    EXPECT_TRUE(played.IsResolved());
    EXPECT_FALSE(Controller->CurrentPlayingAnimation().has_value());
    EXPECT_EQ(Controller->LastPlayingAnimation, "work");
}

TEST_F(SpineSkeletonAnimationControllerTest, PlayOfTheAnimationStillPlayingGivesTheSamePromiseWithoutRestart)
{
    auto first = Controller->Play("work");
    auto entry = Current();
    Advance(0.2f);
    auto second = Controller->Play("work");
    EXPECT_EQ(second.Id(), first.Id());
    EXPECT_EQ(Current(), entry);
    // Time counts from the first Play: 0.2 + 0.35 = 0.55 passes the 0.5 second end. Had the second
    // Play restarted the track, 0.35 would not be enough and the promise would still be pending.
    Advance(0.35f);
    EXPECT_TRUE(first.IsResolved());
}

// An interrupted play resolves rather than rejects, so code waiting on it goes on as if the
// animation had ended. No time passes here, which shows that the second Play itself releases the
// first promise.
TEST_F(SpineSkeletonAnimationControllerTest, PlayOfAnotherAnimationResolvesThePendingOneAtOnce)
{
    auto first = Controller->Play("work");
    auto second = Controller->Play("open");
    EXPECT_TRUE(first.IsResolved());
    EXPECT_TRUE(second.IsPending());
    EXPECT_EQ(CurrentName(), "open");
    EXPECT_EQ(Controller->CurrentPlayingAnimation(), "open");
}

TEST_F(SpineSkeletonAnimationControllerTest, PlayOfTheSameAnimationAfterItFinishedStartsItAgain)
{
    auto first = Controller->Play("work");
    Advance(0.6f);
    ASSERT_TRUE(first.IsResolved());
    // The name matches the last animation, but that one has finished, so this is a fresh play with
    // its own promise and the track back at 0.
    auto second = Controller->Play("work");
    EXPECT_NE(second.Id(), first.Id());
    EXPECT_TRUE(second.IsPending());
    EXPECT_FLOAT_EQ(Current()->TrackTime(), 0);
}

TEST_F(SpineSkeletonAnimationControllerTest, LoopingPlayResolvesAtOnceAndKeepsPlaying)
{
    // A loop has no end to wait for, so the promise is resolved from the start while the animation
    // stays current.
    auto played = Controller->Play("idle", true);
    EXPECT_TRUE(played.IsResolved());
    EXPECT_TRUE(Controller->OnCompleteCurrentAnimation().IsResolved());
    EXPECT_EQ(Controller->CurrentPlayingAnimation(), "idle");
    Advance(2.5f);
    EXPECT_EQ(CurrentName(), "idle");
    EXPECT_TRUE(Current()->Loop());
}

TEST_F(SpineSkeletonAnimationControllerTest, OnCompleteCurrentAnimationFollowsThePlay)
{
    // Before anything is played there is nothing to wait for, so the answer is a resolved promise.
    // After a play it is the same promise that Play returned, as the equal ids show.
    EXPECT_TRUE(Controller->OnCompleteCurrentAnimation().IsResolved());
    auto played = Controller->Play("work");
    EXPECT_EQ(Controller->OnCompleteCurrentAnimation().Id(), played.Id());
}

TEST_F(SpineSkeletonAnimationControllerTest, PlaysThatCannotHappenResolveAtOnceWithNothingCurrent)
{
    auto unknown = Controller->Play("fly");
    EXPECT_TRUE(unknown.IsResolved());
    EXPECT_FALSE(Controller->CurrentPlayingAnimation().has_value());
    EXPECT_EQ(Current(), nullptr);

    // On an inactive object a one-shot play is dropped, since its end would not be reached and a
    // waiting caller would hang. A looping play makes nobody wait, so it is still put on the
    // track.
    Mill->SetActive(false);
    auto once = Controller->Play("work");
    EXPECT_TRUE(once.IsResolved());
    EXPECT_FALSE(Controller->CurrentPlayingAnimation().has_value());
    EXPECT_EQ(Current(), nullptr);

    auto looping = Controller->Play("idle", true);
    EXPECT_TRUE(looping.IsResolved());
    EXPECT_EQ(Controller->CurrentPlayingAnimation(), "idle");
    EXPECT_EQ(CurrentName(), "idle");
}

// A one-shot play must be able to reach its end, so it turns on both Enabled and PlayOnInvisible
// for its duration. Both start as false here so that the restored values differ from those used
// during the play.
TEST_F(SpineSkeletonAnimationControllerTest, PlayOnceRunsThePausedSkeletonAndRestoresItsFlagsAfterwards)
{
    Controller->SetPlayOnInvisible(false);
    Controller->Pause();
    ASSERT_FALSE(Controller->Enabled());

    auto played = Controller->Play("work");
    EXPECT_TRUE(Controller->Enabled());
    EXPECT_TRUE(Controller->PlayOnInvisible());
    Advance(0.55f);
    ASSERT_TRUE(played.IsResolved());
    EXPECT_FALSE(Controller->Enabled());
    EXPECT_FALSE(Controller->PlayOnInvisible());
}

TEST_F(SpineSkeletonAnimationControllerTest, PlaySequencePlaysEachInTurnAndLoopsTheLast)
{
    // The loop flag applies to the last entry alone. "work" runs once, and the sequence resolves
    // as soon as "idle" takes over, because a looping play resolves at once.
    auto sequence = Controller->PlaySequence({"work", "idle"}, true);
    EXPECT_EQ(CurrentName(), "work");
    EXPECT_TRUE(sequence.IsPending());
    Advance(0.55f);
    EXPECT_TRUE(sequence.IsResolved());
    EXPECT_EQ(CurrentName(), "idle");
    EXPECT_TRUE(Current()->Loop());
}

TEST_F(SpineSkeletonAnimationControllerTest, PlaySequenceWithoutLoopResolvesWhenTheLastEnds)
{
    auto sequence = Controller->PlaySequence({"work", "open"});
    Advance(0.55f);
    EXPECT_EQ(CurrentName(), "open");
    EXPECT_FALSE(Current()->Loop());
    EXPECT_TRUE(sequence.IsPending());
    // The sequence without a loop has to wait for "open" as well, so it was still pending when
    // "open" began.
    Advance(0.45f);
    EXPECT_TRUE(sequence.IsResolved());
}

TEST_F(SpineSkeletonAnimationControllerTest, PlaySequenceOfNothingIsResolved)
{
    EXPECT_TRUE(Controller->PlaySequence({}).IsResolved());
    EXPECT_TRUE(Controller->PlaySequence({}, true).IsResolved());
}

TEST_F(SpineSkeletonAnimationControllerTest, DestroyingTheObjectReleasesTheWaitingChainAndRefusesFurtherPlays)
{
    auto first = Controller->Play("work");
    // The continuation plays on the same controller, so it shows what happens to a chain whose
    // object disappears halfway.
    auto sequence = first.Then([this] { return Controller->Play("open"); });
    engine::Object::DestroyImmediate(Mill);
    // Destruction resolves the pending play, which lets the continuation run. Its Play is then
    // refused, so the chain ends rejected instead of staying pending for ever.
    EXPECT_TRUE(first.IsResolved());
    EXPECT_TRUE(sequence.IsRejected());
}

TEST_F(SpineSkeletonAnimationControllerTest, StopOnTimeShowsTheFirstFrameAndPauses)
{
    Controller->Play("idle", true);
    Advance(0.3f);
    Controller->StopOnTime();
    EXPECT_FLOAT_EQ(Current()->TrackTime(), 0);
    EXPECT_FALSE(Controller->Enabled());
    // Time passes while paused to prove that the track is held at 0. After Resume it runs on from
    // there, so another 0.3 seconds gives 0.3 and not 0.6.
    Advance(0.3f);
    EXPECT_FLOAT_EQ(Current()->TrackTime(), 0);
    Controller->Resume();
    Advance(0.3f);
    EXPECT_NEAR(Current()->TrackTime(), 0.3f, 1e-4f);
}

TEST_F(SpineSkeletonAnimationControllerTest, GoToTimeMovesToThatShareOfTheAnimation)
{
    Controller->Play("work");
    // The argument is a share of the duration, not seconds: 0.5 of the 0.5 second "work" is 0.25,
    // and 1 is its end at 0.5.
    Controller->GoToTime(0.5f);
    EXPECT_FLOAT_EQ(Current()->TrackTime(), 0.25f);
    Controller->GoToTime(1);
    EXPECT_FLOAT_EQ(Current()->TrackTime(), 0.5f);
}

TEST_F(SpineSkeletonAnimationControllerTest, TimeScaleAndPercentUpdatesMoveTheAnimationState)
{
    auto played = Controller->Play("work");
    Controller->UpdateTimeFromPercent(0.5f);
    EXPECT_FLOAT_EQ(Current()->TrackTime(), 0.25f);
    Controller->SetTimeScale(2);
    EXPECT_FLOAT_EQ(Skeleton->GetAnimationState()->TimeScale(), 2);
    // The track stands at 0.25 and runs at double speed, so 0.15 seconds add 0.3 and bring it to
    // 0.55, past the end at 0.5. At normal speed it would reach just 0.4 and the promise would
    // stay pending.
    Advance(0.15f);
    EXPECT_TRUE(played.IsResolved());
}

// Hiding works through the alpha of the slots' tint. "panel" is a bone and "roof" a slot on it, so
// callers pass bone names and not slot names. The pattern form reaches several slots at once, here
// both sparks, and leaves "body" as it was.
TEST_F(SpineSkeletonAnimationControllerTest, ChildVisibilitySetsTheSlotsOfTheBone)
{
    auto* skeleton = Skeleton->GetSkeleton();
    Controller->SetChildVisible("panel", false);
    EXPECT_EQ(skeleton->FindSlot("roof")->Tint.a, 0);
    EXPECT_EQ(skeleton->FindSlot("body")->Tint.a, 1);

    Controller->SetChildVisibleByPattern("fx_", false);
    EXPECT_EQ(skeleton->FindSlot("spark1")->Tint.a, 0);
    EXPECT_EQ(skeleton->FindSlot("spark2")->Tint.a, 0);
    EXPECT_EQ(skeleton->FindSlot("body")->Tint.a, 1);

    Controller->SetChildVisible("panel", true);
    EXPECT_EQ(skeleton->FindSlot("roof")->Tint.a, 1);
    // An unknown bone is ignored without an exception.
    Controller->SetChildVisible("nobone", false);
}

TEST_F(SpineSkeletonAnimationControllerTest, BonesAnimationsAndSkinsComeFromTheSkeletonData)
{
    EXPECT_TRUE(Controller->HasBone("panel"));
    EXPECT_FALSE(Controller->HasBone("chimney"));
    EXPECT_EQ(Controller->GetBoneLocalPosition("panel"), (engine::Vector2{0, 100}));
    // A missing bone gives the zero vector, which a real bone could also have, so use HasBone to
    // tell the two apart.
    EXPECT_EQ(Controller->GetBoneLocalPosition("chimney"), (engine::Vector2{}));
    EXPECT_TRUE(Controller->HasAnimation("work"));
    EXPECT_FALSE(Controller->HasAnimation(""));
    // Animation names are matched with their case.
    EXPECT_FALSE(Controller->HasAnimation("Work"));
    EXPECT_EQ(Controller->GetAnimations(), (std::vector<std::string>{"idle", "work", "open"}));
    EXPECT_TRUE(Controller->HasSkin("winter"));
    EXPECT_FALSE(Controller->HasSkin("summer"));
}

TEST_F(SpineSkeletonAnimationControllerTest, AlphaAndColourTintTheSkeletonEvenWhenPaused)
{
    Controller->Pause();
    Controller->SetAlpha(0.5f);
    EXPECT_FLOAT_EQ(Controller->Alpha(), 0.5f);
    EXPECT_FLOAT_EQ(Skeleton->GetSkeleton()->GetColor().a, 0.5f);
    EXPECT_FALSE(Skeleton->Enabled());

    // The colour's own alpha of 0.25 reaches the skeleton, but Alpha() still reports the 0.5 given
    // to SetAlpha. The two are not kept in step here.
    Controller->SetColor({1, 0, 0, 0.25f});
    EXPECT_EQ(Skeleton->GetSkeleton()->GetColor(), (engine::Color{1, 0, 0, 0.25f}));
    EXPECT_FLOAT_EQ(Controller->Alpha(), 0.5f);
    EXPECT_FALSE(Skeleton->Enabled());
}

TEST_F(SpineSkeletonAnimationControllerTest, SkinsCombineInOrderUnderTheirKeys)
{
    // Skins are collected under keys, and the skeleton changes when UpdateSkin builds them into
    // one skin named "customSkin". "hat" and "night" share the key "look", and the hat's body
    // attachment survives the later "night".
    Controller->AddSkin("winter");
    Controller->AddSkin("winter");
    Controller->AddSkin("hat", "look");
    Controller->AddSkin("night", "look");
    Controller->UpdateSkin();
    const engine::Skin* skin = Skeleton->GetSkeleton()->CurrentSkin();
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->Name(), "customSkin");
    EXPECT_EQ(skin->AttachmentFor("roof"), "roof_snow");
    EXPECT_EQ(skin->AttachmentFor("body"), "body_hat");
    EXPECT_EQ(Skeleton->GetSkeleton()->FindSlot("body")->Attachment, "body_hat");

    // Removing a key takes away the skins gathered under it. The body falls back to its plain
    // attachment once UpdateSkin has run.
    Controller->RemoveSkin("look");
    Controller->UpdateSkin();
    EXPECT_EQ(Skeleton->GetSkeleton()->FindSlot("body")->Attachment, "body");

    // Clearing leaves an empty "customSkin" in place rather than no skin at all, and slots return
    // to their default attachments.
    Controller->ClearSkin();
    Controller->UpdateSkin();
    skin = Skeleton->GetSkeleton()->CurrentSkin();
    EXPECT_EQ(skin->Name(), "customSkin");
    EXPECT_TRUE(skin->Attachments().empty());
    EXPECT_EQ(Skeleton->GetSkeleton()->FindSlot("roof")->Attachment, "roof");
}

TEST_F(SpineSkeletonAnimationControllerTest, MissingSkinIsLoggedAndSkipped)
{
    // The record has to exist before UpdateSkin runs, so that it catches the error.
    LogRecord log;
    Controller->AddSkin("summer");
    Controller->UpdateSkin();
    EXPECT_EQ(log.Texts(engine::LogLevel::Error), (std::vector<std::string>{"skin 'summer' not found in mill"}));
    // The skin is still built without the missing entry, so one bad name does not stop the update.
    EXPECT_TRUE(Skeleton->GetSkeleton()->CurrentSkin()->Attachments().empty());
}

// These calls belong to controllers backed by a state machine. They throw instead of being
// ignored, so a caller using the wrong kind of controller notices.
TEST_F(SpineSkeletonAnimationControllerTest, StateMachineParametersAreRefused)
{
    EXPECT_THROW(Controller->SetTrigger("go"), std::logic_error);
    EXPECT_THROW(Controller->SetInteger("level", 1), std::logic_error);
    EXPECT_THROW(Controller->SetBoolean("lit", true), std::logic_error);
}

TEST_F(SpineSkeletonAnimationControllerTest, WithoutASkeletonEverythingIsQuiet)
{
    auto& bare = GameObject::Create("bare").AddComponent<SpineSkeletonAnimationController>();
    EXPECT_EQ(bare.Animator(), nullptr);
    EXPECT_TRUE(bare.Play("work").IsResolved());
    EXPECT_FALSE(bare.Enabled());
    EXPECT_FALSE(bare.HasBone("panel"));
    EXPECT_TRUE(bare.GetAnimations().empty());
    // These calls have no skeleton to act on and must simply return. The alpha is still remembered
    // and can be read back.
    bare.StopOnTime(0.5f);
    bare.SetAlpha(0.5f);
    bare.UpdateSkin();
    EXPECT_FLOAT_EQ(bare.Alpha(), 0.5f);
}

TEST_F(SpineSkeletonAnimationControllerTest, ASkeletonWithoutDataIsReportedWhenBound)
{
    LogRecord log;
    auto& empty = GameObject::Create("empty");
    empty.AddComponent<engine::SkeletonAnimation>();
    AnimationControllerFactory::CreateAnimationController(empty);
    auto warnings = log.Texts(engine::LogLevel::Warning);
    // Stops the test before back() is called on an empty list. The last warning is checked because
    // others may come before it.
    ASSERT_FALSE(warnings.empty());
    EXPECT_EQ(warnings.back(), "empty has no skeleton data asset");
}

} // namespace
