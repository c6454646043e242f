/*
 * Turns the experience a command has earned into level-ups, in the record and the answer alike.
 * The caller reads the experience before the command and passes it in afterwards, since only a
 * gain over that value starts the level check.
 */
#include "tools/devserver/LevelRules.h"

#include "tools/devserver/HeldItems.h"
#include "tools/devserver/RecordLookups.h"

#include <string>

namespace devserver {

std::int64_t LevelRules::Experience(const Json& record) const
{
    const std::int64_t item = RecordLookups::ItemIdByCode(_items, "Exp");
    return item > 0 ? HeldItems::Count(record, item) : 0;
}

std::optional<std::int64_t> LevelRules::NeedOf(std::int64_t level) const
{
    // A level without a successor has no need, so experience keeps collecting at the last level.
    const Json* current = ObjectField(_levels, std::to_string(level));
    if (current == nullptr || ObjectField(_levels, std::to_string(level + 1)) == nullptr) {
        return std::nullopt;
    }
    return IntegerField(*current, "exp").value_or(0);
}

void LevelRules::AfterCommand(Json& record, std::int64_t before, Json& answer) const
{
    const std::int64_t item = RecordLookups::ItemIdByCode(_items, "Exp");
    std::int64_t experience = Experience(record);
    if (item <= 0 || experience <= before || !_levels.is_object()) {
        return;
    }
    const std::int64_t stored = IntegerField(record.value("info", Json::object()), "level").value_or(1);
    std::int64_t level = stored;
    // A level without experience to reach would be completed for ever.
    for (std::optional<std::int64_t> need = NeedOf(level); need && *need > 0 && experience >= *need; need = NeedOf(level)) {
        // With needs of 100 and 150, 270 experience at level 1 leaves 170 at level 2, then 20 at
        // level 3.
        experience -= *need;
        ++level;
    }
    if (level == stored) {
        return;
    }
    // The stock is changed by a difference: going from 270 to 20 adds -250.
    HeldItems::Add(record, item, experience - HeldItems::Count(record, item));
    record["info"]["level"] = level;
    Json& user = RecordLookups::ChangedUser(answer, record);
    user["info"]["level"] = level;
    user["items"][std::to_string(item)] = experience;
}

} // namespace devserver
