/*
 * Drives an object's alpha from the clouds over it and ties its lock key and its content
 * permission to that alpha. Inside the class each change goes through ToAlpha: Create hides the
 * object, a position change asks the clouds, and Destroy shows it fully. _lastAlpha holds the
 * target of the latest fade, not the alpha drawn at the moment, and later requests are compared
 * with that target.
 */
#include "Map/Components/MapObjectUnderCloudComponent.h"

#include "Game.h"
#include "Map/Components/IMapCloudsAlpha.h"
#include "Map/Components/MapObjectLockKeysComponent.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "Static/Settings.h"

bool MapObjectUnderCloudComponent::IsAvailableFor(const ::MapObject& mapObject)
{
    const auto* underCloud = mapObject.GetMapComponent<MapObjectUnderCloudComponent>();
    return underCloud == nullptr || underCloud->IsAvailable.Value();
}

void MapObjectUnderCloudComponent::ToAlpha(float alpha, float time, bool force)
{
    // With a last target of 0.6, an unforced 0.3 returns here and leaves the running fade alone,
    // while another 0.6 goes on and restarts it.
    if (!force && alpha < _lastAlpha) {
        return;
    }
    const ::Settings* settings = Game::Settings();
    // At alpha 0 the setting decides whether art may exist; missing settings count as off.
    const bool allow = alpha > 0.0f || (settings != nullptr && settings->CREATE_OBJECTS_BEHIND_CLOUDS);
    _lastAlpha = alpha;
    KillTween();
    if (time > 0.0f) {
        ::MapObject* owner = MapObject;
        // The link ends the tween with the owner. The completion uses the component itself, which
        // holds because Destroy calls ToAlpha, and that kills the tween first.
        alphaTween = engine::Tween::To([owner] { return owner->Alpha(); }, [owner](float value) { owner->SetAlpha(value); },
            _lastAlpha, time)
                         .SetLink(owner->LifeToken())
                         .OnComplete([this] { alphaTween = {}; });
    } else {
        MapObject->SetAlpha(_lastAlpha);
    }
    // The comparison is exact, so a target of 0.99 leaves the object locked. The target counts and
    // not the drawn alpha.
    SetReachable(_lastAlpha == 1.0f);
    SetAllow(allow);
}

void MapObjectUnderCloudComponent::KillTween()
{
    alphaTween.Kill();
    alphaTween = {};
}

void MapObjectUnderCloudComponent::Create()
{
    AllowUpdateContentComponent::Create();
    // Destroy ends the subscription before the component goes.
    _positionObserver = MapObject->OnChangePositionEvent.Subscribe([this] { OnChangePosition(); });
    ToAlpha(0.0f, 0.0f, true);
}

void MapObjectUnderCloudComponent::Destroy()
{
    // Dropped first, so that no position change can start another fade during the release.
    _positionObserver.Dispose();
    ToAlpha(1.0f, 0.0f, true);
    AllowUpdateContentComponent::Destroy();
}

void MapObjectUnderCloudComponent::OnChangePosition()
{
    MapBase* map = Map();
    const auto* clouds = map != nullptr ? map->GetMapComponent<IMapCloudsAlpha>() : nullptr;
    if (clouds == nullptr) {
        return;
    }
    float alpha = clouds->GetObjectAlpha(*MapObject);
    // An object once seen never vanishes completely.
    if (_lastAlpha > 0.0f && alpha == 0.0f) {
        // The small rest keeps `allow` true in ToAlpha, so art already built is not held back
        // again, while the object stays locked.
        alpha = 0.01f;
    }
    ToAlpha(alpha, 0.5f, ForceChangeAlphaOnPositionChange);
}

void MapObjectUnderCloudComponent::SetReachable(bool reachable)
{
    if (reachable) {
        // Reaching full visibility only drops a key: nothing is attached, which
        // keeps this safe while the owner destroys its components.
        if (auto* locks = MapObject->GetMapComponent<MapObjectLockKeysComponent>()) {
            locks->RemoveKey(LOCK_BY_CLOUD);
        }
    } else {
        MapObject->AddMapComponent<MapObjectLockKeysComponent>().AddKey(LOCK_BY_CLOUD);
    }
    // Published after the key has changed, so a subscriber already finds the lock in its new
    // state.
    IsAvailable.SetValue(reachable);
}
