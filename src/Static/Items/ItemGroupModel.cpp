/*
 * Turns a JSON object of groups into a map by integer id. Each member passes through ItemGroupId
 * and then ReadItemGroup; either can answer with nothing, and the member is then logged and
 * skipped while the rest are still read.
 */
#include "Static/Items/ItemGroupModel.h"

#include "engine/core/Log.h"
#include "engine/json/Node.h"

#include <charconv>
#include <cstddef>
#include <string_view>
#include <utility>

namespace {

std::optional<int> ItemGroupId(std::string_view key)
{
    int id = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), id);
    // The whole key must be consumed: "12" is an id, while "12a", "" and a number too large for
    // int are not.
    return error == std::errc() && end == key.data() + key.size() ? std::optional(id) : std::nullopt;
}

std::optional<ItemGroupModel> ReadItemGroup(int id, const engine::json::Node& group)
{
    const auto reward = group.IsObject() ? group.Find("reward") : std::nullopt;
    if (!reward || !reward->IsArray()) {
        return std::nullopt;
    }
    std::vector<std::optional<SubjectCount>> subjects;
    // Subjects that come back empty are pushed as well, so positions match those in the array.
    reward->ForEachElement(
        [&subjects](std::size_t, const engine::json::Node& object) { subjects.push_back(SubjectCount::FromData(object)); });
    const auto name = group.Find("#id");
    return ItemGroupModel::Of(id, std::move(subjects), name && name->IsString() ? std::string(name->GetString()) : "");
}

} // namespace

ItemGroupModel ItemGroupModel::Of(int id, std::vector<std::optional<SubjectCount>> subjects, std::string name)
{
    ItemGroupModel group;
    group.Id = id;
    group.ModelId = std::move(name);
    group.Subjects = std::move(subjects);
    return group;
}

ItemGroupModel::Groups ItemGroupModel::ReadGroups(const engine::json::Value& tree)
{
    Groups groups;
    const engine::json::Node root(tree);
    if (!root.IsObject()) {
        return groups;
    }
    root.ForEachMember([&groups](std::string_view key, const engine::json::Node& member) {
        const auto id = ItemGroupId(key);
        auto group = id ? ReadItemGroup(*id, member) : std::nullopt;
        if (!group) {
            engine::Log::Write(engine::LogLevel::Warning, "[ItemGroupModel] Item group " + std::string(key) + " has no reward list");
            return;
        }
        // Keys that parse to the same number, such as "7" and "07", share one place and the later
        // one stays.
        groups[*id] = std::move(*group);
    });
    return groups;
}
