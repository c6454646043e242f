#pragma once
// Stops the map camera from dragging and zooming and starts its cut scene.

#include "Static/Story/Quests/AbstractAction.h"

#include <string_view>

class LockCameraAction : public AbstractAction {
public:
    static constexpr std::string_view TYPE = "lock_cam";
    static constexpr std::string_view NAME = "Камеру заморозить";
    static constexpr std::string_view DESC = "Запрещает двигать камеру до «unlock_cam»";

    static constexpr const char* LOCK_KEY = "lock_camera";

    const ActionType& Type() const override;
    engine::Promise<void> Execute() override;

    static void SetCameraLock(bool locked);
};
