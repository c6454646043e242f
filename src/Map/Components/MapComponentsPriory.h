#pragma once
// The rank of map components: the index of a component's exact class in the
// table, -1 for a class the table does not list. Higher ranks run first.

#include <array>
#include <string_view>

class MapComponentsPriory {
public:
    static const std::array<std::string_view, 1> Priories;

    static int Of(std::string_view componentName);
};
