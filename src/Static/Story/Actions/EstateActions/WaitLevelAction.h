#pragma once
// Waits for its estate bubble to show a level between parameters 0 and 1
// (both inclusive): at the end of the level's show, or at its start when
// parameter 2 is off. Without its object it never completes.

#include "Static/Story/Quests/AbstractAction.h"

#include "engine/core/Disposable.h"

#include <string_view>
#include <vector>

class UserMapEstateBubbleComponent;

class WaitLevelAction : public AbstractAction {
public:
    static constexpr std::string_view TYPE = "wait_level";
    static constexpr std::string_view NAME = "Ждать уровня";
    static constexpr std::string_view DESC = "Действие выполнится после того, как объект появится выбранного уровня";

    ~WaitLevelAction() override;

    const ActionType& Type() const override;
    const std::vector<ParamValue>* ParamValues() const override;
    engine::Promise<void> Execute() override;
    void Dispose() override;

    // None without the object or its bubble component.
    UserMapEstateBubbleComponent* Bubble() const;

private:
    void OnLevelUpdated(const UserMapEstateBubbleComponent& bubble);

    engine::Promise<void> _executePromise;
    engine::Disposable _levelListener;
};
