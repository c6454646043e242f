#pragma once
// The racing button: its mark says a finished race of the player's community
// has a threshold reward waiting, or (outside such a race) that a race is
// about to start. It checks once a second.

#include "UI/ControlElements/BasicButton.h"

#include "engine/core/Disposable.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

class ButtonRacing : public BasicButton {
public:
    engine::Handle<engine::GameObject> _notification;

    // The rule of the mark for the current player.
    static bool NeedNotification();

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    void UpdateNotification();

    engine::Disposable _timerSub;
};
