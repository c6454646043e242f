#pragma once
// The game server's rule for researching the next level of an academy node
// ("academyupd"): the node ("tree_items.json") must be below its highest level,
// every parent at least at the level it asks for and at the level being
// researched, and the player must hold the level's items ("its"); the items are
// taken, the level's "reward" given, and the record's "academy" (node id to
// level) raised. The answer carries "items" and "academy" whole; a refused
// command changes nothing.

#include "tools/devserver/JsonFields.h"

#include <cstdint>

namespace devserver {

class AcademyRules {
public:
    // `tree` is the catalogue's "tree_items.json".
    explicit AcademyRules(const Json& tree) : _tree(tree) {}

    Json Upgrade(Json& record, const Json& request) const;

private:
    static std::int64_t LevelOf(const Json& academy, std::string_view nodeId);
    static bool ParentsAllow(const Json& node, const Json& academy, std::int64_t level);

    const Json& _tree;
};

} // namespace devserver
