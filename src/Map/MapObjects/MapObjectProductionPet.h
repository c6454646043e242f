#pragma once
// The energy pet: it walks the farm's roads, and while it can start an energy
// contract it waits at a fixed spot by the road with a cookie bubble over it.
// A tap opens its energy contract window; it stands still while that is open
// and looks at its state again once the window has gone.

#include "Map/MapObjectPanels.h"
#include "Map/MapObjects/MapObjectProductionAbstract.h"

#include "IsoEngine/IsoCell.h"

#include "engine/core/Disposable.h"

#include <array>

class PetProductionMovableLogic;
class UserMapObjectProductionPet;

class MapObjectProductionPet : public MapObjectProductionAbstract {
public:
    static constexpr int STATE_WALKING = 1;
    static constexpr int STATE_WAITING = 2;
    static constexpr float ALARM_RAISE = 0.36f;
    static constexpr std::array<IsoCell, 7> START_POSES = {IsoCell{18, 72}, IsoCell{13, 72}, IsoCell{9, 72},
        IsoCell{15, 73}, IsoCell{11, 73}, IsoCell{21, 71}, IsoCell{20, 68}};
    static constexpr std::array<IsoCell, 3> STAY_POSES = {IsoCell{21, 68}, IsoCell{21, 69}, IsoCell{21, 70}};

    UserMapObjectProductionPet* ProductionPetModel() const;
    PetProductionMovableLogic* PetMovableLogic() const;
    int CurrentState() const { return _currentState; }
    const MapObjectPanels::Panel& AlarmPanel() const { return _alarmPanel; }

    void OnClick() override { OnClickInner(); }
    // The model's position never moves the walking pet.
    void UpdateByUserMapObject(
        std::shared_ptr<::UserMapObject> userMapObject, bool changeContainerPosition, bool needRender) override;
    void UpdateAfterContent() override;
    void PlaySoundOnClick() override {}

    // Waiting for a contract when the owner can start one now, else walking.
    int GetCurrentState() const;
    IsoCell GetStartPos() const;
    void CheckState(bool force);
    void UpdateByState(bool force);
    void OnPetTimer();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool IsOwnPet() const;
    bool IsWindowOpen() const { return _currentWindow.IsAlive(); }
    bool IsAtStayPose() const;
    void CreateAlarmPanel();
    void OnAlarmPanelArrived(const MapObjectPanels::Panel& panel);
    void OnBubbleTap();
    void OnClickInner();
    void OnWindowGone();
    void UpdateAlarmVisible();

    int _currentState = STATE_WALKING;
    MapObjectPanels::Panel _currentWindow;
    MapObjectPanels::Panel _alarmPanel;
    bool _alarmPanelCreated = false;
    engine::Disposable _petTimer;
    engine::Disposable _alarmTap;
    engine::Disposable _windowWatch;
};
