#pragma once
// Gather bubbles as a script opens them: one may be open over every object,
// and the objects they were asked to open for are noted.

#include "Map/Components/IMapJungleBubbles.h"
#include "Map/Components/MapAbstractComponent.h"

#include <utility>
#include <vector>

namespace test {

class GatherBubblesScript : public MapAbstractComponent, public IMapJungleBubbles {
public:
    int Killed = 0;
    BubbleItemCount* Open = nullptr;
    std::vector<const MapObject*> Tapped;
    std::vector<std::pair<const MapObject*, bool>> Added;

    void OnClickMapObject(MapObject& mapObject) override { Tapped.push_back(&mapObject); }
    bool AddPanelToObject(MapObject& mapObject, bool isActive) override
    {
        Added.emplace_back(&mapObject, isActive);
        return true;
    }
    void KillBubbles() override { ++Killed; }
    BubbleItemCount* GetBubbleItemCountByMapObject(const MapObject&) const override { return Open; }
};

} // namespace test
