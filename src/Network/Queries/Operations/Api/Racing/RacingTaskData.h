#pragma once
// What the race-task commands read of a race task: its id, type, item and
// count, and for a relay task (one whose relay count is above 0) its unique id.

#include <cstdint>
#include <optional>
#include <string>

struct RacingTaskData {
    std::int32_t Id = 0;
    std::int32_t TaskType = 0;
    std::int32_t Count = 0;
    // None for a task without an item.
    std::optional<std::int32_t> ItemId;
    std::string UniqueId;
    std::int32_t Relay = 0;

    // A relay task, whatever its time: only these send their unique id.
    bool IsFlowerTask() const { return Relay > 0; }
};
