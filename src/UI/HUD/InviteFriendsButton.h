#pragma once
// The invite-friends button: shown while the invite-friends offer exists and
// the HUD has not locked it away; its mark says a reward can be taken.

#include "Events/EventController.h"
#include "Events/UserEvents.h"
#include "UI/ControlElements/BasicButton.h"

#include "engine/core/Disposable.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

class UserOfferInviteFriends;

class InviteFriendsButton : public BasicButton {
public:
    engine::Handle<engine::GameObject> alarm;

    // CheckActive, then AddListeners.
    void Init();
    void CheckActive();
    void AddListeners();
    void CheckAlarm();
    void LockActive(bool active);
    // Not locked and the offer exists.
    bool NeedActive() const;

protected:
    void OnDestroy() override;

private:
    void OnOfferUpdated(const UserEvents::UserOfferUpdated<UserOfferInviteFriends>&) { CheckActive(); }
    EventController::EventDelegate<UserEvents::UserOfferUpdated<UserOfferInviteFriends>> Listener();
    void RemoveListener();

    bool _lockActive = false;
    bool _listens = false;
    engine::Disposable _clickSub;
};
