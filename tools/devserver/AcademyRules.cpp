/*
 * Checks a research request against the node tree and the player's record, then trades the level's
 * items for the level. Upgrade makes every check before its first write, which is what leaves a
 * refused record untouched. LevelOf treats a node absent from the record as level 0, for the node
 * itself and for its parents alike.
 */
#include "tools/devserver/AcademyRules.h"

#include "tools/devserver/HeldItems.h"
#include "tools/devserver/RecordLookups.h"

#include <algorithm>
#include <string>

namespace devserver {

std::int64_t AcademyRules::LevelOf(const Json& academy, std::string_view nodeId)
{
    return academy.is_object() ? IntegerField(academy, nodeId).value_or(0) : 0;
}

bool AcademyRules::ParentsAllow(const Json& node, const Json& academy, std::int64_t level)
{
    const Json parents = node.value("parent", Json::object());
    // A "parent" that is not an object counts as having no parents.
    if (!parents.is_object()) {
        return true;
    }
    for (const auto& [parentId, needLevel] : parents.items()) {
        // Both limits apply: a parent at level 2 that is asked for level 1 still blocks level 3 of
        // this node, since 2 is below 3.
        const std::int64_t reached = LevelOf(academy, parentId);
        // A node is never researched past any of its parents.
        if (reached < (needLevel.is_number_integer() ? needLevel.get<std::int64_t>() : 0) || reached < level) {
            return false;
        }
    }
    return true;
}

Json AcademyRules::Upgrade(Json& record, const Json& request) const
{
    const std::string nodeId = std::to_string(IntegerField(request, "id").value_or(0));
    if (!_tree.is_object() || !_tree.contains(nodeId) || !_tree[nodeId].is_object()) {
        return ErrorAnswer("academyupd names no node of the academy");
    }
    const Json& node = _tree[nodeId];
    const Json academy = record.value("academy", Json::object());
    const std::int64_t level = LevelOf(academy, nodeId) + 1;
    const Json levels = node.value("levels", Json::object());
    const std::string levelKey = std::to_string(level);
    // The new level must be within "l" and also have its own entry: with "l" 3, a node at 3 asks
    // for 4 and is refused.
    if (level > IntegerField(node, "l").value_or(0) || !levels.is_object() || !levels.contains(levelKey)) {
        return ErrorAnswer("academyupd: the node is at its highest level");
    }
    if (!ParentsAllow(node, academy, level)) {
        return ErrorAnswer("academyupd: the node's parents are not far enough");
    }
    const Json& data = levels[levelKey];
    const Json need = data.is_object() ? data.value("its", Json::array()) : Json::array();
    if (!HeldItems::HoldsAll(record, need)) {
        return ErrorAnswer("academyupd lacks the level's items");
    }
    HeldItems::AddAll(record, need, -1);
    HeldItems::AddAll(record, data.is_object() ? data.value("reward", Json::array()) : Json::array(), 1);
    // Indexing a missing "academy" yields null, so the first research creates the object here.
    if (!record["academy"].is_object()) {
        record["academy"] = Json::object();
    }
    record["academy"][nodeId] = level;
    return RecordLookups::ChangedSections(record, {"items", "academy"});
}

} // namespace devserver
