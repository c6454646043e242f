#pragma once
// The estate helicopter's badge: on while the current map's helicopter pad
// has a finished contract, checked at once and then every second while the
// badge's owner is enabled.

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

class EstateHelicopterAlarm : public engine::Component {
public:
    static constexpr float CHECK_PERIOD = 1.0f;

    engine::Handle<engine::GameObject> Alarm;

    void Check();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Disposable _timerSubscribe;
};
