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

// A level's "exp" is the experience, counted from the start, that completes
// it; the last level is never completed.
bool LevelRules::CompletedBy(std::int64_t level, std::int64_t experience) const
{
    const Json* current = ObjectField(_levels, std::to_string(level));
    return current != nullptr && ObjectField(_levels, std::to_string(level + 1)) != nullptr
        && IntegerField(*current, "exp").value_or(0) <= experience;
}

void LevelRules::AfterCommand(Json& record, std::int64_t before, Json& answer) const
{
    const std::int64_t experience = Experience(record);
    if (experience <= before || !_levels.is_object()) {
        return;
    }
    const std::int64_t stored = IntegerField(record.value("info", Json::object()), "level").value_or(1);
    std::int64_t level = stored;
    while (CompletedBy(level, experience)) {
        ++level;
    }
    if (level == stored) {
        return;
    }
    record["info"]["level"] = level;
    RecordLookups::ChangedUser(answer, record)["info"]["level"] = level;
}

} // namespace devserver
