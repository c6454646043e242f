#pragma once
// Plays the one-shot animations its object is asked for one after another,
// hands each caller a promise resolved once its animation has played (or could
// not play), and goes back to the idle animation when the queue runs dry. A
// looped or forced request clears the queue first.

#include "Map/Components/MapObjectAbstractComponent.h"

#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

#include <deque>
#include <memory>
#include <optional>
#include <string>

class AbstractAnimationController;

class MapObjectAnimQueueComponent : public MapObjectAbstractComponent {
public:
    static constexpr const char* DEF_STAY_ANIM = "stay_1";

    // Plays on this controller instead of the object's own.
    MapObjectAnimQueueComponent& Init(AbstractAnimationController* animationController);

    engine::Promise<void> PlayAnim(const std::string& name, bool loop, bool playIdleNext, bool force);
    // Resolves every queued request and empties the queue.
    void StopQueue();
    void PlayIdle();
    bool HasAnimation(const std::string& name);

    // The stored idle name when the art has it, else the default stay animation.
    std::optional<std::string> IdleAnim();
    void SetIdleAnim(const std::string& name);
    // Whether an idle name has been stored at all.
    bool HasIdleAnim() const { return _idleAnim.has_value(); }
    std::optional<std::string> CurName() const;
    bool CurLoop() const { return !animQueue.empty() && animQueue.front().Loop; }
    bool CurPlayIdleNext() const { return animQueue.empty() || animQueue.front().PlayIdleNext; }
    AbstractAnimationController* AnimationController() const;

private:
    struct Entry {
        int Number = 0;
        std::string Name;
        engine::Promise<void> Promise;
        bool Loop = false;
        bool PlayIdleNext = true;
    };

    void PlayCurrent();
    void PlayNext();
    // Why the head cannot play now; none when it can.
    std::optional<std::string> WhyNotPlayable(const Entry& head);

    std::deque<Entry> animQueue;
    engine::Handle<AbstractAnimationController> _animationController;
    std::optional<std::string> _idleAnim;
    int _lastNumber = 0;
    // Promise continuations outlive the component when it goes first.
    std::shared_ptr<MapObjectAnimQueueComponent*> _self = std::make_shared<MapObjectAnimQueueComponent*>(this);
};
