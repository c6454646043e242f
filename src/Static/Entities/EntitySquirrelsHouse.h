#pragma once
// The squirrel house's kind name; its records are plain production entities.

#include <string_view>

class EntitySquirrelsHouse {
public:
    EntitySquirrelsHouse() = delete;

    static constexpr std::string_view TYPE = "squirrelshouse";
};
