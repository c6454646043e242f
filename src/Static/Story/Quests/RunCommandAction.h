#pragma once
// The story action that runs script commands of its own on its map object.

#include "Static/Story/Actions/IBase/IDropAction.h"
#include "Static/Story/Actions/IBase/IExecutable.h"
#include "Static/Story/Actions/IBase/IInActionAction.h"
#include "Static/Story/Actions/IBase/IObjectAction.h"
#include "Static/Story/Quests/AbstractAction.h"

#include <memory>
#include <string>
#include <vector>
#include <string_view>

class NPCScript;

class RunCommandAction : public AbstractAction, public IExecutable, public IDropAction, public IObjectAction, public IInActionAction {
public:
    static constexpr std::string_view TYPE = "run_cmd";
    static constexpr std::string_view NAME = "Запустить команду";
    static constexpr std::string_view DESC = "Запускается команда для объекта типа pers. Если у него уже был сценарий, он перезаписывается";

    const ActionType& Type() const override;
    void Create(const engine::json::Node& data) override;
    engine::json::Value Serialize() override;
    // Settles when the script ends; at once without a character; rejected without "cmd".
    engine::Promise<void> Execute() override;
    // Drops the character's current command and starts it again.
    void OnSkip() override;
    // The editor's preview, as the script action's.
    void EditorStartExecute() override { Execute(); }
    void EditorStopExecute() override;
    // Every command kind: editor name, key.
    std::vector<Choice> Drop() const override;
    // The key of the first command's kind; empty without one.
    std::string SelectDrop() const override;
    // One fresh command of the key in place of the script's commands.
    void SetSelectDrop(const std::string& value) override;
    // The first command, whose parameters the editor shows inside the action.
    IAbstractAction* Action() const override;

    // The script of "cmd", normally of one command; none without "cmd".
    std::shared_ptr<NPCScript> Script;
};
