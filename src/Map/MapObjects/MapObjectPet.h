#pragma once
// A pet that produces like any building but walks the farm's roads: a tap
// collects its finished contract or opens the pet panel, during which it
// stands still, and a bubble over it tells that something is ready.

#include "Map/MapObjectPanels.h"
#include "Map/MapObjects/MapObjectProduction.h"

#include "engine/core/Disposable.h"
#include "engine/core/Event.h"

class MapObjectPet : public MapObjectProduction {
public:
    static constexpr float ALARM_RAISE = 0.25f;

    MapObjectPanels::Panel alarm;
    bool creatingAlarm = false;
    // Raised after every contract run that succeeded.
    engine::Event<> onContractRun;

    bool NeedDrawProduction() const override { return false; }
    bool NeedSleepIcon() const override { return false; }
    void OnClick() override;
    using MapObjectProduction::OnClick;
    bool RunContract(std::shared_ptr<::Contract> contract, UserMapObjectSlot* slot) override;
    void OpenProductionPanel() override;
    using MapObjectProduction::OpenProductionPanel;
    // A pet has no work or idle look to refresh.
    void OnTimerProduction() override {}

    void AddAlarm();
    void RemoveAlarm();

protected:
    // The pet walks instead of listening for offers as a building does.
    void Start() override;
    void OnDestroy() override;

private:
    bool IsOwnPet() const;

    engine::Disposable _alarmTap;
};
