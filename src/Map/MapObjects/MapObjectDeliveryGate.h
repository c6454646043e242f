#pragma once
// The gate by the delivery car's stand: open while a delivery runs (and the
// driver is not resting) or while the car drives, closed otherwise. It checks
// on every change of the delivery and once a second.

#include "Map/MapObject.h"

#include "engine/core/Disposable.h"

class MapObjectDeliveryGate : public MapObject {
public:
    static constexpr int CLOSE = 0;
    static constexpr int OPEN = 1;
    static constexpr float ADDITIONAL_Z_INDEX = -0.51f;

    void Init(IsoCell size, IsoObjectContainer* container) override;

    void Open();
    void Close();
    void OnUpdate();
    int State() const { return _state; }

protected:
    void OnDestroy() override;

private:
    int _state = -1;
    engine::Disposable TimerCheckSub;
    engine::Disposable _updatedSub;
};
