/*
 * Maps layer names to their index in one list shared by the whole program, which holds the default
 * layer from its first use.
 */
#include "engine/scene/SortingLayer.h"

#include <algorithm>

namespace engine {

namespace {

std::vector<std::string>& Layers()
{
    static std::vector<std::string> layers{std::string(SortingLayer::DefaultName)};
    return layers;
}

} // namespace

void SortingLayer::Define(std::vector<std::string> namesBottomToTop)
{
    // ValueOf falls back on the default name, so it must be in the list. Defining Back and Front
    // gives Default 0, Back 1 and Front 2; an unknown name then gives 0.
    if (std::find(namesBottomToTop.begin(), namesBottomToTop.end(), DefaultName) == namesBottomToTop.end()) {
        namesBottomToTop.insert(namesBottomToTop.begin(), std::string(DefaultName));
    }
    Layers() = std::move(namesBottomToTop);
}

int SortingLayer::ValueOf(std::string_view name)
{
    const auto& layers = Layers();
    auto found = std::find(layers.begin(), layers.end(), name);
    if (found == layers.end()) {
        found = std::find(layers.begin(), layers.end(), DefaultName);
    }
    return static_cast<int>(found - layers.begin());
}

} // namespace engine
