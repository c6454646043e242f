#pragma once
// The estate orders button: its alarm badge tells the player that a reward can
// be taken, the helicopter's order can be ended, or a new order can start. A
// tap clears the badge until the order list changes again.

#include "Events/UserEvents.h"
#include "UI/ControlElements/BasicButton.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

class HudEstateOrdersButton : public BasicButton {
public:
    engine::Handle<engine::GameObject> alarmIcon;

    void Refresh(const UserEvents::EstateOrdersUpdated& event);
    void SetAlarm(bool active);

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    void UpdateAlarm();
};
