// The script collection of a location and the condition and command
// registries, in the order of the story editor's lists.

#include "Static/Story/NpcScripts/NPCScripts.h"

#include "Game.h"
#include "GameLogger.h"
#include "Map/MapBase.h"
#include "Static/Story/NpcScripts/Base/ScriptPartType.h"
#include "Static/Story/NpcScripts/Commands/BubbleCommandAction.h"
#include "Static/Story/NpcScripts/Commands/GoToEntityModelIdCommandAction.h"
#include "Static/Story/NpcScripts/Commands/GoToObjectCommandAction.h"
#include "Static/Story/NpcScripts/Commands/GoToPlayerCommandAction.h"
#include "Static/Story/NpcScripts/Commands/GoToPointCommandAction.h"
#include "Static/Story/NpcScripts/Commands/GoWithTrajectoryCommandAction.h"
#include "Static/Story/NpcScripts/Commands/NewBubbleCommandAction.h"
#include "Static/Story/NpcScripts/Commands/PlaySoundCommandAction.h"
#include "Static/Story/NpcScripts/Commands/SetSpeedCommandAction.h"
#include "Static/Story/NpcScripts/Commands/SetStayCommandAction.h"
#include "Static/Story/NpcScripts/Commands/SetTpLengthCommandAction.h"
#include "Static/Story/NpcScripts/Commands/SetVisibilityCommandAction.h"
#include "Static/Story/NpcScripts/Commands/SetWalkCommandAction.h"
#include "Static/Story/NpcScripts/Commands/TPCommandAction.h"
#include "Static/Story/NpcScripts/Commands/UnknownCommand.h"
#include "Static/Story/NpcScripts/Commands/UseAnimCommandAction.h"
#include "Static/Story/NpcScripts/Commands/WaitCommandAction.h"
#include "Static/Story/NpcScripts/Conditions/GoToObjectCondition.h"
#include "Static/Story/NpcScripts/Conditions/HidedObjectCondition.h"
#include "Static/Story/NpcScripts/Conditions/LastRegionCondition.h"
#include "Static/Story/NpcScripts/Conditions/LevelObjectCondition.h"
#include "Static/Story/NpcScripts/Conditions/NotLevelObjectCondition.h"
#include "Static/Story/NpcScripts/Conditions/RegionOpenedCondition.h"
#include "Static/Story/NpcScripts/Conditions/RemovedObjectCondition.h"
#include "Static/Story/NpcScripts/Conditions/ShowedObjectCondition.h"
#include "Static/Story/NpcScripts/Conditions/UnknownCondition.h"
#include "Static/Story/Quests/LocationQuests.h"
#include "Static/Story/Quests/RunScriptAction.h"
#include "User/Map/UserMap.h"
#include "User/Quests/UserMapQuestComponent.h"
#include "User/Quests/UserQuestsLocation.h"

#include "engine/core/Random.h"
#include "engine/json/Node.h"
#include "engine/json/Value.h"

#include <array>
#include <charconv>
#include <stdexcept>
#include <string>
#include <unordered_map>

namespace {

using G = ActionGroup;

// A function template rather than a lambda or functor, so that its address is a constant the
// constexpr tables can store; the created part is handed out as a pointer to its base.
template <class Base, class T>
std::shared_ptr<Base> MakeScriptPart()
{
    return std::make_shared<T>();
}

// Takes the key, name and description from the kind's own constants, so a kind states them in one
// place. The class name is passed as text and has to be kept in step with T by hand.
template <class T>
constexpr NPCScripts::ConditionType Condition(std::string_view className, ActionGroup group)
{
    return {T::TYPE, className, group, T::NAME, T::DESC, &MakeScriptPart<AbstractCondition, T>};
}

template <class T>
constexpr NPCScripts::CommandType Command(std::string_view className, ActionGroup group)
{
    return {T::TYPE, className, group, T::NAME, T::DESC, &MakeScriptPart<AbstractCommand, T>};
}

// The order here is the order of ALL_CONDITIONS_TYPES. A kind without a line here cannot be found
// by its key, and GetConditionType answers with the unknown entry instead.
constexpr std::array ConditionTypes{
    Condition<UnknownCondition>("UnknownCondition", G::Deprecated),
    Condition<HidedObjectCondition>("HidedObjectCondition", G::None),
    Condition<ShowedObjectCondition>("ShowedObjectCondition", G::None),
    Condition<LevelObjectCondition>("LevelObjectCondition", G::Estate),
    Condition<NotLevelObjectCondition>("NotLevelObjectCondition", G::Estate),
    Condition<RegionOpenedCondition>("RegionOpenedCondition", G::Estate),
    Condition<LastRegionCondition>("LastRegionCondition", G::Estate),
    Condition<GoToObjectCondition>("GoToObjectCondition", G::Story),
    Condition<RemovedObjectCondition>("RemovedObjectCondition", G::Story),
};

// Unlike the condition table, this one holds no unknown entry, so the command list does not offer
// it and it is reached through UnknownCommandType or a failed lookup.
constexpr std::array CommandTypes{
    Command<WaitCommandAction>("WaitCommandAction", G::None),
    Command<UseAnimCommandAction>("UseAnimCommandAction", G::None),
    Command<GoToPointCommandAction>("GoToPointCommandAction", G::None),
    Command<GoToObjectCommandAction>("GoToObjectCommandAction", G::None),
    Command<GoToPlayerCommandAction>("GoToPlayerCommandAction", G::None),
    Command<GoWithTrajectoryCommandAction>("GoWithTrajectoryCommandAction", G::None),
    Command<GoToEntityModelIdCommandAction>("GoToEntityModelIdCommandAction", G::None),
    Command<TPCommandAction>("TPCommandAction", G::None),
    Command<SetTpLengthCommandAction>("SetTpLengthCommandAction", G::None),
    Command<SetSpeedCommandAction>("SetSpeedCommandAction", G::None),
    Command<BubbleCommandAction>("BubbleCommandAction", G::Deprecated),
    Command<NewBubbleCommandAction>("NewBubbleCommandAction", G::None),
    Command<PlaySoundCommandAction>("PlaySoundCommandAction", G::None),
    Command<SetStayCommandAction>("SetStayCommandAction", G::None),
    Command<SetWalkCommandAction>("SetWalkCommandAction", G::None),
    Command<SetVisibilityCommandAction>("SetVisibilityCommandAction", G::None),
};

// The answer to an unregistered key. It is a separate object from the UnknownCondition line of the
// table, in group None instead of Deprecated: looking up UnknownCondition's own key gives the
// table's entry, so comparing addresses does not tell whether a kind is unknown.
constexpr NPCScripts::ConditionType UnknownConditionEntry = Condition<UnknownCondition>("UnknownCondition", G::None);
constexpr NPCScripts::CommandType UnknownCommandEntry = Command<UnknownCommand>("UnknownCommand", G::None);

// The result points into the table, so the table has to outlive it; the two tables above have
// static storage.
template <class Entry, std::size_t N>
std::vector<const Entry*> ScriptEntriesOf(const std::array<Entry, N>& table)
{
    std::vector<const Entry*> entries;
    for (const Entry& entry : table) {
        entries.push_back(&entry);
    }
    return entries;
}

template <class Entry>
const Entry& FindScriptEntry(const std::vector<const Entry*>& entries, std::string_view key, const Entry& unknown)
{
    // One index exists per Entry type, built from the list of the first call; `entries` is ignored
    // afterwards. This works because conditions and commands are different types with one list
    // each. A second list of the same type would be searched in the first one's index.
    static const std::unordered_map<std::string_view, const Entry*> index = [&entries] {
        std::unordered_map<std::string_view, const Entry*> made;
        for (const Entry* entry : entries) {
            // With two entries of the same key, emplace keeps the earlier one, so table order
            // decides.
            made.emplace(entry->Type, entry);
        }
        return made;
    }();
    const auto found = index.find(key);
    return found != index.end() ? *found->second : unknown;
}

NPCScripts::RandomSource& ScriptRandomSource()
{
    // Created on first use and handed out by reference, so that SetRandomSource replaces the very
    // object Random reads.
    static NPCScripts::RandomSource source;
    return source;
}

// Accepts a key only when the whole of it is a decimal integer that fits an int. "12" gives 12 and
// "-3" gives -3, while "12a" stops before the end, "" has no digits and a number too large reports
// an error, so these three throw.
int ScriptIdOfKey(std::string_view key)
{
    int id = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), id);
    if (key.empty() || error != std::errc() || end != key.data() + key.size()) {
        throw std::runtime_error("[NPCScripts] A script key is no id: " + std::string(key));
    }
    return id;
}

} // namespace

const std::vector<const NPCScripts::ConditionType*>& NPCScripts::ALL_CONDITIONS_TYPES()
{
    static const std::vector<const ConditionType*> entries = ScriptEntriesOf(ConditionTypes);
    return entries;
}

const std::vector<const NPCScripts::CommandType*>& NPCScripts::ALL_COMMANDS_TYPES()
{
    static const std::vector<const CommandType*> entries = ScriptEntriesOf(CommandTypes);
    return entries;
}

const NPCScripts::ConditionType& NPCScripts::UnknownConditionType() { return UnknownConditionEntry; }
const NPCScripts::CommandType& NPCScripts::UnknownCommandType() { return UnknownCommandEntry; }

const NPCScripts::ConditionType& NPCScripts::GetConditionType(std::string_view key)
{
    return FindScriptEntry(ALL_CONDITIONS_TYPES(), key, UnknownConditionEntry);
}

const NPCScripts::CommandType& NPCScripts::GetCommandType(std::string_view key)
{
    return FindScriptEntry(ALL_COMMANDS_TYPES(), key, UnknownCommandEntry);
}

// An empty source tests false and leads to the engine's own generator. There the number of values
// is passed and the result shifted: Random(1, 5) asks for an index among 5 and adds 1. `to` must
// not lie below `from`, or the count drops to 0 or less.
int NPCScripts::Random(int from, int to)
{
    if (const RandomSource& source = ScriptRandomSource()) {
        return source(from, to);
    }
    return from + engine::Random::Index(to - from + 1);
}

void NPCScripts::SetRandomSource(RandomSource source) { ScriptRandomSource() = std::move(source); }

NPCScripts::NPCScripts(const engine::json::Node& token)
{
    // A null node is a location without scripts, not an error; any other value that is no object
    // throws below.
    if (token.IsNull()) {
        return;
    }
    try {
        if (!token.IsObject()) {
            throw std::runtime_error("[NPCScripts] The scripts are no object");
        }
        token.ForEachMember([this](std::string_view key, const engine::json::Node& data) {
            auto script = std::make_shared<NPCScript>(ScriptIdOfKey(key));
            // A member that is no object still yields a script, one that has its id and otherwise
            // the state its constructor gave it.
            if (data.IsObject()) {
                script->Read(data);
            }
            // The script is stored under its Id as it stands after Read, and a later script with
            // the same id takes the place of the earlier one.
            _scripts.insert_or_assign(script->Id, std::move(script));
        });
    } catch (const std::exception& error) {
        GameLogger::error(error.what());
        // Logged and passed on, so no half-read collection comes into being.
        throw;
    }
    BindParent();
}

// Scripts hold a plain pointer to their collection, so moving the map alone would leave them
// pointing at the moved-from object. Both move operations therefore bind them again.
NPCScripts::NPCScripts(NPCScripts&& other) noexcept : _scripts(std::move(other._scripts)) { BindParent(); }

NPCScripts& NPCScripts::operator=(NPCScripts&& other) noexcept
{
    _scripts = std::move(other._scripts);
    BindParent();
    return *this;
}

// Writes the shape the constructor reads: an object with the decimal id as key, in the map's
// order.
engine::json::Value NPCScripts::Serialize() const
{
    engine::json::Value token = engine::json::Value::object();
    for (const auto& [id, script] : _scripts) {
        token[std::to_string(id)] = script->Serialize();
    }
    return token;
}

void NPCScripts::Add(std::shared_ptr<NPCScript> script)
{
    // Null is dropped here because BindParent and Serialize dereference every stored script
    // without a check.
    if (script != nullptr) {
        script->Parent = this;
        const int id = script->Id;
        _scripts.insert_or_assign(id, std::move(script));
    }
}

std::shared_ptr<NPCScript> NPCScripts::Get(int id) const
{
    const auto found = _scripts.find(id);
    return found != _scripts.end() ? found->second : nullptr;
}

// Starts from 0, so an empty collection gives 0, as does one whose ids are all negative.
int NPCScripts::MaxNPCScriptId() const
{
    int max = 0;
    for (const auto& [id, script] : _scripts) {
        max = std::max(max, id);
    }
    return max;
}

// Takes the id above the largest: with 1, 4 and 7 the new script gets 8, and gaps are not filled.
// Once 7 is removed, 5 is next, so the id of a removed top script can come back, which is one
// reason RemoveNPCScript clears references to it.
NPCScript& NPCScripts::AddNPCScript(int type)
{
    auto script = std::make_shared<NPCScript>(MaxNPCScriptId() + 1, type);
    // Taken before the pointer is moved away; it stays valid because the map then owns the script.
    NPCScript& added = *script;
    Add(std::move(script));
    return added;
}

void NPCScripts::RemoveNPCScript(const NPCScript& script)
{
    const MapBase* map = Game::Map();
    const auto* quests = map != nullptr ? map->UserMap().GetUserMapComponent<UserMapQuestComponent>() : nullptr;
    // Without a current map, its quest component or its static quests there is nothing to unbind,
    // but the script is still erased below.
    if (quests != nullptr && quests->UserQuests != nullptr && quests->UserQuests->QuestsStatic != nullptr) {
        for (AbstractAction* action : quests->UserQuests->QuestsStatic->GetAllActions()) {
            auto* run = dynamic_cast<RunScriptAction*>(action);
            if (run != nullptr && run->ScriptId() == script.Id) {
                // 0 is free to mean no script for generated ids, since AddNPCScript starts at 1.
                run->SetScriptId(0);
            }
        }
    }
    // Copied because the map may hold the last owner of `script`: erasing can destroy it, and with
    // it the id being used as key. The caller's reference may be dangling after this call.
    const int id = script.Id;
    _scripts.erase(id);
}

// Has to run after anything that gives this object a new set of scripts, as the constructor and
// both moves do; Add binds its single script itself.
void NPCScripts::BindParent()
{
    for (const auto& [id, script] : _scripts) {
        script->Parent = this;
    }
}
