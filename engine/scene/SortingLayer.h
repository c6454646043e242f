#pragma once
// The named sorting layers, bottom to top. Renderers name their layer; a name
// that is not defined sorts as "Default".

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayer {
public:
    static constexpr std::string_view DefaultName = "Default";

    // Bottom to top; "Default" is added at the bottom when missing.
    static void Define(std::vector<std::string> namesBottomToTop);
    // The layer's place from the bottom.
    static int ValueOf(std::string_view name);
};

} // namespace engine
