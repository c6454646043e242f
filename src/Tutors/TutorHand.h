#pragma once
// A pointing hand over a map object or an interface element, tapping again
// every interval seconds. Closing fades it out over CLOSE_TIME, then destroys
// it; a fading hand still counts as open.

#include "engine/core/Promise.h"
#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <string>

class MapObject;

namespace engine {
class Transform;
} // namespace engine

class TutorHand : public engine::Component {
public:
    static constexpr float CLOSE_TIME = 0.15f;
    static constexpr const char* HAND_NAME = "TutorHand";

    // Hands that still exist, fading ones included.
    static int CurrentOppenedHands() { return _openedHands; }

    // Rejected when the target is missing.
    static engine::Promise<engine::Handle<TutorHand>> CreateHand(MapObject* mapObject, float interval = 0.0f);
    static engine::Promise<engine::Handle<TutorHand>> CreateHandUI(engine::Transform* targetTransform, float interval);

    float Interval() const { return _interval; }
    // 1 while shown, falling to 0 while it closes.
    float Alpha() const { return _alpha; }
    bool IsClosing() const { return _closing; }
    void SetName(const std::string& name);
    // Moves the hand by that much from its target.
    void SetOffset(float x, float y);
    void Close();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    static engine::Promise<engine::Handle<TutorHand>> CreateOn(engine::Transform& target, float interval);

    static inline int _openedHands = 0;
    float _interval = 0.0f;
    float _alpha = 1.0f;
    bool _closing = false;
};
