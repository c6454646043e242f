#pragma once
// Queues the commands of an estate map's progress: each command has one name
// on the first estate and another on the second, and nothing is sent from any
// other area or from the farm-editor build.

#include <cstdint>
#include <functional>
#include <memory>

class IOperation;
class UserMap;

class EstateQueries {
public:
    using Make = std::function<std::shared_ptr<IOperation>(std::int32_t areaId)>;

    EstateQueries() = delete;

    // `first` on the first estate, `second` on the second; a null map sends nothing.
    static void Send(const UserMap* map, const Make& first, const Make& second);
    // A command with the same name on both estates.
    static void Send(const UserMap* map, const Make& both) { Send(map, both, both); }
};
