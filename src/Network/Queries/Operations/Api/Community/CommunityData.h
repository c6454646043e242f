#pragma once
// What the community create and change commands copy from the community model.

#include <cstdint>
#include <string>

struct CommunityData {
    std::string Id;
    std::string Name;
    std::string Description;
    // The admission type.
    std::int32_t Type = 0;
    std::int32_t MinLevel = 0;
    // The emblem's server text: background id, background colour, icon id and
    // icon colour joined by colons.
    std::string Emblem;
    std::string Lang;
    std::int32_t Protocol = 0;
};
