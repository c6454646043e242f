#pragma once
// Runs the timers of an estate's bubbles: once a second every bubble of the
// map refreshes the time left of its level build.

#include "Map/Components/MapAbstractComponent.h"

#include "engine/core/Disposable.h"

class BubbleTimersComponent : public MapAbstractComponent {
public:
    static constexpr float PERIOD = 1.0f;

    // A component dropped without its Destroy must not be called again.
    ~BubbleTimersComponent() override { _timer.Dispose(); }

    void Create() override;
    void Destroy() override;
    void OnTimer() const;

private:
    engine::Disposable _timer;
};
