#pragma once
// The barman of the fourth meta event's camp, who shakes the tortoise's cocktail.

#include "engine/core/Promise.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <optional>

class SpineSkeletonGraphicAnimationController;

class Meta4Barmen : public engine::Component {
public:
    engine::Handle<SpineSkeletonGraphicAnimationController> barmen;

    void Init() { Hide(); }
    void Hide();
    void Show();
    void ShowIdle();
    // Resolved when the shaking is over and the idle loops again.
    engine::Promise<void> ShowShake();

protected:
    void OnDestroy() override;

private:
    std::optional<engine::Promise<void>> _activePromise;
};
