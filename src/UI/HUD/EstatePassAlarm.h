#pragma once
// The second estate's pass badge: on while the pass has a reward to take,
// checked once a second while the badge's owner is enabled.

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

class UserEstate2Battlepass;

class EstatePassAlarm : public engine::Component {
public:
    engine::Handle<engine::GameObject> Alarm;

    // The player's pass; none without second-estate data.
    static UserEstate2Battlepass* Battlepass();
    void CheckTreasure();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Disposable _timer;
};
