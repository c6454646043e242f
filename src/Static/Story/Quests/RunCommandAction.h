#pragma once
// The story action that runs script commands of its own on its map object.

#include "Static/Story/Actions/IBase/IExecutable.h"
#include "Static/Story/Quests/AbstractAction.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

class NPCScript;

class RunCommandAction : public AbstractAction, public IExecutable {
public:
    static constexpr std::string_view TYPE = "run_cmd";
    static constexpr std::string_view NAME = "Запустить команду";
    static constexpr std::string_view DESC = "Запускается команда для объекта типа pers. Если у него уже был сценарий, он перезаписывается";

    const ActionType& Type() const override;
    void Create(const engine::json::Node& data) override;
    engine::json::Value Serialize() override;
    // Settles when the script ends; at once without a character or a script.
    // "cmd" is kept as text until the script command language is read, so
    // only a script given here runs.
    engine::Promise<void> Execute() override;
    // Drops the character's current command and starts it again.
    void OnSkip() override;
    // The editor's preview, as the script action's.
    void EditorStartExecute() override { Execute(); }
    void EditorStopExecute() override;
    // None for an action without commands.
    std::shared_ptr<NPCScript> Script;

private:
    // The command object as the file gives it, written back unchanged.
    std::optional<std::string> _cmd;
};
