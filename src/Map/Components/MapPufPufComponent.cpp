/*
 * Turns a click on a still closed cell into PuffCount short-lived objects. OnWorldPointClick
 * filters the click, CreatePuff asks the asset manager for one object, and Animate, called when
 * that object arrives, gives it a sequence that moves, turns and fades it. The kill callback of
 * the sequence destroys the object, which ties the object's life to its sequence. Subscribed
 * clicks come between Create and Destroy, while loads may finish later and are sorted out in the
 * load callback.
 */
#include "Map/Components/MapPufPufComponent.h"

#include "Map/Components/IMapOpenedClouds.h"
#include "Map/Components/MapObjectUnderCloudComponent.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"

#include "engine/core/Random.h"
#include "engine/core/Tween.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteRenderer.h"

#include <algorithm>
#include <string>

namespace {

constexpr float PuffDrift = 1.0f / 3.0f;
constexpr float ShortestDirection = 1e-5f;

// A random point inside the unit circle, made a unit long; none for one too short to tell a way.
engine::Vector3 RandomDirection()
{
    engine::Vector2 point;
    // Redrawing points outside the circle keeps all directions equally likely; scaling any point
    // of the square would favour the diagonals. {0.9, 0.9} has a squared length of 1.62 and is
    // drawn again, while {0.3, 0.4} has length 0.5 and becomes {0.6, 0.8}.
    do {
        point = {engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f)};
    } while (point.SqrMagnitude() > 1.0f);
    const float length = point.Magnitude();
    // Keeps the division below away from zero; the zero vector returned instead leaves the puff
    // turning and fading on the spot.
    if (length <= ShortestDirection) {
        return {};
    }
    return {point.x / length, point.y / length, 0};
}

IsoBaseTouchController* TouchControllerOf(const MapBase& map)
{
    return map.DefTouchController ? map.DefTouchController.Get() : map.TouchController.Get();
}

} // namespace

MapPufPufComponent::~MapPufPufComponent() { _clicks.Dispose(); }

void MapPufPufComponent::Create()
{
    MapAbstractComponent::Create();
    if (IsoBaseTouchController* touch = Map != nullptr ? TouchControllerOf(*Map) : nullptr) {
        _clicks = touch->OnWorldPointClickEvent.Subscribe([this](engine::Vector3 point) { OnWorldPointClick(point); });
    }
}

void MapPufPufComponent::Destroy()
{
    MapAbstractComponent::Destroy();
    _clicks.Dispose();
    DestroyTweens();
}

void MapPufPufComponent::OnWorldPointClick(engine::Vector3 clickPos)
{
    // The null test has to come first, because IsClickOnAvailableMapObject dereferences Map
    // without a test of its own.
    if (Map == nullptr || !Map->TileMatrix || IsClickOnAvailableMapObject()) {
        return;
    }
    const IsoCell cell = Map->TileMatrix->WorldToCell(clickPos);
    if (!Map->TileMatrix->IsTileExist(cell) || IsAnyObjectOpened(Map->TileMatrix->GetTileObjects(cell)) || IsOpened(cell)) {
        return;
    }
    for (int i = 0; i < PuffCount; ++i) {
        CreatePuff(i, clickPos);
    }
}

void MapPufPufComponent::CreatePuff(int i, engine::Vector3 clickPos)
{
    engine::Handle<engine::GameObject> container = Map->ObjectsContainer;
    engine::GameObject* parent = container ? container.Get() : &Map->GetGameObject();
    Map->AssetManagerLocal.Create(PUF + std::to_string(i + 1), parent)
        .Then([this, alive = _alive.Token(), clickPos](const engine::Handle<engine::GameObject>& puff) {
            // The load may end after this component is freed, so the token is tested before
            // IsDisposed, which is read through this. A puff that comes too late never gets a
            // sequence to destroy it, so the other branch does that.
            if (puff && !alive.expired() && !IsDisposed) {
                Animate(*puff.Get(), clickPos);
            } else if (puff) {
                engine::Object::Destroy(puff.Get());
            }
        })
        .Done();
}

bool MapPufPufComponent::IsOpened(IsoCell pos) const
{
    const auto* clouds = Map != nullptr ? Map->GetMapComponent<IMapOpenedClouds>() : nullptr;
    if (clouds == nullptr) {
        // Without clouds nothing is covered, so the click handler makes no puffs on such a map.
        return true;
    }
    return clouds->IsPointOpened(pos);
}

bool MapPufPufComponent::IsAnyObjectOpened(const std::vector<IsoObject*>& objects)
{
    return std::any_of(objects.begin(), objects.end(), [](IsoObject* isoObject) {
        const auto* mapObject = dynamic_cast<const MapObject*>(isoObject);
        return mapObject != nullptr && MapObjectUnderCloudComponent::IsAvailableFor(*mapObject);
    });
}

bool MapPufPufComponent::IsClickOnAvailableMapObject() const
{
    IsoBaseTouchController* touch = TouchControllerOf(*Map);
    const auto* down = touch != nullptr ? dynamic_cast<const MapObject*>(touch->CurrentDownObject()) : nullptr;
    if (down == nullptr) {
        return false;
    }
    const auto* underCloud = down->GetMapComponent<MapObjectUnderCloudComponent>();
    // A pressed object without the cloud component does not stop the click here; the tests on the
    // cell then decide.
    return underCloud != nullptr && underCloud->IsAvailable.Value();
}

void MapPufPufComponent::DestroyTweens()
{
    std::vector<engine::Sequence> running;
    // The member list is emptied before the first kill, so whatever the kill callbacks set off
    // cannot disturb the loop.
    running.swap(_sequences);
    for (engine::Sequence& sequence : running) {
        sequence.Kill(true);
    }
}

void MapPufPufComponent::Animate(engine::GameObject& puff, engine::Vector3 clickPos)
{
    engine::Transform& transform = puff.GetTransform();
    transform.SetPosition({clickPos.x, clickPos.y, 0});
    const engine::Vector3 target = transform.Position() + RandomDirection() * PuffDrift;
    const auto angle = static_cast<float>(engine::Random::Index(360) - 180);
    // The tween callbacks run on later frames, when the puff may already be gone, so they hold
    // handles and test them instead of keeping references.
    engine::Handle<engine::GameObject> handle(&puff);
    engine::Handle<engine::Transform> moved(&transform);

    engine::Sequence sequence = engine::Sequence::Create();
    sequence.Join(engine::Tween::To([moved] { return moved ? moved->Position() : engine::Vector3{}; },
        [moved](engine::Vector3 at) {
            if (moved) {
                moved->SetPosition(at);
            }
        },
        target, FadeDurationSeconds));
    sequence.Join(engine::Tween::To([moved] { return moved ? moved->LocalRotation() : 0.0f; },
        [moved](float degrees) {
            if (moved) {
                moved->SetLocalRotation(degrees);
            }
        },
        angle, FadeDurationSeconds));
    if (auto* sprite = puff.GetComponentInChildren<engine::SpriteRenderer>(true)) {
        engine::Handle<engine::SpriteRenderer> faded(sprite);
        sequence.Join(engine::Tween::To([faded] { return faded ? faded->GetColor().a : 0.0f; },
            [faded](float alpha) {
                if (faded) {
                    engine::Color color = faded->GetColor();
                    color.a = alpha;
                    faded->SetColor(color);
                }
            },
            0.0f, FadeDurationSeconds));
    }
    // Killed early or run to its end, the puff goes with its sequence.
    sequence.OnKill([handle] {
        if (handle) {
            engine::Object::Destroy(handle.Get());
        }
    });
    // Ended sequences do not leave the list by themselves; dropping them with each new puff keeps
    // it from growing with every click.
    std::erase_if(_sequences, [](const engine::Sequence& old) { return !old.IsActive(); });
    _sequences.push_back(sequence);
}
