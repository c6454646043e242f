#pragma once
// Moves the camera to a cell over a time with a size; completes when that
// time has passed or at once when the cut scene is skipped (the camera put there).

#include "Static/Story/Quests/AbstractAction.h"

#include <vector>
#include <string_view>

class MoveCameraAction : public AbstractAction {
public:
    static constexpr std::string_view TYPE = "mv_cam";
    static constexpr std::string_view NAME = "Камера передвижение";
    static constexpr std::string_view DESC = "Передвигает камеру к клетке";

    const ActionType& Type() const override;
    const std::vector<ParamValue>* ParamValues() const override;
    engine::Promise<void> Execute() override;
    engine::Promise<void> SkipExecute() override;
    void OnSkip() override;

private:
    void MoveCamera(float time) const;

    engine::Promise<void> _skipPromise;
};
