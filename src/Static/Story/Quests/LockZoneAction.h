#pragma once
// The story action that locks a rectangle of the current map's cells, with
// the message a tap inside shows and, when asked, the locked grey filter on
// the objects inside.

#include "Static/Story/Actions/IBase/IParamsAction.h"
#include "Static/Story/Actions/IBase/IRegionAction.h"
#include "Static/Story/Quests/AbstractAction.h"

#include "engine/core/Promise.h"

#include <string>
#include <string_view>
#include <vector>

class LockZoneAction : public AbstractAction, public IRegionAction, public IParamsAction {
public:
    static constexpr std::string_view TYPE = "lock_zone";
    static constexpr std::string_view NAME = "Заблокировать территорию";
    static constexpr std::string_view DESC = "Блокирует землю между двумя клетками; нажатие там показывает сообщение";

    const ActionType& Type() const override;
    const std::vector<ParamValue>* ParamValues() const override;
    // Resolves at once; nothing without a map.
    engine::Promise<void> Execute() override;

    IsoCell Start() const override { return Vector2Param(0, 1); }
    void SetStart(IsoCell cell) override { SetParam(0, 1, cell); }
    IsoCell End() const override { return Vector2Param(2, 3); }
    void SetEnd(IsoCell cell) override { SetParam(2, 3, cell); }
    // A localisation key.
    std::string Message() const { return StringParam(4); }
    bool NeedFilter() const { return BoolParam(5); }
};
