#pragma once
// The bee-hive tree's kind name; its records are plain production entities.

#include <string_view>

class EntityBeeHiveTree {
public:
    EntityBeeHiveTree() = delete;

    static constexpr std::string_view TYPE = "beehivetree";
};
