#pragma once
// One firework shot from a balloon: it flies along a parabola to a cell,
// growing towards the apex and shrinking again, and explodes there. Made with
// std::make_shared: the flight keeps it alive until its explosion has ended.

#include "IsoEngine/IsoCell.h"

#include "engine/core/Promise.h"
#include "engine/core/Tween.h"
#include "engine/core/Vector.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <memory>

class MapBase;
class MapObject;

class Firework : public std::enable_shared_from_this<Firework> {
public:
    static constexpr const char* FIREWORK_CONTENT = "Entities/fireworks1";
    static constexpr const char* EXPLODE_CONTENT = "Entities/expl2";
    static constexpr const char* EXPLODE_ANIM = "explode";
    static constexpr int SORTING_ORDER = 101;
    // The shot leaves from a little above the balloon's anchor.
    static constexpr float START_RAISE = 0.3f;
    // The apex stands at least this high above the higher end.
    static constexpr float MIN_APEX_HEIGHT = 2.0f;
    // World units a second along the straight legs start-apex and apex-end.
    static constexpr float FLIGHT_SPEED = 3.0f;
    // Steps shorter than this keep the object's heading.
    static constexpr float TURN_DISTANCE = 0.2f;

    Firework(MapObject& balloon, IsoCell targetPoint);

    // The balloon's map; none once the balloon is gone.
    MapBase* Map() const;
    // The flying object's world position; (0, 0, 0) while there is none.
    engine::Vector3 Position() const;
    void SetPosition(engine::Vector3 position);
    engine::GameObject* FlyingObject() const { return _firework.Get(); }

    engine::Promise<void> CreateAndDropFirework(std::function<void()> onFlyComplete = {});
    // Resolves once the flying object is there, or without one when its art is missing.
    engine::Promise<void> CreateFirework();
    // Resolves after the explosion; `onFlyComplete` runs when the flight ends, also when the object went midway.
    engine::Promise<void> DropFirework(std::function<void()> onFlyComplete = {});
    void UpdateProgress(float value);
    // Resolves after the explosion's animation.
    engine::Promise<void> Explosion();

    engine::Vector2 p1;
    engine::Vector2 p2;
    engine::Vector2 p3;
    float a = 0.0f;
    float b = 0.0f;
    float c = 0.0f;
    float progress = 0.0f;
    engine::Vector3 wasPos;

private:
    void ComputeParabola();
    // A tween step after the object has gone ends the flight.
    void StepFlight(float value);

    engine::Handle<MapObject> _balloon;
    engine::Handle<engine::GameObject> _firework;
    engine::Tween _flight;
};
