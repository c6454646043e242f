#pragma once
// One behaviour script of a location's characters: the conditions that must
// all hold for it to start, and a graph of command nodes run one after
// another along their weighted links, the first node being the entry.

#include "Static/Story/NpcScripts/ScriptCommand.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::json {
class Node;
} // namespace engine::json

class AbstractCondition;
class NPCScripts;

class NPCScript {
public:
    static constexpr int SCRIPT_TYPE_SCENARIO = 0;
    static constexpr int SCRIPT_TYPE_INTERACTION = 1;
    static constexpr int SCRIPT_TYPE_AUTO_RUN = 2;
    static constexpr int SCRIPT_TYPE_CLICK_INTERACTION = 3;
    // The editor's type list: label, value.
    static const std::vector<std::pair<std::string_view, int>>& ALL_TYPES();

    NPCScript() = default;
    explicit NPCScript(int id, int type = SCRIPT_TYPE_SCENARIO) : Id(id), Type(type) {}
    NPCScript(const NPCScript&) = delete;
    NPCScript& operator=(const NPCScript&) = delete;
    virtual ~NPCScript();

    // Reads "name", "type", "cond" and "cmds"; a "next" key that is no id
    // throws std::runtime_error.
    void Read(const engine::json::Node& data);
    // The script object again, conditions and commands in their own form.
    nlohmann::ordered_json Serialize();

    // The stored name, or one made of the type and the id.
    std::string Name() const;
    void SetName(std::string name) { _name = std::move(name); }

    // Every condition holds, in order; none is needed. A condition whose
    // parameter does not parse is logged once and holds not.
    virtual bool CanRunScript() const;
    // After lastCommand, its weighted choice; before any step (or for a node
    // of another script), the first node. None at the end.
    const ScriptCommand* GetNextRandom(const ScriptCommand* lastCommand) const;
    // Whether some node is reached a second time, by a loop or by branches that join.
    bool IsInfinity() const;
    const ScriptCommand* GetScriptCommandById(int id) const;
    // The node after the given one in list order; none at the end or for a stranger.
    const ScriptCommand* GetNextCommand(const ScriptCommand& node) const;

    // Appends the node, bound to this script and its command to the node.
    ScriptCommand& AddNode(ScriptCommand node);
    // Story editor: a node with the next id and a fresh command of the key.
    ScriptCommand& AddScriptCommand(std::string_view key);
    void RemoveScriptCommand(const ScriptCommand& node);
    void RemoveScriptCommands() { ScriptCommands.clear(); }
    AbstractCondition& AddCondition(std::string_view key);

    int Id = 0;
    NPCScripts* Parent = nullptr;
    int Type = SCRIPT_TYPE_SCENARIO;
    std::vector<std::shared_ptr<AbstractCondition>> Conditions;
    // Held by pointer: a running script keeps its place while the editor adds nodes.
    std::vector<std::shared_ptr<ScriptCommand>> ScriptCommands;

private:
    std::string _name;
    // A condition that failed to parse is logged once.
    mutable std::vector<const AbstractCondition*> _loggedConditions;
};
