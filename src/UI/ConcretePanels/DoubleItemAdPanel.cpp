/*
 * Switches between three images and logs the advert image when it is seen on screen. The Show
 * functions activate one image, and ShowAd also records the advert point. Each viewport change
 * runs CheckAdSeen, which compares the panel's position with the camera bounds and logs once per
 * point through _adAlarmSeen.
 */
#include "UI/ConcretePanels/DoubleItemAdPanel.h"

#include "Game.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "Network/Logs/ServerLogs.h"
#include "Static/Entities/Entity.h"
#include "Static/Items/Item.h"
#include "UI/IconPlacer.h"
#include "User/Map/UserMapObject.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

#include <cmath>

namespace {

void LoadInto(engine::Image* image, const std::shared_ptr<Item>& item)
{
    if (image != nullptr && item != nullptr) {
        IconPlacer::LoadItemImage(image, *item).Done([](const auto&) {}, [](const auto&) {});
    }
}

IsoViewPort* MapViewPort()
{
    MapBase* map = Game::Map();
    return map != nullptr ? map->ViewPort.Get() : nullptr;
}

} // namespace

void DoubleItemAdPanel::SetFirstItem(const std::shared_ptr<Item>& item) { LoadInto(_firstItemImage.Get(), item); }

void DoubleItemAdPanel::SetSecondItem(const std::shared_ptr<Item>& item) { LoadInto(_secondItemImage.Get(), item); }

void DoubleItemAdPanel::ShowFirstItem() { Show(_firstItemImage.Get()); }

void DoubleItemAdPanel::ShowSecondItem() { Show(_secondItemImage.Get()); }

void DoubleItemAdPanel::ShowAd(int adPoint)
{
    Show(_adImage.Get());
    // Showing the same point again, even after a product, keeps the flag, so it is not logged
    // twice.
    if (_adPoint != adPoint) {
        _adPoint = adPoint;
        _adAlarmSeen = false;
    }
}

void DoubleItemAdPanel::OnStart()
{
    ContentPanel::OnStart();
    if (IsoViewPort* viewPort = MapViewPort()) {
        _viewPortChanged = viewPort->ChangeViewPortEvent.Subscribe([this] { CheckAdSeen(); });
    }
}

// The handler goes whatever is gone by now: the camera may outlive the bubble.
void DoubleItemAdPanel::OnDestroy()
{
    _viewPortChanged.Dispose();
    ContentPanel::OnDestroy();
}

void DoubleItemAdPanel::Show(const engine::Image* shown)
{
    // If the wanted image is unset, shown is null and the images that do exist are hidden.
    for (engine::Image* image : {_firstItemImage.Get(), _secondItemImage.Get(), _adImage.Get()}) {
        if (image != nullptr) {
            image->GetGameObject().SetActive(image == shown);
        }
    }
}

void DoubleItemAdPanel::CheckAdSeen()
{
    IsoViewPort* viewPort = MapViewPort();
    if (!AdCanBeSeen() || viewPort == nullptr) {
        return;
    }
    const IsoViewPort::Box view = viewPort->CameraBounds;
    const engine::Vector3 at = GetTransform().Position();
    // Extents are half sizes, so a centre x of 10 with an extent of 4 accepts 6 to 14, edges
    // included. The panel's position is tested, not its whole rectangle.
    if (std::abs(at.x - view.center.x) > view.extents.x || std::abs(at.y - view.center.y) > view.extents.y) {
        return;
    }
    // From here AdCanBeSeen returns false until ShowAd gets a different point.
    _adAlarmSeen = true;
    ::MapObject* obj = MapObject();
    const UserMapObject* model = obj != nullptr ? obj->UserMapObject.get() : nullptr;
    // Ids fall back to 0 when the map object, its model or the entity is absent.
    ServerLogs::Params params{{"obj_id", obj != nullptr ? obj->Id() : 0},
        {"entity_id", model != nullptr && model->Entity != nullptr ? model->Entity->Id : 0}};
    ServerLogs::OnAdvertBubbleSeen(std::string(AD_PLACE), _adPoint, params);
}

bool DoubleItemAdPanel::AdCanBeSeen() const
{
    const engine::Image* ad = _adImage.Get();
    // _adPoint must be set here, as CheckAdSeen dereferences it.
    return Game::IsLoaded.Value() && !IsClosing() && IsActiveAndEnabled() && _adPoint && !_adAlarmSeen
        && ad != nullptr && ad->IsActiveAndEnabled() && Game::Map() != nullptr;
}
