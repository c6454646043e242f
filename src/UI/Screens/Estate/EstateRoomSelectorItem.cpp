/*
 * Shows one room of an estate with its name, picture, lock and new mark, and passes a click on to
 * the handler it was given. Init stores the region number and the map through Setup, and the name,
 * text keys and picture paths are then built from these two on request. The map may be null: the
 * catalog id and the level are then 0 and the room is not new.
 */
#include "UI/Screens/Estate/EstateRoomSelectorItem.h"

#include "Static/Areas/Area.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Estate/UserMapLevelComponent.h"
#include "User/Estate/UserMapViewedComponent.h"
#include "User/Map/Components/StaticComponents/UserMapLocationStatic.h"
#include "User/Map/UserMap.h"
#include "Utils/Utils.h"

#include "engine/core/Color.h"
#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

#include <exception>
#include <utility>

namespace {

// Prefix "estate_region", catalog 3 and region 2 give "estate_region_3_2".
std::string RoomKey(const char* prefix, int catalogId, int regionId)
{
    return std::string(prefix) + "_" + std::to_string(catalogId) + "_" + std::to_string(regionId);
}

// The fallback is a text key too, not finished text. LockTitle, for example, tries the key with
// the room's numbers first and then the bare WINDOW_TITLE key shared by all rooms.
std::string RoomTextOr(const std::string& key, const char* fallback)
{
    return Utils::Localize(Utils::HasLocalize(key) ? std::string_view(key) : std::string_view(fallback));
}

} // namespace

EstateRoomSelectorItem::~EstateRoomSelectorItem() { _click.Dispose(); }

void EstateRoomSelectorItem::Awake()
{
    engine::GameObject& root = GetGameObject();
    title = WindowLayout::TextAt(root, "title");
    Icon = WindowLayout::ImageAt(root, "Icon");
    AlertIcon = WindowLayout::Node(root, "AlertIcon");
    LockIcon = WindowLayout::Node(root, "LockIcon");
    Button = WindowLayout::BasicButtonAt(root, "Button");
}

// Sets the data alone and touches nothing on screen. The name and the picture path depend on it,
// so Init calls it before anything else.
void EstateRoomSelectorItem::Setup(int regionIdValue, const UserMap* location)
{
    regionId = regionIdValue;
    userLocation = location;
    mapViewedComponent = location != nullptr ? location->GetUserMapComponent<UserMapViewedComponent>() : nullptr;
}

void EstateRoomSelectorItem::Init(int regionIdValue, const UserMap* location, std::function<void()> onClick)
{
    Setup(regionIdValue, location);
    WindowLayout::SetText(title, LocationName());
    const bool locked = IsLocked();
    if (engine::Image* icon = Icon.Get()) {
        // Hidden until its picture has arrived, so no blank or earlier picture shows meanwhile. If
        // the load fails, the handler below does nothing and the icon stays hidden.
        icon->GetGameObject().SetActive(false);
        engine::Handle<engine::Image> held(icon);
        // A room without art shows a tile naming the room.
        IconPlacer::LoadOrStandIn(icon, ImagePath(), IconStandIn::SpriteOf(STAND_IN_KIND, LocationName(), ImagePath()))
            .Done(
                [held, locked](auto&&) {
                    engine::Image* loaded = held.Get();
                    if (loaded == nullptr) {
                        return;
                    }
                    loaded->GetGameObject().SetActive(true);
                    loaded->SetPreserveAspect(true);
                    // Only the alpha is replaced, so the tint set in the layout survives. The lock
                    // state was captured when Init ran, not when the picture arrived.
                    engine::Color color = loaded->GetColor();
                    color.a = locked ? LOCKED_ALPHA : 1.0f;
                    loaded->SetColor(color);
                },
                [](const std::exception_ptr&) {});
    }
    WindowLayout::SetActive(LockIcon.Get(), locked);
    // A locked room does not show the new mark, even if it has not been viewed yet.
    WindowLayout::SetActive(AlertIcon.Get(), !locked && IsNew());
    // Ends the subscription of an earlier Init, so one click does not call both the old handler
    // and the new one.
    _click.Dispose();
    if (BasicButton* button = Button.Get()) {
        _click = button->onClick().Subscribe([onClick = std::move(onClick)](const engine::Unit&) {
            if (onClick) {
                onClick();
            }
        });
    }
}

// Hides the mark at once and records the visit in the component that IsNew asks, so the two stay
// in step.
void EstateRoomSelectorItem::SetNotNew()
{
    WindowLayout::SetActive(AlertIcon.Get(), false);
    if (mapViewedComponent != nullptr) {
        mapViewedComponent->SetViewedRegion(regionId);
    }
}

int EstateRoomSelectorItem::CurrentUserLevel() const
{
    const auto* level = userLocation != nullptr ? userLocation->GetUserMapComponent<UserMapLevelComponent>() : nullptr;
    return level != nullptr ? level->GetLastOpenedRegion() : 0;
}

// Without a viewed component the room counts as not new, so missing data raises no alert.
bool EstateRoomSelectorItem::IsNew() const
{
    return userLocation != nullptr && userLocation->Area().IsEstate() && mapViewedComponent != nullptr
        && !mapViewedComponent->IsRegionViewed(regionId);
}

int EstateRoomSelectorItem::CatalogId() const
{
    if (userLocation == nullptr) {
        return 0;
    }
    if (const auto* location = userLocation->GetUserMapComponent<UserMapLocationStatic>()) {
        return location->CatalogID();
    }
    return userLocation->Area().Id;
}

std::string EstateRoomSelectorItem::LocationName() const
{
    return Utils::Localize(RoomKey("estate_region", CatalogId(), regionId));
}

// Catalog 3 and region 2 give IMAGE_PATH followed by "/3/2". LockImagePath appends "_big" to the
// same path, so a room's two pictures lie side by side.
std::string EstateRoomSelectorItem::ImagePath() const
{
    return std::string(IMAGE_PATH) + "/" + std::to_string(CatalogId()) + "/" + std::to_string(regionId);
}

std::string EstateRoomSelectorItem::TitleKey() const { return RoomKey(WINDOW_TITLE, CatalogId(), regionId); }

std::string EstateRoomSelectorItem::LockTitle() const { return RoomTextOr(TitleKey(), WINDOW_TITLE); }

std::string EstateRoomSelectorItem::DescKey() const { return RoomKey(WINDOW_DESC, CatalogId(), regionId); }

std::string EstateRoomSelectorItem::LockDesription() const { return RoomTextOr(DescKey(), WINDOW_DESC); }

std::string EstateRoomSelectorItem::LockImagePath() const { return ImagePath() + "_big"; }
