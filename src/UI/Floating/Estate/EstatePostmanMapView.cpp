/*
 * Passes camera moves and the drag-and-zoom switch to a map's view port, doing nothing when there
 * is none.
 */
#include "UI/Floating/Estate/EstatePostmanMapView.h"

#include "Game.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "Map/MapTouchController.h"

void EstatePostmanMapView::MoveTo(MapObject* obj, engine::Vector3 offset)
{
    // Uses the map that holds the object, while SetDragAndZoom acts on the game's current map.
    MapBase* map = obj != nullptr ? obj->Container() : nullptr;
    if (IsoViewPort* viewPort = map != nullptr ? map->ViewPort.Get() : nullptr) {
        viewPort->MoveTo(obj, MoveSeconds, MapTouchController::ZOOM(), offset).Done();
    }
}

void EstatePostmanMapView::SetDragAndZoom(bool available)
{
    MapBase* map = Game::Map();
    if (IsoViewPort* viewPort = map != nullptr ? map->ViewPort.Get() : nullptr) {
        viewPort->SetDragAndZoomAvailable(available);
    }
}
