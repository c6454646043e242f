#pragma once
// The lottery postman: while the current player's lottery holds a prize he
// comes in from the edge of the own farm, waits on one of his two cells with
// an alarm bubble, opens the lottery when tapped and walks off once the
// prize is gone.

#include "IsoEngine/IsoCell.h"
#include "Map/MapObject.h"
#include "Map/MapObjectPanels.h"

#include "engine/core/Disposable.h"

#include <array>

class Postman : public MapObject {
public:
    enum class State { IN = 1, STAY = 2, OUT = 3 };

    // Names his placeholder entity.
    static constexpr const char* MODEL_ID = "pers_postman_lottery";
    static constexpr std::array<IsoCell, 2> AVAILABLE_POSITIONS{IsoCell{22, 62}, IsoCell{22, 61}};
    static constexpr std::array<IsoCell, 2> OUT_POSITIONS{IsoCell{-3, 73}, IsoCell{21, 9}};
    static constexpr float SPEED_STAY = 5;
    static constexpr float SPEED_OUT = 10;
    // The bubble sits this far off its place over him, in world units.
    static constexpr engine::Vector2 ALARM_OFFSET{0.1f, 0.4f};

    State CurrentState = State::IN;

    bool CanMoveThrow() const override { return true; }
    void Init(IsoCell size, IsoObjectContainer* container) override;
    // Only on the current player's farm: the lottery window opens.
    void OnClick() override;
    void PlaySoundOnClick() override;

    // Walks from a random exit to a random waiting cell.
    void ComeIn();
    void StayOnRandomPosition();
    // Waits with his bubble, idling on the spot.
    void StartStaying();
    // Walks to a random exit and leaves the map there.
    void GoOut();
    bool Remove();
    // One bubble at a time, however often it is asked for.
    void SpawnAlarm();
    void RemoveAlarm();
    bool HasAlarm() const { return _alarmPanel.IsAlive(); }
    // While he waits no step is allowed, so he never leaves his cell.
    bool CanMove(const IsoObject& object, IsoCell from, IsoCell to, bool diagonal) const;

protected:
    void OnDestroy() override;

private:
    void TakeAlarm(const MapObjectPanels::Panel& panel);

    MapObjectPanels::Panel _alarmPanel;
    engine::Disposable _alarmTap;
    bool _panelSpawning = false;
};
