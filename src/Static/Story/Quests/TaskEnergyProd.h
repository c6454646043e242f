#pragma once
// A task that ends when an energy contract of the current map ends; without
// the map's energy contracts it never ends.

#include "Static/Story/Quests/LocationTask.h"

#include <string_view>

class TaskEnergyProd : public LocationTask {
public:
    static constexpr std::string_view TYPE = "energ_prod";
    static constexpr std::string_view NAME = "Произвести энергию";
    static constexpr std::string_view DESC = "Ждёт окончания энергетического контракта";

    const ActionType& Type() const override;
    engine::Promise<void> Execute() override;
    bool CanGetHelp() const override { return true; }
    // Opens the task-help panel over the map's story plane.
    void GetHelp() override;
    void Dispose() override;

private:
    engine::Promise<void> _taskDeferred;
    engine::Disposable _contractEnded;
};
