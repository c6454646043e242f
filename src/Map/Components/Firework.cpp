/*
 * Flies a firework from a balloon to a map cell and explodes it there. The constructor fixes three
 * points and the curve through them; CreateAndDropFirework then loads the flying object, runs a
 * tween over progress from 0 to 1 and plays the explosion when that tween is killed. Balloon and
 * flying object are held through handles and looked up again after each load, since either may
 * vanish meanwhile. Pending callbacks hold a shared pointer to the firework, which is why it must
 * be owned by one.
 */
#include "Map/Components/Firework.h"

#include "Core/AssetsManager/AssetsManager.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "Utils/AnimationController/AnimationControllerFactory.h"

#include "engine/scene/SortingGroup.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Rises to 1.2 of the way, then settles back to the end.
constexpr float FireworkRiseStretch = 1.4f;
constexpr float FireworkOvershoot = 1.2f;

void PutAboveFireworkMap(engine::GameObject& object, MapBase& map, engine::Vector3 position)
{
    // Reuses a sorting group the art already carries and adds one only when there is none.
    auto* group = object.GetComponent<engine::SortingGroup>();
    (group != nullptr ? *group : object.AddComponent<engine::SortingGroup>()).SetSortingOrder(Firework::SORTING_ORDER);
    if (engine::GameObject* container = map.ObjectsContainer.Get()) {
        object.SetParent(container, true);
    }
    // Set after parenting, so the final world position does not depend on the change of parent.
    object.GetTransform().SetPosition(position);
}

} // namespace

Firework::Firework(MapObject& balloon, IsoCell targetPoint) : _balloon(&balloon)
{
    const MapBase* map = balloon.Container();
    if (map != nullptr && map->TileMatrix != nullptr) {
        p3 = map->TileMatrix->GetCellCenterWorld(targetPoint).XY();
    }
    const engine::Vector3 start = balloon.GetTransform().Position();
    p1 = {start.x, start.y + START_RAISE};
    p2.x = (p1.x + p3.x) / 2.0f;
    // Half the horizontal distance, but no less than the minimum, above the higher end: ends 10
    // apart put the apex 5 above it, ends 3 apart put it 2 above, not 1.5.
    p2.y = std::max(p1.y, p3.y) + std::max(MIN_APEX_HEIGHT, std::abs(p1.x - p3.x) * 0.5f);
    ComputeParabola();
}

// The parabola through start, apex and end; none when they stand in one column.
void Firework::ComputeParabola()
{
    // The apex lies midway, so it shares the start's column when the end does; the divisions below
    // would then be by zero. UpdateProgress handles that case without the coefficients.
    if (p2.x == p1.x) {
        a = b = c = 0.0f;
        return;
    }
    // Height at the end's x of the straight line through start and apex; how far the end lies off
    // that line gives the curvature. For start (0, 0), apex (2, 2) and end (4, 0) the line reaches
    // 4, so a = -4 / 8 = -0.5, b = 1 + 1 = 2 and c = 0, which gives 2 again at x = 2.
    const float lineAtEnd = (p2.x * p1.y + p3.x * (p2.y - p1.y) - p1.x * p2.y) / (p2.x - p1.x);
    a = (p3.y - lineAtEnd) / ((p3.x - p1.x) * (p3.x - p2.x));
    b = (p2.y - p1.y) / (p2.x - p1.x) - (p2.x + p1.x) * a;
    c = (p2.x * p1.y - p1.x * p2.y) / (p2.x - p1.x) + a * p1.x * p2.x;
}

MapBase* Firework::Map() const
{
    MapObject* balloon = _balloon.Get();
    return balloon != nullptr ? balloon->Container() : nullptr;
}

engine::Vector3 Firework::Position() const
{
    engine::GameObject* firework = _firework.Get();
    return firework != nullptr ? firework->GetTransform().Position() : engine::Vector3{};
}

void Firework::SetPosition(engine::Vector3 position)
{
    if (engine::GameObject* firework = _firework.Get()) {
        firework->GetTransform().SetPosition(position);
    }
}

engine::Promise<void> Firework::CreateAndDropFirework(std::function<void()> onFlyComplete)
{
    std::shared_ptr<Firework> self = shared_from_this();
    return CreateFirework().Then([self, onFlyComplete = std::move(onFlyComplete)]() mutable {
        return self->DropFirework(std::move(onFlyComplete));
    });
}

engine::Promise<void> Firework::CreateFirework()
{
    MapBase* map = Map();
    MapObject* balloon = _balloon.Get();
    if (map == nullptr || balloon == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    std::shared_ptr<Firework> self = shared_from_this();
    return AssetsManager::Create().Create(FIREWORK_CONTENT).Then([self](const engine::Handle<engine::GameObject>& made) {
        engine::GameObject* firework = made.Get();
        // Looked up again because the balloon may have gone during the load. A map here also means
        // the balloon still resolves, which the dereference below relies on.
        MapBase* map = self->Map();
        if (firework == nullptr) {
            return;
        }
        if (map == nullptr) {
            // Without a map nothing would ever own or remove the new object, so it goes at once.
            engine::Object::Destroy(firework);
            return;
        }
        self->_firework = firework;
        PutAboveFireworkMap(*firework, *map, self->_balloon->GetTransform().Position());
    });
}

engine::Promise<void> Firework::DropFirework(std::function<void()> onFlyComplete)
{
    // Straight legs stand in for the arc's length: (0, 0) to (2, 2) to (4, 0) is about 5.66 units,
    // so about 1.9 seconds.
    const float duration = (engine::Vector2::Distance(p1, p2) + engine::Vector2::Distance(p2, p3)) / FLIGHT_SPEED;
    std::shared_ptr<Firework> self = shared_from_this();
    engine::Promise<void> landed;
    // The flash ease of the flight is kept linear: an even pace along the arc.
    _flight = engine::Tween::To([self] { return self->progress; }, [self](float value) { self->StepFlight(value); }, 1.0f,
        duration)
                  .SetEase(engine::Ease::Linear)
                  .OnKill([self, landed, onFlyComplete = std::move(onFlyComplete)] {
                      if (onFlyComplete) {
                          onFlyComplete();
                      }
                      self->Explosion().Done([landed]() mutable { landed.Resolve(); },
                          [landed](const std::exception_ptr&) mutable { landed.Resolve(); });
                  });
    return landed;
}

void Firework::StepFlight(float value)
{
    // Also the way out when the flying art never loaded: the first step ends the flight and the
    // explosion follows at the target.
    if (!_firework) {
        _flight.Kill();
        return;
    }
    UpdateProgress(value);
}

void Firework::UpdateProgress(float value)
{
    engine::GameObject* firework = _firework.Get();
    if (firework == nullptr) {
        return;
    }
    float y = 0.0f;
    if (p3.x != p1.x) {
        const float x = firework->GetTransform().Position().x;
        y = a * x * x + b * x + c;
    } else if (p3.y > p1.y) {
        // In a straight climb t runs to 1.4, which is 1.2 up plus 0.2 back. The share peaks at 1.2
        // when value is about 0.86 and ends at 2.4 - 1.4 = 1, exactly on the target.
        const float t = FireworkRiseStretch * value;
        const float share = t <= FireworkOvershoot ? t : 2.0f * FireworkOvershoot - t;
        y = p1.y + share * (p3.y - p1.y);
    } else {
        // A level or falling shot in one column moves evenly, without overshoot.
        y = p1.y + value * (p3.y - p1.y);
    }
    // Half size at both ends and full size midway: 0.5 at 0, 1 at 0.5, 0.5 at 1.
    const float scale = value < 0.5f ? value + 0.5f : 1.5f - value;
    firework->GetTransform().SetLocalScale({scale, scale, scale});
    const engine::Vector3 next{p1.x + (p3.x - p1.x) * value, y, 0.0f};
    // Points from the new place back to the old one, so a move straight to the right gives 180
    // degrees.
    const engine::Vector3 heading = wasPos - next;
    if (std::sqrt(heading.SqrMagnitude()) > TURN_DISTANCE) {
        firework->GetTransform().SetRotation(std::atan2(heading.y, heading.x) * 180.0f / std::numbers::pi_v<float>);
        // Moved on only after a turn, so short steps add up until together they pass the
        // threshold.
        wasPos = next;
    }
    firework->GetTransform().SetPosition(next);
    progress = value;
}

engine::Promise<void> Firework::Explosion()
{
    engine::Object::Destroy(_firework.Get());
    // Cleared at once, so Position and FlyingObject report no object from here on.
    _firework = {};
    if (Map() == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    std::shared_ptr<Firework> self = shared_from_this();
    return AssetsManager::Create().Create(EXPLODE_CONTENT).Then([self](const engine::Handle<engine::GameObject>& made) {
        engine::GameObject* explosion = made.Get();
        MapBase* map = self->Map();
        if (explosion == nullptr) {
            return engine::Promise<void>::Resolved();
        }
        if (map == nullptr) {
            engine::Object::Destroy(explosion);
            return engine::Promise<void>::Resolved();
        }
        PutAboveFireworkMap(*explosion, *map, {self->p3.x, self->p3.y, 0.0f});
        engine::Handle<engine::GameObject> alive(explosion);
        // Returning the animation's promise makes the caller wait for its end. The clean-up runs
        // on failure too, through a handle because the object may already have been removed.
        return AnimationControllerFactory::CreateAnimationController(*explosion).Play(EXPLODE_ANIM, false).Finally([alive] {
            engine::Object::Destroy(alive.Get());
        });
    });
}
