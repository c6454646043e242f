#pragma once
// The character scripts of one location by id, in file order, with the two
// registries that turn a condition's or a command's key into its kind.

#include "Static/Story/NpcScripts/NPCScript.h"

#include "engine/json/OrderedMap.h"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

template <class Part>
class ScriptPartType;
class AbstractCommand;
class AbstractCondition;

class NPCScripts {
public:
    using ConditionType = ScriptPartType<AbstractCondition>;
    using CommandType = ScriptPartType<AbstractCommand>;
    // Uniform integers from `from` to `to`, both included.
    using RandomSource = std::function<int(int from, int to)>;

    // "unknown" first, then the eight condition kinds.
    static const std::vector<const ConditionType*>& ALL_CONDITIONS_TYPES();
    static const std::vector<const CommandType*>& ALL_COMMANDS_TYPES();
    static const ConditionType& UnknownConditionType();
    static const CommandType& UnknownCommandType();
    // Matched exactly; the unknown entry for a key that is not registered.
    static const ConditionType& GetConditionType(std::string_view key);
    static const CommandType& GetCommandType(std::string_view key);

    // The draws of the next node and of a walk's target go through it; an
    // empty source is the game's own chance.
    static int Random(int from, int to);
    static void SetRandomSource(RandomSource source);

    NPCScripts() = default;
    // The location's "scripts" object; a value that is not one is logged and
    // thrown (std::runtime_error), as is a "next" key that is no id.
    explicit NPCScripts(const engine::json::Node& token);
    NPCScripts(NPCScripts&& other) noexcept;
    NPCScripts& operator=(NPCScripts&& other) noexcept;

    nlohmann::ordered_json Serialize() const;

    // Replaces a script of the same id.
    void Add(std::shared_ptr<NPCScript> script);
    // None for an id the location lacks.
    std::shared_ptr<NPCScript> Get(int id) const;
    const engine::json::OrderedMap<int, std::shared_ptr<NPCScript>>& All() const { return _scripts; }

    // Story editor.
    int MaxNPCScriptId() const;
    NPCScript& AddNPCScript(int type);
    // Unbinds the run-script actions of the current map's quests that name it, then removes it.
    void RemoveNPCScript(const NPCScript& script);

private:
    void BindParent();

    engine::json::OrderedMap<int, std::shared_ptr<NPCScript>> _scripts;
};
