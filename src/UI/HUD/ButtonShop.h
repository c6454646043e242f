#pragma once
// The shop button's badge: the number of shop entities the player has not
// looked at yet, or else a "!" while something can be built now (green when
// one of those can be bought).

#include "UI/ControlElements/BasicButton.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

class NotificationCounter;

class ButtonShop : public BasicButton {
public:
    engine::Handle<NotificationCounter> notif;

    // Also a click listener of the shop button: the shop may have marked entities as seen.
    void UpdateCount();

protected:
    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ListenToSettings();
    void SubscribeToMoney();
    void ListenToEditor();
    void OnStartSoftLoad();
    void OnFinishSoftLoad();

    engine::Disposable _money1Sub;
    engine::Disposable _settingsSub;
    engine::Disposable _editorSub;
    engine::CompositeDisposable _loadSubs;
};
