/*
 * Converts between JSON objects and a count of an item or entity. Reading first finds which key
 * names the subject, then checks its id and kind, and only then fills the matching id. Writing
 * uses one uniform shape, "id" with "t", whichever of the accepted forms was read.
 */
#include "Static/Items/SubjectCount.h"

#include <cstdint>
#include <limits>

using engine::json::Node;
using engine::json::NodeKind;

namespace {

// A JSON integer in the 32-bit range.
std::optional<int> Int(const std::optional<Node>& node)
{
    if (!node) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    // Signed and unsigned integers are separate node kinds. The unsigned one is bounded before its
    // cast, so a huge value cannot wrap into a valid negative one.
    if (node->Kind() == NodeKind::Integer) {
        value = node->GetInteger();
    } else if (node->Kind() == NodeKind::Unsigned && node->GetUnsigned() <= std::numeric_limits<std::int32_t>::max()) {
        value = static_cast<std::int64_t>(node->GetUnsigned());
    } else {
        return std::nullopt;
    }
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

struct Subject {
    std::optional<int> Id;
    std::string_view Kind;
};

std::optional<Subject> FindSubject(const Node& object)
{
    // The order sets the precedence: {"i": 5, "id": 7} is item 5. A key that is present but
    // unreadable still ends the search, with an empty Id, so FromData gives none instead of trying
    // the next key.
    if (auto item = object.Find("i")) {
        return Subject{Int(item), SubjectCount::ITEM_TYPE};
    }
    if (auto id = object.Find("id")) {
        auto kind = object.Find("t");
        if (!kind) {
            return Subject{Int(id), SubjectCount::ITEM_TYPE};
        }
        // A "t" that is not text becomes an empty kind, which matches neither type and makes
        // FromData give none.
        return Subject{Int(id), kind->IsString() ? kind->GetString() : std::string_view()};
    }
    if (auto entity = object.Find("ent_id")) {
        return Subject{Int(entity), SubjectCount::ENTITY_TYPE};
    }
    return std::nullopt;
}

} // namespace

std::optional<SubjectCount> SubjectCount::FromData(const Node& object)
{
    auto subject = FindSubject(object);
    if (!subject || !subject->Id) {
        return std::nullopt;
    }
    SubjectCount count;
    count.Count = Int(object.Find("cnt")).value_or(0);
    if (subject->Kind == ITEM_TYPE) {
        count.ItemId = subject->Id;
    } else if (subject->Kind == ENTITY_TYPE) {
        count.EntityId = subject->Id;
    } else {
        return std::nullopt;
    }
    return count;
}

engine::json::Value SubjectCount::Serialize() const
{
    engine::json::Value object = engine::json::Value::object();
    object["cnt"] = Count;
    // The entity id wins here and in "t" below, so the two keys agree even when both ids are set.
    object["id"] = EntityId ? *EntityId : ItemId.value_or(-1);
    object["t"] = std::string(EntityId ? ENTITY_TYPE : ITEM_TYPE);
    return object;
}
