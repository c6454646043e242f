#pragma once
// The rank of map-object components: the index of a component's exact class in
// the table, -1 for a class the table does not list. Higher ranks run first.

#include <array>
#include <string_view>

class MapObjectsComponentsPriory {
public:
    static const std::array<std::string_view, 11> Priories;

    static int Of(std::string_view componentName);
};
