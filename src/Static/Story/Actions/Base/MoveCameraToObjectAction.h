#pragma once
// Moves the camera to its map object over a time with a size; completes when
// that time has passed or at once when the cut scene is skipped (the camera put there).

#include "Static/Story/Quests/AbstractAction.h"

#include <vector>
#include <string_view>

class MoveCameraToObjectAction : public AbstractAction {
public:
    static constexpr std::string_view TYPE = "mv_cam_obj";
    static constexpr std::string_view NAME = "Камера передвижение к объекту";
    static constexpr std::string_view DESC = "Передвигает камеру к объекту";

    const ActionType& Type() const override;
    const std::vector<ParamValue>* ParamValues() const override;
    engine::Promise<void> Execute() override;
    engine::Promise<void> SkipExecute() override;
    void OnSkip() override;

private:
    // False without the object or a camera.
    bool MoveCamera(float time) const;

    engine::Promise<void> _skipPromise;
};
