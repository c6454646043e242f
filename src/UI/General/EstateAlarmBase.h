#pragma once
// What the estate button's marks share: the mark itself, and the one listener
// to the current map's estate events that each keeps while enabled.

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

class EstateAlarmBase : public engine::Component {
public:
    engine::Handle<engine::GameObject> Alarm;

    virtual void Check() = 0;

protected:
    // The handle removes the listener from the map it was added to, even after a map change.
    void OnDisable() override { _listener.Dispose(); }
    void SetAlarm(bool show)
    {
        if (Alarm) {
            Alarm->SetActive(show);
        }
    }

    engine::Disposable _listener;
};
