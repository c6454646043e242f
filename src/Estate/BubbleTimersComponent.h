#pragma once
// Drives the build timers of the estate's bubbles once a second: every
// bubble's countdown is refreshed, and a build whose time is up is finished
// in the model, animated on its whole group and committed through the estate
// editor, once the levels have ended its timer.

#include "Map/Components/MapAbstractComponent.h"

#include "engine/core/Disposable.h"

class MapEstate;
class MapObjectEstateBubbleComponent;

class BubbleTimersComponent : public MapAbstractComponent {
public:
    static constexpr float PERIOD = 1.0f;

    // A component dropped without its Destroy must not be called again.
    ~BubbleTimersComponent() override { _timer.Dispose(); }

    // The first pass runs at once, then one every PERIOD; none on a map that is no first estate.
    void Create() override;
    void Destroy() override;

    // None on a map of another kind.
    MapEstate* EstateMap() const;
    // Every group's bubble of the map's bubble-group controller.
    void UpdateTimers();
    void UpdateTimer(MapObjectEstateBubbleComponent& bubble);

private:
    // Nothing is animated or committed when the levels refuse to end the build.
    void FinishBuild(MapObjectEstateBubbleComponent& bubble);

    engine::Disposable _timer;
};
