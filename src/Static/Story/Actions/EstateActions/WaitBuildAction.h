#pragma once
// Waits for its estate object to start (or, with parameter 2, to end) a
// build to a level between parameters 0 and 1 (both inclusive). Only a timer
// event after the start can complete it: an object already building when the
// action starts waits for the next one.

#include "Static/Story/Quests/AbstractAction.h"

#include "engine/core/Disposable.h"

#include <string_view>
#include <vector>

class UserMapEstateBubbleComponent;

class WaitBuildAction : public AbstractAction {
public:
    static constexpr std::string_view TYPE = "wait_bld_lvl";
    static constexpr std::string_view NAME = "Ждать постройки уровня";
    static constexpr std::string_view DESC = "Действие выполнится после того, как объект начнет строиться на уровень";

    ~WaitBuildAction() override;

    const ActionType& Type() const override;
    const std::vector<ParamValue>* ParamValues() const override;
    engine::Promise<void> Execute() override;
    void Dispose() override;

    // None without the object or its bubble component.
    UserMapEstateBubbleComponent* Bubble() const;

    engine::Promise<void> executePromise;

private:
    void OnTimersUpdated();

    engine::Disposable _timersListener;
};
