/*
 * Loads a script from JSON, writes it back, edits its nodes and picks the step to run next. Read
 * turns "cmds" entries into nodes through NodeOf, and AddNode, shared with the editor path, sets
 * the back pointers. CanRunScript decides whether the script may start; GetNextRandom is then
 * given the last node to get the following one. Links name nodes by id, while membership in the
 * script is tested by address.
 */
#include "Static/Story/NpcScripts/NPCScript.h"

#include "GameLogger.h"
#include "Static/Story/NpcScripts/Base/AbstractCommand.h"
#include "Static/Story/NpcScripts/Base/AbstractCondition.h"
#include "Static/Story/NpcScripts/Base/ScriptPartType.h"
#include "Static/Story/NpcScripts/NPCScripts.h"
#include "Static/Story/NpcScripts/ScriptCommand.h"
#include "Static/Story/Quests/StoryNodeReading.h"

#include "engine/json/Node.h"
#include "engine/json/Value.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace {

// Accepts a key only if the whole of it is an int: "12" gives 12, while "12a", an empty key or an
// overflowing number throws.
int NextIdOfKey(std::string_view key)
{
    int id = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), id);
    if (key.empty() || error != std::errc() || end != key.data() + key.size()) {
        throw std::runtime_error("[NPCScripts] A next link is no node id: " + std::string(key));
    }
    return id;
}

ScriptCommand NodeOf(const engine::json::Node& data)
{
    ScriptCommand node;
    // A present id that is not an integer becomes 0; a missing one leaves the node's default.
    if (const auto id = data.Find("id")) {
        node.Id = StoryNodeReading::IntOf(*id).value_or(0);
    }
    if (const auto next = data.Find("next"); next && next->IsObject()) {
        next->ForEachMember([&node](std::string_view key, const engine::json::Node& weight) {
            node.nextProbability.push_back({NextIdOfKey(key), StoryNodeReading::IntOf(weight).value_or(0)});
        });
    }
    // Without a typed "cmd" object the node is kept but has no command, and its links still count.
    if (const auto command = data.Find("cmd"); command && command->IsObject() && command->Find("type")) {
        node.CommandAction = NPCScripts::GetCommandType(StoryNodeReading::TypeKey(*command)).Create();
        // The node is still a local here, so the command gets its back pointer later, in AddNode.
        node.CommandAction->Create(nullptr, &*command);
    }
    return node;
}

} // namespace

// Listed in display order, not by value: the third entry has value 3 and the fourth 2, so use the
// paired value and not the position.
const std::vector<std::pair<std::string_view, int>>& NPCScript::ALL_TYPES()
{
    static const std::vector<std::pair<std::string_view, int>> types{
        {"Обычный", SCRIPT_TYPE_SCENARIO},
        {"Проходящий", SCRIPT_TYPE_INTERACTION},
        {"При клике", SCRIPT_TYPE_CLICK_INTERACTION},
        {"Автозапускаемый", SCRIPT_TYPE_AUTO_RUN},
    };
    return types;
}

NPCScript::~NPCScript() = default;

// Appends to the nodes and conditions already held, so reading twice into one script doubles them.
// Fields of the wrong kind are skipped, except a non-integer type, which becomes the scenario
// type.
void NPCScript::Read(const engine::json::Node& data)
{
    if (const auto name = data.Find("name"); name && name->IsString()) {
        _name = std::string(name->GetString());
    }
    if (const auto type = data.Find("type")) {
        Type = StoryNodeReading::IntOf(*type).value_or(SCRIPT_TYPE_SCENARIO);
    }
    if (const auto nodes = data.Find("cmds"); nodes && nodes->IsArray()) {
        nodes->ForEachElement([this](std::size_t, const engine::json::Node& node) { AddNode(NodeOf(node)); });
    }
    if (const auto conditions = data.Find("cond"); conditions && conditions->IsArray()) {
        conditions->ForEachElement([this](std::size_t, const engine::json::Node& condition) {
            if (condition.IsObject() && condition.Find("type")) {
                auto made = NPCScripts::GetConditionType(StoryNodeReading::TypeKey(condition)).Create();
                made->Create(&condition);
                Conditions.push_back(std::move(made));
            }
        });
    }
}

engine::json::Value NPCScript::Serialize()
{
    engine::json::Value script = engine::json::Value::object();
    // Only a stored name is written; a generated one would otherwise be frozen with its current
    // type and id.
    if (!_name.empty()) {
        script["name"] = _name;
    }
    script["type"] = Type;
    if (!Conditions.empty()) {
        // The ordered JSON object keeps its members in a vector, so adding a key can invalidate
        // this reference. It must be used up before "cmds" is added.
        engine::json::Value& conditions = script["cond"] = engine::json::Value::array();
        for (const auto& condition : Conditions) {
            conditions.push_back(condition->Serialize());
        }
    }
    engine::json::Value& nodes = script["cmds"] = engine::json::Value::array();
    for (const auto& node : ScriptCommands) {
        engine::json::Value entry = engine::json::Value::object();
        entry["id"] = node->Id;
        if (node->CommandAction != nullptr) {
            entry["cmd"] = node->CommandAction->Serialize();
        }
        if (!node->nextProbability.empty()) {
            engine::json::Value& next = entry["next"] = engine::json::Value::object();
            for (const ScriptCommand::Link& link : node->nextProbability) {
                // Links become members keyed by id, so two links to the same id end as one with
                // the last weight.
                next[std::to_string(link.Id)] = link.Weight;
            }
        }
        nodes.push_back(std::move(entry));
    }
    return script;
}

std::string NPCScript::Name() const
{
    if (!_name.empty()) {
        return _name;
    }
    static constexpr std::string_view prefixes[] = {
        "Новый сценарий ", "Новое взаимодействие ", "Новый автозапускаемый ", "Новое клик-взаимодействие "};
    // Indexed by the type's value, so the order must follow the constants. Type 3 with id 7 gives
    // the click prefix and "7"; a type outside 0 to 3 gives the bare id.
    const std::string_view prefix = Type >= 0 && Type < 4 ? prefixes[Type] : std::string_view();
    return std::string(prefix) + std::to_string(Id);
}

bool NPCScript::CanRunScript() const
{
    // Stops at the first condition that fails, so later ones are not evaluated.
    return std::all_of(Conditions.begin(), Conditions.end(), [this](const std::shared_ptr<AbstractCondition>& condition) {
        try {
            return condition->CanExecute();
        } catch (const std::invalid_argument& error) {
            // Remembered by address, so that repeated checks do not flood the log; only
            // std::invalid_argument is handled, other exceptions pass through.
            if (std::find(_loggedConditions.begin(), _loggedConditions.end(), condition.get()) == _loggedConditions.end()) {
                _loggedConditions.push_back(condition.get());
                GameLogger::error("[NPCScript] " + Name() + ": the condition " + condition->Name() + " does not hold: " + error.what());
            }
            return false;
        }
    });
}

const ScriptCommand* NPCScript::GetNextRandom(const ScriptCommand* lastCommand) const
{
    // Only addresses are compared until the node is found, so a pointer to a node already removed
    // is not dereferenced; the script then starts again from the first node.
    const auto last = std::find_if(ScriptCommands.begin(), ScriptCommands.end(),
        [lastCommand](const std::shared_ptr<ScriptCommand>& node) { return node.get() == lastCommand; });
    if (lastCommand != nullptr && last != ScriptCommands.end()) {
        return lastCommand->GetNextRandom();
    }
    return ScriptCommands.empty() ? nullptr : ScriptCommands.front().get();
}

// Walks the graph breadth first from the entry, collecting link targets in seen. With 1 to 2 and 2
// to 1, the second visit of node 1 meets 2 again and the answer is true. Branches 2 and 3 that
// both lead to 4 also give true, though nothing repeats.
bool NPCScript::IsInfinity() const
{
    if (ScriptCommands.empty()) {
        return false;
    }
    std::vector<int> seen;
    bool endless = false;
    std::vector<const ScriptCommand*> visits{ScriptCommands.front().get()};
    // The order of the visits does not change the answer: any id met twice ends the walk.
    while (!visits.empty() && !endless) {
        const ScriptCommand* node = visits.front();
        visits.erase(visits.begin());
        // A link to an id that no node has ends that branch.
        if (node == nullptr) {
            continue;
        }
        std::vector<int> collected;
        for (const int id : node->GetAllNextIds()) {
            if (std::find(seen.begin(), seen.end(), id) != seen.end()) {
                endless = true;
                break;
            }
            collected.push_back(id);
        }
        // Merged only after the node's links are all checked, so they are compared with earlier
        // nodes and not with each other.
        seen.insert(seen.end(), collected.begin(), collected.end());
        for (const int id : collected) {
            visits.push_back(GetScriptCommandById(id));
        }
    }
    if (endless) {
        GameLogger::debug(Name() + " is infinity");
    }
    return endless;
}

// Returns the first match in list order if ids repeat, and null if there is none.
const ScriptCommand* NPCScript::GetScriptCommandById(int id) const
{
    const auto found = std::find_if(
        ScriptCommands.begin(), ScriptCommands.end(), [id](const std::shared_ptr<ScriptCommand>& node) { return node->Id == id; });
    return found != ScriptCommands.end() ? found->get() : nullptr;
}

const ScriptCommand* NPCScript::GetNextCommand(const ScriptCommand& node) const
{
    const auto found = std::find_if(ScriptCommands.begin(), ScriptCommands.end(),
        [&node](const std::shared_ptr<ScriptCommand>& own) { return own.get() == &node; });
    // Tested before stepping on, since found + 1 is not valid when found is the end.
    if (found == ScriptCommands.end() || found + 1 == ScriptCommands.end()) {
        return nullptr;
    }
    return (found + 1)->get();
}

// The back pointers are set only once the node sits in its own heap allocation. That address stays
// the same when the vector grows, so the returned reference and the command's pointer remain good
// while the node is held.
ScriptCommand& NPCScript::AddNode(ScriptCommand node)
{
    auto& added = ScriptCommands.emplace_back(std::make_shared<ScriptCommand>(std::move(node)));
    added->Script = this;
    if (added->CommandAction != nullptr) {
        added->CommandAction->ScriptCommand = added.get();
    }
    return *added;
}

ScriptCommand& NPCScript::AddScriptCommand(std::string_view key)
{
    // Starting from 0 gives the first node id 1; ids 1, 5 and 3 give 6. Gaps are not filled, but
    // the id of a removed highest node is given out again.
    int maxId = 0;
    for (const auto& node : ScriptCommands) {
        maxId = std::max(maxId, node->Id);
    }
    return AddNode(ScriptCommand(NPCScripts::GetCommandType(key).Create(), maxId + 1));
}

// Links of other nodes to the removed id stay and then resolve to null. The passed reference may
// dangle afterwards, as the list can hold the last owner.
void NPCScript::RemoveScriptCommand(const ScriptCommand& node)
{
    std::erase_if(ScriptCommands, [&node](const std::shared_ptr<ScriptCommand>& own) { return own.get() == &node; });
}

AbstractCondition& NPCScript::AddCondition(std::string_view key)
{
    // Unlike in Read, no data is loaded into the new condition. The reference is to the condition
    // itself, so it survives growth of the list.
    return *Conditions.emplace_back(NPCScripts::GetConditionType(key).Create());
}
