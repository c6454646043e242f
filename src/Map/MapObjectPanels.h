#pragma once
// The floating panels that map objects spawn and open over themselves. The
// map-object panels are not built yet: bubbles are made from their "Panels/"
// templates under the object, and a variable panel or a window is only logged.
// A panel host (or a test) replaces the service to take the requests.

#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <string>

class MapObject;

namespace engine {
class GameObject;
}

class MapObjectPanels {
public:
    using Panel = engine::Handle<engine::GameObject>;

    virtual ~MapObjectPanels() = default;

    static MapObjectPanels& Instance();
    // None brings the default back.
    static void SetInstance(std::unique_ptr<MapObjectPanels> panels);

    // The attention bubble "InfoBubble"; resolves with none when it cannot be made.
    virtual engine::Promise<Panel> SpawnAlarmPanel(MapObject& owner);
    // The bubble that invites the player to build the owner.
    virtual engine::Promise<Panel> SpawnBuildBubble(MapObject& owner);
    // The bubble "ItemBubble" that shows one item over the owner.
    virtual engine::Promise<Panel> SpawnItemBubble(MapObject& owner);
    // The sleep bubble of an idle production.
    virtual engine::Promise<Panel> SpawnZzz(MapObject& owner);
    // A variable panel of `type` over the owner, on `page` when above 0; it
    // closes when a touch misses it.
    virtual void OpenVariablePanel(MapObject& owner, const std::string& type, int page = 0);
    // The window that reports too little space in the shed.
    virtual void OpenNotEnoughSpaceInShed();
    // OpenVariablePanel, settling once that panel has closed.
    virtual engine::Promise<void> OpenVariablePanelUntilClosed(MapObject& owner, const std::string& type);
    // The energy contract window of a production pet; none when it cannot be opened.
    virtual Panel OpenEnergyContractWindow(MapObject& owner);
    // The window that offers to buy the owner (an unbought mine or quarry).
    virtual void OpenNeedBuyWindow(MapObject& owner);
    // The windows that report too little space in the silo and in the fish storage.
    virtual void OpenNotEnoughSpaceInSilo();
    virtual void OpenNotEnoughSpaceInFishStorage();

protected:
    static engine::Promise<Panel> SpawnPanel(MapObject& owner, const std::string& name);
};
