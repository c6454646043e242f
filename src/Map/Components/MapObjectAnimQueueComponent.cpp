/*
 * Runs requested animations in order, with the front of animQueue as the current one. PlayAnim
 * adds an entry and starts it if it is alone; when the controller's promise ends, PlayNext removes
 * the front, starts the following entry or the idle, and then resolves the caller's promise. An
 * entry that cannot play takes the same path, so its caller is released and not left waiting.
 * Callbacks reach the component through the weak _self pointer and do nothing once it has expired.
 */
#include "Map/Components/MapObjectAnimQueueComponent.h"

#include "GameLogger.h"
#include "Map/MapObject.h"
#include "Utils/AnimationController/AbstractAnimationController.h"

MapObjectAnimQueueComponent& MapObjectAnimQueueComponent::Init(AbstractAnimationController* animationController)
{
    _animationController = animationController;
    return *this;
}

AbstractAnimationController* MapObjectAnimQueueComponent::AnimationController() const
{
    if (AbstractAnimationController* own = _animationController.Get()) {
        return own;
    }
    return MapObject != nullptr ? MapObject->AnimationController.Get() : nullptr;
}

std::optional<std::string> MapObjectAnimQueueComponent::CurName() const
{
    return animQueue.empty() ? std::nullopt : std::optional(animQueue.front().Name);
}

bool MapObjectAnimQueueComponent::HasAnimation(const std::string& name)
{
    AbstractAnimationController* controller = AnimationController();
    return controller != nullptr && controller->HasAnimation(name);
}

std::optional<std::string> MapObjectAnimQueueComponent::IdleAnim()
{
    // With no controller there is nothing to check the name against, so the stored value is
    // returned as it is, even when none is set.
    if (AnimationController() == nullptr) {
        return _idleAnim;
    }
    return _idleAnim && HasAnimation(*_idleAnim) ? *_idleAnim : std::string(DEF_STAY_ANIM);
}

void MapObjectAnimQueueComponent::SetIdleAnim(const std::string& name)
{
    if (_idleAnim == name) {
        return;
    }
    _idleAnim = name;
    // While something is queued the name is only stored; the idle started after the queue runs dry
    // will use it.
    if (animQueue.empty()) {
        PlayIdle();
    }
}

engine::Promise<void> MapObjectAnimQueueComponent::PlayAnim(const std::string& name, bool loop, bool playIdleNext, bool force)
{
    engine::Promise<void> promise;
    // With "a" playing and "b" waiting, a looped "c" resolves both callers, then becomes the only
    // entry and starts below.
    if (loop || force) {
        StopQueue();
    }
    animQueue.push_back(Entry{++_lastNumber, name, promise, loop, playIdleNext});
    if (animQueue.size() == 1) {
        PlayCurrent();
    }
    return promise;
}

void MapObjectAnimQueueComponent::StopQueue()
{
    std::deque<Entry> stopped;
    // The queue is emptied before the promises resolve, so a continuation that calls PlayAnim adds
    // to the new queue and its entry is not swept away by this loop.
    stopped.swap(animQueue);
    for (Entry& entry : stopped) {
        if (entry.Promise.IsPending()) {
            entry.Promise.Resolve();
        }
    }
}

std::optional<std::string> MapObjectAnimQueueComponent::WhyNotPlayable(const Entry& head)
{
    if (MapObject == nullptr || MapObject->Disposed) {
        return "map object already disposed";
    }
    if (MapObject->LoadContentPromise.IsPending()) {
        return "map object " + MapObject->ToString() + " is not loaded yet. Animation will ton animate";
    }
    AbstractAnimationController* controller = AnimationController();
    if (controller == nullptr) {
        return "map object " + MapObject->ToString() + " has not animation controller";
    }
    if (!controller->HasAnimation(head.Name)) {
        return "Animation '" + head.Name + "' not exist (" + MapObject->ToString() + ")";
    }
    return std::nullopt;
}

void MapObjectAnimQueueComponent::PlayCurrent()
{
    if (animQueue.empty()) {
        PlayIdle();
        return;
    }
    const Entry& head = animQueue.front();
    if (std::optional<std::string> reason = WhyNotPlayable(head)) {
        GameLogger::warning(*reason);
        PlayNext();
        return;
    }
    // A head stopped meanwhile settles late; only the one still playing moves the queue on.
    const int number = head.Number;
    std::weak_ptr<MapObjectAnimQueueComponent*> self = _self;
    // Finally runs after a failed play as well, so an animation that breaks off does not block the
    // entries behind it.
    AnimationController()->Play(head.Name, head.Loop).Finally([self, number] {
        if (auto alive = self.lock()) {
            MapObjectAnimQueueComponent& queue = **alive;
            if (!queue.animQueue.empty() && queue.animQueue.front().Number == number) {
                queue.PlayNext();
            }
        }
    }).Catch([](const std::exception_ptr&) {});
}

void MapObjectAnimQueueComponent::PlayNext()
{
    if (animQueue.empty()) {
        return;
    }
    // Copied because pop_front destroys the entry while its flags and promise are still needed.
    Entry done = animQueue.front();
    animQueue.pop_front();
    if (!animQueue.empty()) {
        // The next entry starts before the finished promise resolves, so a request made by that
        // caller's continuation lines up behind it.
        PlayCurrent();
    } else if (done.PlayIdleNext && !done.Loop) {
        PlayIdle();
    }
    if (done.Promise.IsPending()) {
        done.Promise.Resolve();
    }
}

void MapObjectAnimQueueComponent::PlayIdle()
{
    if (MapObject == nullptr) {
        return;
    }
    std::weak_ptr<MapObjectAnimQueueComponent*> self = _self;
    engine::Handle<::MapObject> owner(MapObject);
    MapObject->LoadContentPromise.Then([self, owner] {
        auto alive = self.lock();
        if (!alive || owner.Get() == nullptr || owner->Disposed) {
            return;
        }
        MapObjectAnimQueueComponent& queue = **alive;
        AbstractAnimationController* controller = queue.AnimationController();
        // Tested after the content has loaded, since a request may have been queued during the
        // wait and the idle must not replace it. An unset or empty idle name means that no idle is
        // played, not even the default.
        if (queue.animQueue.empty() && queue._idleAnim && !queue._idleAnim->empty() && controller != nullptr) {
            controller->Play(*queue.IdleAnim(), true).Catch([](const std::exception_ptr&) {});
        }
    });
}
