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

void LevelRules::AfterCommand(Json& record, std::int64_t before, Json& answer) const
{
    const std::int64_t experience = Experience(record);
    if (experience <= before || !_levels.is_object()) {
        return;
    }
    const std::int64_t stored = IntegerField(record.value("info", Json::object()), "level").value_or(1);
    std::int64_t level = stored;
    for (const Json* next = ObjectField(_levels, std::to_string(level + 1));
         next != nullptr && IntegerField(*next, "exp").value_or(0) <= experience;
         next = ObjectField(_levels, std::to_string(level + 1))) {
        ++level;
    }
    if (level == stored) {
        return;
    }
    record["info"]["level"] = level;
    RecordLookups::ChangedUser(answer, record)["info"]["level"] = level;
}

} // namespace devserver
