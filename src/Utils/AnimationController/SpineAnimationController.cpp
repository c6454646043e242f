/*
 * Plays named animations on one track of a bound skeleton and turns their completion into
 * promises. Play goes through PlayOnTrack, which settles what happens to the play under way, to
 * StartPlay, which sets the animation and listens for its end. The current promise and animation
 * name are shared by these steps, and the derived class supplies the enabling and pausing they
 * rely on. Skins work in two stages: they are collected by name first and reach the skeleton when
 * UpdateSkin merges them.
 */
#include "Utils/AnimationController/SpineAnimationController.h"

#include "Utils/Utils.h"

#include "engine/core/Disposable.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace {

constexpr int Track = 0;

} // namespace

void SpineAnimationController::SetTimeScale(float timeScale)
{
    engine::AnimationState* state = _animator ? _animator->GetAnimationState() : nullptr;
    if (state != nullptr) {
        state->SetTimeScale(timeScale);
    }
}

// Moves relative to the present time, unlike GoToTime: on a 2 second animation, 0.5 asks for an
// update of 1 second from wherever it is.
void SpineAnimationController::UpdateTimeFromPercent(float fraction)
{
    engine::AnimationState* state = _animator ? _animator->GetAnimationState() : nullptr;
    std::shared_ptr<engine::TrackEntry> entry = state != nullptr ? state->GetCurrent(Track) : nullptr;
    if (entry != nullptr) {
        state->Update(entry->AnimationEnd() * fraction);
    }
}

// Any mode other than FullUpdate reads as false, and writing that false back sets Nothing.
bool SpineAnimationController::PlayOnInvisible() const
{
    return _animator && _animator->UpdateWhenInvisible() == engine::SkeletonComponent::UpdateMode::FullUpdate;
}

void SpineAnimationController::SetPlayOnInvisible(bool value)
{
    if (_animator) {
        _animator->SetUpdateWhenInvisible(
            value ? engine::SkeletonComponent::UpdateMode::FullUpdate : engine::SkeletonComponent::UpdateMode::Nothing);
    }
}

void SpineAnimationController::SetChildVisible(std::string_view bone, bool visible)
{
    engine::Skeleton* skeleton = BoundSkeleton();
    int index = skeleton != nullptr ? skeleton->Data().FindBone(bone) : -1;
    if (index < 0) {
        return;
    }
    for (engine::Skeleton::Slot& slot : skeleton->Slots()) {
        // Matches slots attached directly to this bone; slots on its child bones keep their tint.
        // Hiding works through the tint's alpha, so the attachments stay in place.
        if (slot.Data->Bone == index) {
            slot.Tint.a = visible ? 1.0f : 0.0f;
        }
    }
    Refresh();
}

// Matches the start of the name: "leaf" takes "leaf1" and "leaf_big" but not "big_leaf". An empty
// prefix matches every bone.
void SpineAnimationController::SetChildVisibleByPattern(std::string_view bonePrefix, bool visible)
{
    engine::Skeleton* skeleton = BoundSkeleton();
    if (skeleton == nullptr) {
        return;
    }
    for (const auto& bone : skeleton->Data().Bones) {
        if (bone.Name.starts_with(bonePrefix)) {
            SetChildVisible(bone.Name, visible);
        }
    }
}

// Gives the zero vector both without a skeleton and for an unknown bone; HasBone tells these from
// a bone that really sits at zero.
engine::Vector2 SpineAnimationController::GetBoneLocalPosition(std::string_view bone)
{
    engine::Skeleton* skeleton = BoundSkeleton();
    return skeleton != nullptr ? skeleton->BoneLocalPosition(bone).value_or(engine::Vector2{}) : engine::Vector2{};
}

bool SpineAnimationController::HasBone(std::string_view bone)
{
    engine::Skeleton* skeleton = BoundSkeleton();
    return skeleton != nullptr && skeleton->HasBone(bone);
}

engine::Promise<void> SpineAnimationController::Play(const std::string& animation, bool loop)
{
    if (Disposed()) {
        return engine::Promise<void>::Rejected();
    }
    engine::Promise<void> result = PlayOnTrack(animation, loop);
    // Applies the new animation's first pose at once, so the old pose is not left on screen until
    // the next update.
    Refresh();
    return result;
}

engine::Promise<void> SpineAnimationController::PlayOnTrack(const std::string& animation, bool loop)
{
    // Pending means a play-once animation is running, because looping plays store a promise that
    // is already resolved.
    bool pending = _currentPlayAnimationPromise && _currentPlayAnimationPromise->IsPending();
    // The running play wins over the new arguments: asking for the same animation with loop set to
    // true still leaves it playing once.
    if (pending && _currentPlayingAnimation == animation) {
        return *_currentPlayAnimationPromise;
    }
    if (pending) {
        // Releases those waiting for the replaced animation before its promise is overwritten
        // below; afterwards nothing here could reach it.
        _currentPlayAnimationPromise->Resolve();
    }
    bool possible = false;
    // A play-once animation needs an active object, since its promise waits for the animation to
    // run to its end. A loop waits for nothing and may be set up on an inactive object.
    if (loop || GetGameObject().ActiveInHierarchy()) {
        _currentPlayingAnimation = animation;
        possible = _animator && HasAnimation(animation);
    }
    // Nothing is set on the track here, so what was on it stays there although the promise reads
    // as resolved.
    if (!possible) {
        _currentPlayingAnimation.reset();
        _currentPlayAnimationPromise = engine::Promise<void>::Resolved();
        return *_currentPlayAnimationPromise;
    }
    return StartPlay(animation, loop);
}

// Expects PlayOnTrack to have found the animation, since the animator is used here directly. A
// play-once animation borrows the enabled and invisible-update settings and gives them back at its
// end; a loop leaves the controller enabled.
engine::Promise<void> SpineAnimationController::StartPlay(const std::string& animation, bool loop)
{
    // Both values must be read before the changes below, or the listener would restore the
    // borrowed settings. A paused controller, for example, plays once and is then paused again.
    bool wasEnabled = Enabled();
    bool wasPlayOnInvisible = PlayOnInvisible();
    if (!wasEnabled) {
        SetEnabled(true);
    }
    LastPlayingAnimation = animation;
    if (!loop) {
        // Lets the animation reach its end, and so resolve the promise, even while the skeleton is
        // out of view.
        SetPlayOnInvisible(true);
    }
    engine::AnimationState& state = *_animator->GetAnimationState();
    state.SetDefaultMix(0);
    std::shared_ptr<engine::TrackEntry> entry = state.SetAnimation(Track, animation, loop);
    if (loop) {
        _currentPlayAnimationPromise = engine::Promise<void>::Resolved();
        return *_currentPlayAnimationPromise;
    }
    _currentPlayAnimationPromise = engine::Promise<void>();
    engine::Handle<SpineAnimationController> self(this);
    // Created empty so that the callback can share it; the subscription is stored in it on the
    // next line. Disposing it inside the callback makes the listener run once.
    auto listener = std::make_shared<engine::Disposable>();
    *listener = entry->Complete.Subscribe([listener, self, wasEnabled, wasPlayOnInvisible](engine::TrackEntry&) {
        listener->Dispose();
        if (!self) {
            return;
        }
        // The state is put back before the promise resolves. In the other order, a play started in
        // answer to the promise could have its settings overwritten by the older ones.
        self->_currentPlayingAnimation.reset();
        self->SetEnabled(wasEnabled);
        self->SetPlayOnInvisible(wasPlayOnInvisible);
        Utils::ResolveOnce(*self->_currentPlayAnimationPromise);
    });
    return *_currentPlayAnimationPromise;
}

// Sets an absolute position: 0.25 of a 2 second animation is 0.5 seconds. The pose itself follows
// with the next update of the skeleton.
void SpineAnimationController::GoToTime(float fraction)
{
    engine::AnimationState* state = _animator ? _animator->GetAnimationState() : nullptr;
    std::shared_ptr<engine::TrackEntry> entry = state != nullptr ? state->GetCurrent(Track) : nullptr;
    if (entry != nullptr) {
        // A fraction of the animation itself: the entry's track end is "never" by default.
        entry->SetTrackTime(entry->AnimationEnd() * fraction);
    }
}

void SpineAnimationController::StopOnTime(float fraction)
{
    // The jump comes first because Pause, on an enabled skeleton, applies the pose once before
    // stopping it. Pausing first would freeze the old pose.
    GoToTime(fraction);
    Pause();
}

bool SpineAnimationController::HasAnimation(std::string_view animation)
{
    const engine::SkeletonData* data = _animator ? _animator->GetSkeletonData() : nullptr;
    return !animation.empty() && data != nullptr && data->FindAnimation(animation) != nullptr;
}

std::vector<std::string> SpineAnimationController::GetAnimations()
{
    std::vector<std::string> names;
    if (const engine::SkeletonData* data = _animator ? _animator->GetSkeletonData() : nullptr) {
        for (const auto& animation : data->Animations) {
            names.push_back(animation.Name);
        }
    }
    return names;
}

void SpineAnimationController::SetTrigger(std::string_view)
{
    throw std::logic_error("SetTrigger is not implemented for skeletal animations");
}

void SpineAnimationController::SetInteger(std::string_view, int)
{
    throw std::logic_error("SetInteger is not implemented for skeletal animations");
}

void SpineAnimationController::SetBoolean(std::string_view, bool)
{
    throw std::logic_error("SetBoolean is not implemented for skeletal animations");
}

// Before the first play, and while a loop runs, this is already resolved.
engine::Promise<void> SpineAnimationController::OnCompleteCurrentAnimation()
{
    return _currentPlayAnimationPromise ? *_currentPlayAnimationPromise : engine::Promise<void>::Resolved();
}

// Collects a copy of the skin without touching the skeleton; UpdateSkin applies it. After adding
// "hat_red" as "hat", adding "hat_blue" as "hat" changes nothing until RemoveSkin("hat") is
// called.
void SpineAnimationController::AddSkin(const std::string& skin, const std::string& customName)
{
    const engine::SkeletonData* data = _animator ? _animator->GetSkeletonData() : nullptr;
    const engine::Skin* found = data != nullptr ? data->FindSkin(skin) : nullptr;
    if (found == nullptr) {
        OnSkinNotFound(skin);
        return;
    }
    const std::string& key = customName.empty() ? skin : customName;
    bool kept = std::any_of(_currentSkins.begin(), _currentSkins.end(), [&key](const auto& entry) { return entry.first == key; });
    if (!kept) {
        _currentSkins.emplace_back(key, *found);
    }
}

void SpineAnimationController::RemoveSkin(const std::string& name)
{
    // Compares the kept name, so a skin added with a custom name must be removed by that name.
    std::erase_if(_currentSkins, [&name](const auto& entry) { return entry.first == name; });
}

void SpineAnimationController::ClearSkin()
{
    _currentSkins.clear();
}

// Rebuilds the whole skin from the collected list. With an empty list the skeleton gets an empty
// "customSkin".
void SpineAnimationController::UpdateSkin()
{
    engine::Skeleton* skeleton = BoundSkeleton();
    if (skeleton == nullptr) {
        return;
    }
    engine::Skin combined("customSkin");
    for (const auto& [name, skin] : _currentSkins) {
        combined.AddSkin(skin);
    }
    skeleton->SetSkin(std::move(combined));
    // In Spine, going back to the setup pose makes the slots take their attachments from the newly
    // set skin.
    skeleton->SetSlotsToSetupPose();
}

// Asks the skeleton's data, not the list of collected skins.
bool SpineAnimationController::HasSkin(std::string_view skin)
{
    const engine::SkeletonData* data = _animator ? _animator->GetSkeletonData() : nullptr;
    return data != nullptr && data->FindSkin(skin) != nullptr;
}

void SpineAnimationController::Refresh()
{
    if (_animator) {
        _animator->Advance(0);
    }
}

engine::Skeleton* SpineAnimationController::BoundSkeleton() const
{
    return _animator ? _animator->GetSkeleton() : nullptr;
}
