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
    // The sleep bubble of an idle production.
    virtual engine::Promise<Panel> SpawnZzz(MapObject& owner);
    // The bubbles "BuildBubble" (buy or build me), "WorkersBubble" and "GiftBubble".
    virtual engine::Promise<Panel> SpawnBubbleBuildPanel(MapObject& owner);
    virtual engine::Promise<Panel> SpawnWorkersAlarmPanel(MapObject& owner);
    virtual engine::Promise<Panel> SpawnGiftAlarmPanel(MapObject& owner);
    // A variable panel of `type` over the owner, on `page` when above 0; it
    // closes when a touch misses it.
    virtual void OpenVariablePanel(MapObject& owner, const std::string& type, int page = 0);
    // The window that reports too little space in the shed.
    virtual void OpenNotEnoughSpaceInShed();

protected:
    static engine::Promise<Panel> SpawnPanel(MapObject& owner, const std::string& name);
};
