#pragma once
// One push server as the start-up answer names it.

#include <cstdint>
#include <string>

class UserSocketSettings {
public:
    std::string Id;
    std::string Host;
    std::int32_t Port = 0;

    // "id | host:port"
    std::string ToString() const;
};
