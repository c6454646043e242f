#pragma once
// The gift bubble over a story container: it starts hidden and is switched on
// and off by the map's bubble components, which keep one lit at a time. A tap
// on it counts as a tap on the container. Destroying the component leaves the
// bubble as it is.

#include "Map/Components/MapObjectAbstractComponent.h"

#include "engine/scene/Handle.h"

class BubbleIcon;

class MapObjectGiftPanelComponent : public MapObjectAbstractComponent {
public:
    static constexpr const char* ICON_PATH = "img/icons/gift_island";

    // Makes the bubble the first time it is lit.
    void OnAvailable(bool isAvailable);
    void ShowManual() { OnAvailable(true); }
    void Create() override;

    BubbleIcon* Panel() const { return panel.Get(); }

private:
    void MakePanel();

    engine::Handle<BubbleIcon> panel;
};
