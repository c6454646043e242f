#pragma once
// Waits until the estate has opened the region of its object's region point;
// an object without a region component fails the run.

#include "Static/Story/Quests/AbstractAction.h"

#include "engine/core/Disposable.h"

#include <string_view>

class UserMapEstateRegionComponent;

class WaitRegionAction : public AbstractAction {
public:
    static constexpr std::string_view TYPE = "wait_region";
    static constexpr std::string_view NAME = "Ждать регион";
    static constexpr std::string_view DESC = "Действие выполнится после того, как объект откроется регион";

    ~WaitRegionAction() override;

    const ActionType& Type() const override;
    engine::Promise<void> Execute() override;
    void Dispose() override;

    // None without the object or its region component.
    UserMapEstateRegionComponent* RegionComponent() const;

private:
    void Check();

    engine::Promise<void> _executePromise;
    engine::Disposable _regionListener;
};
