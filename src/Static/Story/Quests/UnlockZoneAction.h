#pragma once
// The story action that unlocks a zone of the current map.

#include "Static/Story/Actions/IBase/IRegionAction.h"
#include "Static/Story/Quests/AbstractAction.h"

#include "engine/core/Promise.h"

#include <string_view>

class UnlockZoneAction : public AbstractAction, public IRegionAction {
public:
    static constexpr std::string_view TYPE = "unlock_zone";
    static constexpr std::string_view NAME = "Разблокировать территорию";
    static constexpr std::string_view DESC = "Разблокирует землю между двумя клетками";

    const ActionType& Type() const override;
    // Resolves at once; nothing without a map.
    engine::Promise<void> Execute() override;

    IsoCell Start() const override { return Vector2Param(0, 1); }
    void SetStart(IsoCell cell) override { SetParam(0, 1, cell); }
    IsoCell End() const override { return Vector2Param(2, 3); }
    void SetEnd(IsoCell cell) override { SetParam(2, 3, cell); }
};
