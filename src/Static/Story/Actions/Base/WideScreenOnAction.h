#pragma once
// Starts a wide-screen scene: the letterbox comes in, and its skip button
// skips the rest of this action's quest scene.

#include "Static/Story/Quests/AbstractAction.h"

#include <string_view>

class WideScreenOnAction : public AbstractAction {
public:
    static constexpr std::string_view TYPE = "wide_screen_on";
    static constexpr std::string_view NAME = "Включить широкий формат";
    static constexpr std::string_view DESC = "Включает широкий формат";
    static constexpr std::string_view LOCK_KEY = "wide_screen";

    const ActionType& Type() const override;
    engine::Promise<void> Execute() override { return TurnOn(true); }
    engine::Promise<void> SkipExecute() override { return TurnOn(false); }

private:
    engine::Promise<void> TurnOn(bool withAnim);
};
