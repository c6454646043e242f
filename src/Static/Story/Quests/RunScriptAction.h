#pragma once
// The story action that runs a character script on its map object.

#include "Static/Story/Quests/AbstractAction.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

class NPCScript;

class RunScriptAction : public AbstractAction {
public:
    static constexpr std::string_view TYPE = "run_script";
    static constexpr std::string_view NAME = "Запустить сценарий";
    static constexpr std::string_view DESC = "Запускается сценарий для объекта типа pers. Если у него уже был сценарий, он перезаписывается. Если объект не выбран, сценарий запускается у играбельного перса";

    const ActionType& Type() const override;
    void Create(const engine::json::Node& data) override;
    engine::json::Value Serialize() override;
    // Running scripts on characters comes with the role-play commands; until then it completes at once.
    engine::Promise<void> Execute() override { return engine::Promise<void>::Resolved(); }
    // None when the action names no script the location has.
    std::shared_ptr<NPCScript> Script;

private:
    // The script id as the file gives it, written back unchanged.
    std::optional<std::string> _script;
};
