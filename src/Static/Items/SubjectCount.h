#pragma once
// A count of a catalogue item or of a catalogue entity (rewards of item
// groups and quests). Exactly one of the two ids is set in a well-formed one.

#include "engine/json/Node.h"
#include "engine/json/Value.h"

#include <optional>
#include <string>
#include <string_view>

struct SubjectCount {
    static constexpr std::string_view ITEM_TYPE = "i";
    static constexpr std::string_view ENTITY_TYPE = "e";

    // Reads {"i": item, "cnt": n}, {"id": id, "t": "i" or "e", "cnt": n} (an
    // item without "t") or {"ent_id": entity, "cnt": n}. A count that is not a
    // JSON integer counts 0; an object naming no subject, or another kind,
    // gives none.
    static std::optional<SubjectCount> FromData(const engine::json::Node& object);

    // {"cnt": count, "id": item or entity id (-1 for neither), "t": "e" for an entity, else "i"}.
    engine::json::Value Serialize() const;

    std::optional<int> ItemId;
    std::optional<int> EntityId;
    int Count = 0;
    std::string ReplaceIconPath;

    bool operator==(const SubjectCount&) const = default;
};
