#pragma once
// A named group of subject counts (the rewards and needs of location quests),
// looked up by id on the location's map.

#include "Static/Items/SubjectCount.h"
#include "Static/StaticCollectionItemCode.h"

#include "engine/json/OrderedMap.h"
#include "engine/json/Value.h"

#include <optional>
#include <string>
#include <vector>

class ItemGroupModel : public StaticCollectionItemCode {
public:
    using Groups = engine::json::OrderedMap<int, ItemGroupModel>;

    static ItemGroupModel Of(int id, std::vector<std::optional<SubjectCount>> subjects, std::string name);
    // A group is an object with its "reward" array (and its name under "#id");
    // one without that array is logged and left out, so are keys that are not ids.
    static Groups ReadGroups(const engine::json::Value& tree);

    // In the order of "reward", an empty place for an object naming no subject.
    std::vector<std::optional<SubjectCount>> Subjects;
};
