/*
 * Turns the states of an animator into promises. Play joins or rejects the play before it,
 * StartState enters the state, and WatchState polls it every frame until it ends or another state
 * takes over, then runs the callback that resolves the promise. The playing name, the promise and
 * the watch belong together, so the old play is settled and its watch stopped before new ones are
 * stored. Culling is lifted while a state is entered and watched or a parameter is changed, so
 * that invisible art advances too.
 */
#include "Utils/AnimationController/AnimatorAnimationController.h"

#include "Utils/AnimationController/AnimationParts.h"
#include "Utils/Utils.h"

#include <algorithm>
#include <memory>

namespace {

engine::Animator::CullingMode CullingFor(bool playOnInvisible)
{
    return playOnInvisible ? engine::Animator::CullingMode::AlwaysAnimate : engine::Animator::CullingMode::CullCompletely;
}

// A state machine that was switched off (by a pause or a fade) is switched on
// again while it is watched, so the watch can end.
void KeepRunning(engine::Animator& machine)
{
    if (!machine.IsActiveAndEnabled()) {
        machine.SetEnabled(true);
    }
}

} // namespace

void AnimatorAnimationController::Init(engine::Animator* stateMachine)
{
    _animator = stateMachine;
    if (stateMachine != nullptr) {
        // Pause and fades switch the animator off, and its state must still be there when it is
        // switched on again.
        stateMachine->SetKeepStateOnDisable(true);
    }
}

void AnimatorAnimationController::Awake()
{
    // The factory may have bound a state machine before this object woke.
    if (!_animator) {
        // The search may find nothing. The handle then stays empty, plays resolve at once and
        // lookups come back empty.
        Init(GetComponentInChildren<engine::Animator>());
    }
}

void AnimatorAnimationController::OnDestroy()
{
    // The watch stops before the base class resolves the pending play, so its callback cannot run
    // on a controller being torn down.
    StopWatch();
    AbstractAnimationController::OnDestroy();
}

bool AnimatorAnimationController::PlayOnInvisible() const
{
    return _animator && _animator->Culling() == engine::Animator::CullingMode::AlwaysAnimate;
}

void AnimatorAnimationController::SetPlayOnInvisible(bool value)
{
    if (_animator) {
        _animator->SetCulling(CullingFor(value));
    }
}

engine::Vector2 AnimatorAnimationController::GetBoneLocalPosition(std::string_view bone)
{
    engine::GameObject* found = FindBone(bone);
    if (found == nullptr) {
        return {};
    }
    engine::Vector3 position = found->GetTransform().LocalPosition();
    return {position.x, position.y};
}

bool AnimatorAnimationController::HasBone(std::string_view bone)
{
    return FindBone(bone) != nullptr;
}

engine::Promise<void> AnimatorAnimationController::Play(const std::string& animation, bool loop)
{
    if (Disposed()) {
        // A rejection ends a PlaySequence chain, whose next step runs only after the one before it
        // resolves.
        return engine::Promise<void>::Rejected();
    }
    // Asking again for the state that plays joins its play: the promise settles when the play does.
    if (_currentPlayingAnimation == animation && _currentPlayAnimationPromise) {
        return *_currentPlayAnimationPromise;
    }
    // The stored promise may have settled already, since a finished play leaves it in place.
    if (_currentPlayAnimationPromise) {
        Utils::RejectOnce(*_currentPlayAnimationPromise);
    }
    StopWatch();
    _currentPlayingAnimation = animation;
    if (!_animator) {
        _currentPlayingAnimation.reset();
        _currentPlayAnimationPromise = engine::Promise<void>::Resolved();
        return *_currentPlayAnimationPromise;
    }
    // Stored before StartState, because a looping play calls back from inside it and the callback
    // uses the stored promise.
    _currentPlayAnimationPromise = engine::Promise<void>();
    LastPlayingAnimation = animation;
    engine::Handle<AnimatorAnimationController> self(this);
    StartState(animation, loop, [self, loop] {
        if (!self) {
            return;
        }
        // A loop keeps its name, so asking for it again returns the resolved promise without
        // restarting the state. A finished single play clears its name, so the same animation can
        // start afresh.
        if (!loop) {
            self->_currentPlayingAnimation.reset();
        }
        Utils::ResolveOnce(*self->_currentPlayAnimationPromise);
    });
    return *_currentPlayAnimationPromise;
}

void AnimatorAnimationController::StartState(const std::string& animation, bool loop, std::function<void()> onEnd)
{
    // Read before culling is lifted on the next line, or the caller's setting would be lost.
    bool playOnInvisible = PlayOnInvisible();
    SetPlayOnInvisible(true);
    _animator->SetEnabled(true);
    _animator->Play(animation);
    // Shows the state's first frame before the next frame is drawn.
    _animator->Advance(0);
    // A loop has no end to watch for, so culling goes back and the callback runs within this call.
    if (loop) {
        SetPlayOnInvisible(playOnInvisible);
        onEnd();
        return;
    }
    WatchState(animation, playOnInvisible, std::move(onEnd));
}

void AnimatorAnimationController::WatchState(const std::string& animation, bool playOnInvisible, std::function<void()> onEnd)
{
    StopWatch();
    auto watch = std::make_shared<engine::Disposable>();
    *watch = Utils::ForEachFrame([watch, animator = _animator, animation, playOnInvisible, onEnd = std::move(onEnd)] {
        engine::Animator* machine = animator.Get();
        if (machine == nullptr) {
            watch->Dispose();
            return;
        }
        KeepRunning(*machine);
        // A normalized time of 1 is the end of the state: 0.5 in `animation` keeps waiting, while
        // 1.02, or any time in another state, ends the watch.
        if (machine->NormalizedTime() < 1 && machine->CurrentStateName() == animation) {
            return;
        }
        // Culling is put back and the watch ended before the callback, since whoever waits may
        // start the next play, which reads the culling and sets its own watch.
        machine->SetCulling(CullingFor(playOnInvisible));
        watch->Dispose();
        onEnd();
    });
    // The callback ends the watch through the shared pointer, and StopWatch does so from outside
    // through this copy.
    _subscription = *watch;
}

void AnimatorAnimationController::StopWatch()
{
    if (_subscription) {
        _subscription->Dispose();
        _subscription.reset();
    }
}

void AnimatorAnimationController::Pause()
{
    if (_animator) {
        _animator->SetEnabled(false);
    }
}

void AnimatorAnimationController::Resume()
{
    if (_animator) {
        _animator->SetEnabled(true);
    }
}

bool AnimatorAnimationController::HasAnimation(std::string_view animation)
{
    std::vector<std::string> clips = GetAnimations();
    return std::find(clips.begin(), clips.end(), animation) != clips.end();
}

std::vector<std::string> AnimatorAnimationController::GetAnimations()
{
    return _animator ? _animator->ClipNames() : std::vector<std::string>{};
}

bool AnimatorAnimationController::Enabled() const
{
    return _animator && _animator->Enabled();
}

void AnimatorAnimationController::SetEnabled(bool enabled)
{
    if (_animator) {
        _animator->SetEnabled(enabled);
    }
}

void AnimatorAnimationController::SetAlpha(float alpha)
{
    if (alpha != _alpha) {
        _alphaIsValid = false;
    } else if (_alphaIsValid) {
        return;
    }
    _alpha = alpha;
    if (!_renderers) {
        _renderers = AnimationParts::Find<engine::SpriteRenderer>(GetGameObject(), false);
    }
    AnimationParts::SetOpacity(*_renderers, alpha);
    if (!_skeletonAnimations) {
        _skeletonAnimations = AnimationParts::Find<engine::SkeletonAnimation>(GetGameObject(), false);
    }
    for (const auto& handle : *_skeletonAnimations) {
        engine::Skeleton* skeleton = handle ? handle->GetSkeleton() : nullptr;
        if (skeleton != nullptr) {
            skeleton->SetColor(AnimationParts::WithAlpha(skeleton->GetColor(), alpha));
        }
    }
    if (engine::Animator* machine = _animator.Get()) {
        // Judged by the `_alpha` stored above, so the new opacity must be set first.
        bool needActive = IsAnimatorNeedToBeActive();
        if (machine->Enabled() != needActive) {
            machine->SetEnabled(needActive);
            // Switching the state machine may change which children are active.
            _alphaIsValid = false;
            _renderers.reset();
            // The cleared flag lets this nested call past the early return for an equal alpha, and
            // the dropped list makes it search the active renderers afresh. Going from 1 to 0.5
            // switches a running animator off and repeats the pass once, as the animator then
            // already matches.
            SetAlpha(alpha);
        }
    }
    AnimationParts::PlayParticlesWhenOpaque(GetGameObject(), alpha);
}

void AnimatorAnimationController::SetTrigger(std::string_view parameter)
{
    // The lambda holds only a view of the name, which is enough because ChangeParameter runs it
    // before returning.
    ChangeParameter([parameter](engine::Animator& machine) { machine.SetTrigger(parameter); });
}

void AnimatorAnimationController::SetInteger(std::string_view parameter, int value)
{
    ChangeParameter([parameter, value](engine::Animator& machine) { machine.SetInteger(parameter, value); });
}

void AnimatorAnimationController::SetBoolean(std::string_view parameter, bool value)
{
    ChangeParameter([parameter, value](engine::Animator& machine) { machine.SetBool(parameter, value); });
}

void AnimatorAnimationController::ChangeParameter(const std::function<void(engine::Animator&)>& change)
{
    if (!_animator) {
        return;
    }
    bool playOnInvisible = PlayOnInvisible();
    SetPlayOnInvisible(true);
    change(*_animator);
    // Takes the transition inside this call, while culling is still lifted, so an invisible object
    // changes state too.
    _animator->Advance(0);
    SetPlayOnInvisible(playOnInvisible);
}

engine::Promise<void> AnimatorAnimationController::OnCompleteCurrentAnimation()
{
    // Play leaves its promise stored after it settles, so a call after a finished play gets a
    // settled one. The watch below serves a controller for which Play has stored none yet.
    if (_currentPlayAnimationPromise) {
        return *_currentPlayAnimationPromise;
    }
    if (!_animator) {
        // Nothing will ever change state, so nothing is left to wait for.
        return engine::Promise<void>::Resolved();
    }
    engine::Promise<void> changed;
    // This watch is kept out of `_subscription`, so a later Play does not stop it, and the change
    // of state which that play brings can resolve it.
    auto watch = std::make_shared<engine::Disposable>();
    *watch = Utils::ForEachFrame([watch, animator = _animator, state = _animator->CurrentStateName(), changed] {
        engine::Animator* machine = animator.Get();
        if (machine == nullptr) {
            watch->Dispose();
            return;
        }
        KeepRunning(*machine);
        if (machine->CurrentStateName() != state) {
            watch->Dispose();
            Utils::ResolveOnce(changed);
        }
    });
    return changed;
}

engine::GameObject* AnimatorAnimationController::FindBone(std::string_view bone) const
{
    return _animator ? _animator->GetGameObject().Find(bone) : nullptr;
}
