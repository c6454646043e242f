#pragma once
// The bubble that slides out of an offer icon with a short message, stays a
// few seconds and slides back. Messages wait in a queue and play one after
// another; the bubble pauses with its object and goes on when it is shown,
// and is put away between messages.

#include "engine/core/Promise.h"
#include "engine/core/Sequence.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <utility>

namespace engine {
class RectTransform;
class Text;
class Transform;
} // namespace engine

class OfferIconProgressGO : public engine::Component {
public:
    // An optional test run when a message's turn comes: false drops the message.
    using StartTest = std::function<bool()>;
    using Message = std::pair<std::string, StartTest>;

    static constexpr float MOVE_OUT_AT = 0.5f;
    static constexpr float MOVE_OUT_TIME = 1.0f;
    static constexpr float MOVE_BACK_AT = 4.5f;
    static constexpr float MOVE_BACK_TIME = 0.3f;

    engine::Handle<engine::RectTransform> arrow;
    engine::Handle<engine::Transform> startPos;
    engine::Handle<engine::Transform> targetPos;
    engine::Handle<engine::Text> text;

    // `eventType` is a localisation key; a message equal to the playing or a waiting one is dropped.
    void AnimationToQueue(const std::string& eventType, StartTest validatorOnStart = {});

    bool IsPlaying() const { return !_currentKey.first.empty(); }
    const std::string& CurrentKey() const { return _currentKey.first; }
    std::size_t QueuedCount() const { return _keysQueue.size(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void TryPlayNextAnimation();
    engine::Promise<void> PlaySequence();
    void ShowArrow(bool shown);
    void OnMessageEnd();

    std::deque<Message> _keysQueue;
    Message _currentKey;
    engine::Sequence _sequence;
    bool _destroyed = false;
};
