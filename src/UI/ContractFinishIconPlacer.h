#pragma once
// The icons of a production building's finished contracts: one icon per slot,
// shown while its slot is finished, laid along the building's contract line
// from its start, the last finished first. Refreshed four times a second, and
// relaid only when a slot's finished state or the number of slots changed. A
// tap on an icon acts as a tap on the building, unless the camera is dragged.
// An attraction's icons are twice the size, and another player's attraction
// shows none.

#include "UI/ContractFinishIconPlacerBase.h"

#include "engine/scene/Handle.h"

class MapObjectProduction;

class ContractFinishIconPlacer : public ContractFinishIconPlacerBase {
public:
    using UiPanelBase::Init;
    // Hangs the placer under the building and starts the refresh.
    void Init(MapObjectProduction* building);
    void OnUpdate(MapObjectProduction& building);
    void UpdatePositions() override;
    void OnClick() override;

protected:
    using UiPanelBase::OnUpdate;

private:
    static constexpr engine::Vector2 ATTRACTION_ICON_SIZE{256, 256};

    static bool IsOthersAttraction(const MapObjectProduction& building);

    engine::Handle<MapObjectProduction> production;
};
