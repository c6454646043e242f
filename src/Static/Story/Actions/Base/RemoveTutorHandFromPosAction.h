#pragma once
// Older scenes removes a tutorial hand at a map point with it; it does nothing
// now and completes at once, keeping its point for the editor.

#include "Static/Story/Actions/IBase/IPointAction.h"
#include "Static/Story/Quests/AbstractAction.h"

#include <string_view>

class RemoveTutorHandFromPosAction : public AbstractAction, public IPointAction {
public:
    static constexpr std::string_view TYPE = "rm_hand_pos";
    static constexpr std::string_view NAME = "Палец с координатами УДАЛИТЬ";
    static constexpr std::string_view DESC = "Удаляем палец с координат x, y.";

    const ActionType& Type() const override;
    engine::Promise<void> Execute() override { return engine::Promise<void>::Resolved(); }
    // x in parameter 0, y in parameter 1.
    IsoCell Point() const override { return Vector2Param(0, 1); }
    void SetPoint(IsoCell point) override { SetParam(0, 1, point); }
};
