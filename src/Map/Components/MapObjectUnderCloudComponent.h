#pragma once
// An object under the clouds of a story island: it fades in as the clouds clear
// (its alpha only rises unless forced), cannot be tapped until fully visible,
// tells its followers when it becomes reachable, and holds its art back while
// it is completely hidden.

#include "Map/Components/AllowUpdateContentComponent.h"

#include "engine/core/Disposable.h"
#include "engine/core/Reactive.h"
#include "engine/core/Tween.h"

class MapObject;

class MapObjectUnderCloudComponent : public AllowUpdateContentComponent {
public:
    static constexpr const char* LOCK_BY_CLOUD = "under_cloud";

    // Out of the clouds, or never under any.
    static bool IsAvailableFor(const ::MapObject& mapObject);

    // Whether the object is fully out of the clouds.
    engine::ReactiveProperty<bool> IsAvailable{false};
    engine::Tween alphaTween;
    // Whether a move onto a more clouded cell may lower the alpha.
    bool ForceChangeAlphaOnPositionChange = true;

    float LastAlpha() const { return _lastAlpha; }
    // Fades to `alpha` over `time` seconds (at once for 0); without `force` a lower alpha is ignored.
    void ToAlpha(float alpha, float time, bool force);
    void KillTween();

    // Only a fully visible object passes the tap on.
    bool OnClick() override { return IsAvailable.Value(); }
    void Create() override;
    // Leaves the object fully visible and tappable; its art is rebuilt on the next frame.
    void Destroy() override;

private:
    void OnChangePosition();
    void SetReachable(bool reachable);

    float _lastAlpha = 0.0f;
    engine::Disposable _positionObserver;
};
