/*
 * Implements enabling, pausing and colouring for a skeleton component in the scene, on top of the
 * shared play logic. Awake or Init binds the skeleton, and the methods fetch it again through
 * Animator, doing nothing to the skeleton when none is bound. Colour changes pass through
 * ChangeSkeleton, so they show even while the skeleton is paused.
 */
#include "Utils/AnimationController/SpineSkeletonAnimationController.h"

#include "Utils/AnimationController/AnimationParts.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

// The base class stores the general skeleton type, so the cast gives null both when nothing is
// bound and when another kind of skeleton is.
engine::SkeletonAnimation* SpineSkeletonAnimationController::Animator() const
{
    return dynamic_cast<engine::SkeletonAnimation*>(GetAnimator());
}

void SpineSkeletonAnimationController::Awake()
{
    // The factory may have bound a skeleton before this object woke.
    if (GetAnimator() == nullptr) {
        Init(GetComponentInChildren<engine::SkeletonAnimation>());
    }
}

// Passing null unbinds the present skeleton.
void SpineSkeletonAnimationController::Init(engine::SkeletonAnimation* skeleton)
{
    Bind(skeleton);
    if (skeleton != nullptr) {
        ChangeShader(*skeleton);
    }
}

void SpineSkeletonAnimationController::ChangeShader(engine::SkeletonAnimation& skeleton)
{
    // The stand-in's skeletons carry no materials, so only the data is checked.
    if (skeleton.GetSkeletonData() == nullptr) {
        // A warning is all that follows; the skeleton stays bound.
        engine::Log::Write(engine::LogLevel::Warning, skeleton.Name() + " has no skeleton data asset");
    }
}

bool SpineSkeletonAnimationController::Enabled() const
{
    engine::SkeletonAnimation* skeleton = Animator();
    return skeleton != nullptr && skeleton->Enabled();
}

void SpineSkeletonAnimationController::SetEnabled(bool enabled)
{
    if (engine::SkeletonAnimation* skeleton = Animator()) {
        skeleton->SetEnabled(enabled);
    }
}

void SpineSkeletonAnimationController::Pause()
{
    engine::SkeletonAnimation* skeleton = Animator();
    if (skeleton != nullptr && skeleton->GetSkeleton() != nullptr && skeleton->Enabled()) {
        // Applies pending changes, such as a new track time from StopOnTime, while the skeleton is
        // still enabled. An already disabled skeleton is left as it is.
        skeleton->Advance(0);
        skeleton->SetEnabled(false);
    }
}

void SpineSkeletonAnimationController::Resume()
{
    SetEnabled(true);
}

void SpineSkeletonAnimationController::SetAlpha(float alpha)
{
    // Stored even without a skeleton, so Alpha reports the value last asked for.
    _alpha = alpha;
    ChangeSkeleton([alpha](engine::Skeleton& skeleton) { skeleton.SetColor(AnimationParts::WithAlpha(skeleton.GetColor(), alpha)); });
}

// Replaces the whole colour, opacity included, while Alpha keeps reporting the value from
// SetAlpha.
void SpineSkeletonAnimationController::SetColor(engine::Color color)
{
    ChangeSkeleton([color](engine::Skeleton& skeleton) { skeleton.SetColor(color); });
}

void SpineSkeletonAnimationController::ChangeSkeleton(const std::function<void(engine::Skeleton&)>& change)
{
    engine::SkeletonAnimation* animation = Animator();
    if (animation == nullptr || animation->GetSkeleton() == nullptr) {
        return;
    }
    // The change is captured by reference, so it has to run before this method returns. Advancing
    // by zero inside the same block shows the new colour without moving the animation.
    AnimationParts::WhileEnabled(*animation, [animation, &change] {
        change(*animation->GetSkeleton());
        animation->Advance(0);
    });
}

void SpineSkeletonAnimationController::OnSkinNotFound(const std::string& skin)
{
    engine::SkeletonAnimation* skeleton = Animator();
    // Without a bound skeleton the log names this controller instead.
    const std::string& owner = skeleton != nullptr ? skeleton->Name() : Name();
    engine::Log::Write(engine::LogLevel::Error, "skin '" + skin + "' not found in " + owner);
}
