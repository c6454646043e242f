#pragma once
// Waits its parameter's seconds; a negative time waits for good. A skipped
// scene ends a running timer of 0 or more seconds, and that timer object
// completes at once from then on.

#include "Static/Story/Actions/IBase/IParamsAction.h"
#include "Static/Story/Quests/AbstractAction.h"

#include <string_view>
#include <vector>

class TimerAction : public AbstractAction, public IParamsAction {
public:
    static constexpr std::string_view TYPE = "timer";
    static constexpr std::string_view NAME = "Таймер";
    static constexpr std::string_view DESC = "Ждет N секунд. Если число < 0, ждет бесконечно";

    const ActionType& Type() const override;
    const std::vector<ParamValue>* ParamValues() const override;
    engine::Promise<void> Execute() override;
    void OnSkip() override;

private:
    engine::Promise<void> _executePromise;
    engine::Promise<void> _skipExecutePromise;
};
