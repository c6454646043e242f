#pragma once
// Shakes its map object, or the camera without one; waits for the end only when asked.

#include "Static/Story/Actions/IBase/IObjectAction.h"
#include "Static/Story/Actions/IBase/IParamsAction.h"
#include "Static/Story/Quests/AbstractAction.h"

#include <memory>
#include <string_view>
#include <vector>

class ShakeEffect;

class ShakeAction : public AbstractAction, public IObjectAction, public IParamsAction {
public:
    static constexpr std::string_view TYPE = "shake";
    static constexpr std::string_view NAME = "Встряска";
    static constexpr std::string_view DESC = "Добавляем объекту встряску. Если объект не указан, встряска камеры";

    const ActionType& Type() const override;
    const std::vector<ParamValue>* ParamValues() const override;
    engine::Promise<void> Execute() override;
    // No shake in a skipped scene.
    engine::Promise<void> SkipExecute() override { return engine::Promise<void>::Resolved(); }
    // Ends a running shake, which also ends a wait for it.
    void OnSkip() override;

    std::shared_ptr<ShakeEffect> shake;
};
