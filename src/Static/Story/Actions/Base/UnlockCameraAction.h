#pragma once
// Lets the map camera drag and zoom again and ends its cut scene.

#include "Static/Story/Quests/AbstractAction.h"

#include <string_view>

class UnlockCameraAction : public AbstractAction {
public:
    static constexpr std::string_view TYPE = "unlock_cam";
    static constexpr std::string_view NAME = "Камеру разморозить";
    static constexpr std::string_view DESC = "Снова разрешает двигать камеру";

    const ActionType& Type() const override;
    engine::Promise<void> Execute() override;
};
