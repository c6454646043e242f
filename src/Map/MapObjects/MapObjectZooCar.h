#pragma once
// The zoo bus on the home farm: a tap takes the player, or a visitor, to the
// owner's zoo; its icon shows while the zoo needs attention. It shows its
// animated variant, or its still one under simplified animations.

#include "Map/MapObjects/MapObjectAlarmBase.h"

#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
}

class MapObjectZooCar : public MapObjectAlarmBase {
public:
    static constexpr const char* WORK_GAME_OBJECT = "work";
    static constexpr const char* IDLE_GAME_OBJECT = "idle";

    engine::Handle<engine::GameObject> workGameObject;
    engine::Handle<engine::GameObject> idleGameObject;

    static bool IsSimpleAnimation();
    float _checkDeltaInMiliseconds() const override { return 10000; }

    bool IsNeedAlarm() const;
    void CheckAlarm() override;
    void UpdateAfterContent() override;
    void OnClick() override;
    void PlaySoundOnClick() override;
};
