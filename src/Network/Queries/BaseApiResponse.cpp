/*
 * Reads and writes the large answer sections held by pointer, and gathers the dropped items and
 * entities out of an answer. The item selectors share one helper that takes a test for the drop
 * and a test for the item; the entity path instead collects the entities of the drops first and
 * then turns them into items. None of the selectors changes the answer. The record codecs are
 * instantiated last, after the mapping they need.
 */
#include "Network/Queries/BaseApiResponse.h"

#include "engine/json/RecordCodec.h"

#include "Network/Queries/ServerObjects/Global/ServerGlobalData.h"
#include "Network/Queries/ServerObjects/User/ServerUser.h"

// A null section reads as absent and is written as null (fields leave it out).
template <class T>
bool OutOfLineConverter<std::shared_ptr<T>>::Read(
    const engine::json::Node& node, std::shared_ptr<T>& out, engine::json::ReadContext& context) const
{
    if (node.IsNull()) {
        out.reset();
        return true;
    }
    // Filled apart from `out`, so a section that fails to read leaves the caller's old pointer in
    // place.
    auto section = std::make_shared<T>();
    if (!engine::json::Codec<T>::Read(node, *section, context)) {
        return false;
    }
    out = std::move(section);
    return true;
}

template <class T>
void OutOfLineConverter<std::shared_ptr<T>>::Write(const std::shared_ptr<T>& value, engine::json::Value& out) const
{
    if (value != nullptr) {
        engine::json::Codec<T>::Write(*value, out);
    }
}

// The converter's bodies exist only in this file, so a section type held by pointer needs its
// instantiation here, or the code that uses it fails to link.
template struct OutOfLineConverter<std::shared_ptr<BaseApiResponse::Map<ServerUser>>>;
template struct OutOfLineConverter<std::shared_ptr<ServerGlobalData>>;

namespace {

// None means the answer had no drops at all, while an empty list means that nothing passed the
// tests. For two drops holding counts {2, 0} and {1}, GetDrop returns 2, 0, 1 and GetAddedDrop
// returns 2, 1; equal items are not merged.
template <class Selects, class Keeps>
std::optional<std::vector<ItemCount>> Select(
    const std::optional<std::vector<ServerDrop>>& drops, Selects selectsDrop, Keeps keepsItem)
{
    if (!drops) {
        return std::nullopt;
    }
    std::vector<ItemCount> items;
    for (const auto& drop : *drops) {
        if (!drop.Items || !selectsDrop(drop)) {
            continue;
        }
        for (const auto& item : *drop.Items) {
            if (keepsItem(item)) {
                items.push_back(item);
            }
        }
    }
    return items;
}

constexpr auto Always = [](const auto&) { return true; };

} // namespace

std::optional<std::vector<ItemCount>> BaseApiResponse::GetDrop() const
{
    return Select(Drop, Always, Always);
}

std::optional<std::vector<ItemCount>> BaseApiResponse::GetDropByAction(const std::string& action) const
{
    return Select(Drop, [&action](const ServerDrop& drop) { return drop.Action == action; }, Always);
}

std::optional<std::vector<ItemCount>> BaseApiResponse::GetAddedDrop() const
{
    return Select(Drop, Always, [](const ItemCount& item) { return item.Count > 0; });
}

std::optional<std::vector<ItemCount>> BaseApiResponse::GetOnlyShowDrop(bool checkNeedAddToUserItems) const
{
    return Select(
        Drop,
        [checkNeedAddToUserItems](const ServerDrop& drop) {
            // A drop with both flags set is kept when the argument is false and left out when it
            // is true.
            return drop.OnlyForShow && !(checkNeedAddToUserItems && drop.NeedAddToUserItems);
        },
        Always);
}

std::optional<std::vector<ItemCount>> BaseApiResponse::GetEntitiesByItems() const
{
    auto entities = GetDropEntities();
    if (!entities) {
        return std::nullopt;
    }
    std::vector<ItemCount> items;
    for (const auto& entity : *entities) {
        if (entity.Entity()) {
            items.push_back(ItemCount::ItemCountDirect::FromEntityCount(entity));
        }
    }
    return items;
}

std::optional<std::vector<EntityCount>> BaseApiResponse::GetDropEntities() const
{
    if (!Drop) {
        return std::nullopt;
    }
    std::vector<EntityCount> entities;
    for (const auto& drop : *Drop) {
        if (drop.Entities) {
            entities.insert(entities.end(), drop.Entities->begin(), drop.Entities->end());
        }
    }
    return entities;
}

// Must stand before the instantiations below, which use it.
template <>
struct engine::json::Mapping<BaseApiResponse::ForceChangeUidData> {
    using R = BaseApiResponse::ForceChangeUidData;
    static constexpr auto Fields = std::make_tuple(Field("uid", &R::uid), Field("auth_key", &R::auth_key));
};

template struct engine::json::RecordCodec<BaseApiResponse::ForceChangeUidData>;
template struct engine::json::RecordCodec<BaseApiResponse>;

ENGINE_DEFAULT_SPECIAL_MEMBERS(BaseApiResponse);
