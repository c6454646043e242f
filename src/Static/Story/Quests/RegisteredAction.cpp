/*
 * Carries members the base does not handle through a load and save: Create stores them as JSON
 * text, Serialize parses them back into the base's node.
 */
#include "Static/Story/Quests/RegisteredAction.h"

#include "engine/json/Node.h"
#include "engine/json/Value.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

// The members every node shares, read and written by the base.
constexpr std::array<std::string_view, 8> RegisteredActionBaseKeys{"type", "name", "id", "obj", "new_it", "act", "params", "it"};

} // namespace

void RegisteredAction::Create(const engine::json::Node& data)
{
    AbstractAction::Create(data);
    // Without this, a second Create would keep members of the earlier node.
    _ownMembers.clear();
    data.ForEachMember([this](std::string_view key, const engine::json::Node& member) {
        if (std::find(RegisteredActionBaseKeys.begin(), RegisteredActionBaseKeys.end(), key) == RegisteredActionBaseKeys.end()) {
            _ownMembers.emplace_back(std::string(key), member.ToValue().dump());
        }
    });
}

engine::json::Value RegisteredAction::Serialize()
{
    engine::json::Value node = AbstractAction::Serialize();
    for (const auto& [key, text] : _ownMembers) {
        // Base keys were filtered out on reading, so this does not overwrite those members.
        node[key] = engine::json::Value::parse(text);
    }
    return node;
}
