#pragma once
// The icon bubble over a story object: a stack of icon names of which the top
// one is shown.

#include "Map/Components/MapObjectAbstractComponent.h"

#include <algorithm>
#include <string>
#include <vector>

class MapObjectBuildPanelComponent : public MapObjectAbstractComponent {
public:
    void ShowIcon(const std::string& icon) { _icons.push_back(icon); }
    void RemoveIcon(const std::string& icon) { std::erase(_icons, icon); }
    // Empty when no icon is shown.
    std::string CurrentIcon() const { return _icons.empty() ? std::string() : _icons.back(); }

private:
    std::vector<std::string> _icons;
};
