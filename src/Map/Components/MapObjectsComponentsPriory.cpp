#include "Map/Components/MapObjectsComponentsPriory.h"

#include <algorithm>

// The abstract production base is listed, yet no component has it as its exact
// class, so production components rank with the unlisted ones.
const std::array<std::string_view, 11> MapObjectsComponentsPriory::Priories = {
    "StoryObjectJungleComponent",
    "StoryObjectLockerComponent",
    "StoryObjectContainerComponent",
    "MapObjectProductionAbstractComponent",
    "StoryObjectPlaneComponent",
    "StoryObjectDynamiteComponent",
    "StoryObjectNotRemovableComponent",
    "StoryObjectClickScriptComponent",
    "MapObjectClickComponent",
    "MapObjectRemoveTaskComponent",
    "MapObjectUnderCloudComponent",
};

int MapObjectsComponentsPriory::Of(std::string_view componentName)
{
    const auto found = std::find(Priories.begin(), Priories.end(), componentName);
    return found == Priories.end() ? -1 : static_cast<int>(found - Priories.begin());
}
