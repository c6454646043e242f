/*
 * Keeps at most one sleeping sign for the postman, with a request number that ties each
 * asynchronous spawn to the call that asked for it.
 */
#include "Map/MapObjects/EstatePostmanZzzPanel.h"

#include "Map/MapObjects/MapObjectEstatePostman.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <exception>

void EstatePostmanZzzPanel::SpawnZzZIcon()
{
    Close();
    // Taken after Close has raised the counter. Two quick calls get 1 and 2; when the first sign
    // arrives, 1 no longer matches and that sign is closed.
    const int request = _request;
    const engine::Handle<MapObjectEstatePostman> postman(&_postman);
    MapObjectPanels::Instance().SpawnZzz(_postman).Done([postman, request](const MapObjectPanels::Panel& icon) {
        MapObjectEstatePostman* owner = postman.Get();
        if (owner == nullptr || owner->Disposed || owner->ZzzPanel()._request != request) {
            MapObjectPanels::Close(icon);
            return;
        }
        owner->ZzzPanel()._zZzIcon = icon;
        owner->ZzzPanel().SetZzZIconPlace();
    }, [](const std::exception_ptr&) {});
}

void EstatePostmanZzzPanel::Close()
{
    ++_request;
    MapObjectPanels::Close(_zZzIcon);
    _zZzIcon = {};
}

void EstatePostmanZzzPanel::SetZzZIconPlace()
{
    engine::GameObject* icon = _zZzIcon.Get();
    if (icon == nullptr) {
        return;
    }
    // PLACE_X is mirrored with his facing: x is -0.35 when rotated, else 0.35.
    engine::RectTransform::Ensure(*icon).SetAnchoredPosition({_postman.IsRotated() ? -PLACE_X : PLACE_X, PLACE_Y});
}
