#pragma once
// The story action that runs a character script on its map object.

#include "Static/Story/Actions/IBase/IDropAction.h"
#include "Static/Story/Actions/IBase/IExecutable.h"
#include "Static/Story/Actions/IBase/IObjectAction.h"
#include "Static/Story/Quests/AbstractAction.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class MapObjectPersComponent;
class NPCScript;
class UserMapScriptsStatic;

class RunScriptAction : public AbstractAction, public IExecutable, public IDropAction, public IObjectAction {
public:
    static constexpr std::string_view TYPE = "run_script";
    static constexpr std::string_view NAME = "Запустить сценарий";
    static constexpr std::string_view DESC = "Запускается сценарий для объекта типа pers. Если у него уже был сценарий, он перезаписывается. Если объект не выбран, сценарий запускается у играбельного перса";

    const ActionType& Type() const override;
    void Create(const engine::json::Node& data) override;
    engine::json::Value Serialize() override;
    // Settles when the script ends, or at once with parameter 0 "1"; at once
    // without a character or a script catalogue; rejected for a script the
    // location lacks.
    engine::Promise<void> Execute() override;
    // Drops the character's current command and starts it again.
    void OnSkip() override;
    // The editor's preview: the run, and its end with the character back where its record stands.
    void EditorStartExecute() override { Execute(); }
    void EditorStopExecute() override { StopPreview(*this); }
    // The current location's scripts as (name, id); none without a catalogue.
    std::vector<Choice> Drop() const override;
    std::string SelectDrop() const override { return std::to_string(_scriptId); }
    // Text that is no id unbinds the action.
    void SetSelectDrop(const std::string& value) override;

    // The character of the map object ObjectId names, else the player's
    // character when no object has that id; none when that is no character.
    static MapObjectPersComponent* GetPersComponent(const AbstractAction& action);
    // The character's script employer drops its current command and starts it again.
    static void RestartCurrentCommand(const AbstractAction& action);
    // Ends the character's script and puts its scene object back to the cell and mirroring of its record.
    static void StopPreview(const AbstractAction& action);
    // Script when given, else the one with ScriptId in the current map's catalogue.
    std::shared_ptr<NPCScript> GetScript() const;

    int ScriptId() const { return _scriptId; }
    // Written on save when not 0; 0 unbinds the action from any script.
    void SetScriptId(int id);

    // A script given in place of the catalogue's.
    std::shared_ptr<NPCScript> Script;

private:
    static const UserMapScriptsStatic* CurrentCatalogue();
    // Whether some command of the script walks the character to the player.
    static bool FollowsPlayer(const NPCScript& script);
    // Fades the character fully in and keeps later moves from dimming it under clouds.
    static void ShowOutOfClouds(MapObjectPersComponent& character);

    int _scriptId = 0;
    // The script id as the file gives it, written back unchanged until the editor sets another.
    std::optional<std::string> _script;
};
