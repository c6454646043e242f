#pragma once
// Ends a wide-screen scene: the letterbox goes, and a skip of the scene ends here.

#include "Static/Story/Quests/AbstractAction.h"

#include <string_view>

class WideScreenOffAction : public AbstractAction {
public:
    static constexpr std::string_view TYPE = "wide_screen_off";
    static constexpr std::string_view NAME = "Отключить широкий формат";
    static constexpr std::string_view DESC = "Отключает широкий формат";

    const ActionType& Type() const override;
    engine::Promise<void> Execute() override;
    // Ends the scene first, then removes the bars at once.
    engine::Promise<void> SkipExecute() override;
};
