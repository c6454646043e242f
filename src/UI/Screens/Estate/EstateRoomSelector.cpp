/*
 * Lists the rooms of the current estate in a panel that slides in, and acts on taps on its
 * entries. Of opens the window through the controller and calls Init, which takes the regions from
 * the map, fills the list, starts the slide and puts the editor into region choosing. Close ends
 * that editor state at once but leaves the base class to close the window when the slide out is
 * over. Each entry reports its region number to ItemClicked, which opens the level window or moves
 * the camera. The map and the editor are looked up at each use, while the regions are kept from
 * Init.
 */
#include "UI/Screens/Estate/EstateRoomSelector.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/Editor/EstateEditorController.h"
#include "Map/MapBase.h"
#include "Static/Areas/Area.h"
#include "UI/General/EstateRegionAlarm.h"
#include "UI/HUD/HUD.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/HUD/HudContent.h"
#include "UI/Screens/Estate/EstateNeedLevelWindow.h"
#include "UI/Screens/Estate/EstatePanelSlide.h"
#include "UI/Screens/Estate/EstateRoomSelectorItem.h"
#include "UI/Utils/ObservableUtils.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Estate/UserMapEstateRegionComponent.h"
#include "User/Estate/UserMapEstateRegionsComponent.h"
#include "User/Map/Components/StaticComponents/UserMapLocationStatic.h"
#include "User/Map/UserMap.h"
#include "Utils/Utils.h"

#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace {

// Gives the template's root its entry component. FillItems relies on this when it asks each new
// instance for EstateRoomSelectorItem, and skips an instance that has none.
void AttachRoomEntry(engine::GameObject& root) { root.AddComponent<EstateRoomSelectorItem>(); }

// Takes the sound as a member function pointer, so the check for a missing sound manager is made
// in one place for all the sounds of this panel.
void PlayRoomSound(void (SoundManager::*play)())
{
    if (SoundManager* sound = Game::Sound.Get()) {
        (sound->*play)();
    }
}

} // namespace

EstateRoomSelector* EstateRoomSelector::Of()
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr ? Of(*windows) : nullptr;
}

EstateRoomSelector* EstateRoomSelector::Of(WindowsController& windows)
{
    // Checked before ScreenChange, so on a map that is no estate the current screen is left alone.
    const MapBase* map = Map();
    if (map == nullptr || !(map->UserMap().Area().IsEstate() || map->UserMap().Area().IsEstate2())) {
        return nullptr;
    }
    EstateRoomSelector* window = windows.ScreenChange<EstateRoomSelector>(false, nullptr, true);
    if (window != nullptr) {
        window->Init();
    }
    return window;
}

// The subscriptions and the slide's end handler capture this window, so they are ended here before
// its members go.
EstateRoomSelector::~EstateRoomSelector()
{
    _outsideTap.Dispose();
    _closeClick.Dispose();
    _slide.Kill();
}

void EstateRoomSelector::OnAwake()
{
    // The window slides in and out instead of scaling.
    ScaleOnAppear = false;
    ScaleOnDisappear = false;
    engine::GameObject& root = GetGameObject();
    title = WindowLayout::TextAt(root, "title");
    ItemContainer = WindowLayout::Node(root, "ItemContainer");
    // FillItems makes its entries from this template and releases it at the end, so the load has
    // to come before Init and serves one fill.
    itemTemplate = WindowTemplates::Load(ITEM_TEMPLATE, AttachRoomEntry);
    // A tap outside the panel closes it too, but nothing shows a player that.
    if (BasicButton* close = WindowLayout::BasicButtonAt(root, "closeButton")) {
        _closeClick = close->onClick().Subscribe([this](const engine::Unit&) { Close(); });
    }
}

MapBase* EstateRoomSelector::Map() { return Game::Map(); }

EstateEditorController* EstateRoomSelector::Editor()
{
    MapBase* map = Map();
    return map != nullptr ? dynamic_cast<EstateEditorController*>(map->Editor.get()) : nullptr;
}

// The location component's id wins over the area's own id, and without a map the result is 0.
// EstateRoomSelectorItem::CatalogId chooses in the same order, so the panel's title and its
// entries use the same number.
int EstateRoomSelector::CatalogId()
{
    MapBase* map = Map();
    if (map == nullptr) {
        return 0;
    }
    if (const auto* location = map->UserMap().GetUserMapComponent<UserMapLocationStatic>()) {
        return location->CatalogID();
    }
    return map->UserMap().Area().Id;
}

void EstateRoomSelector::Init()
{
    WindowLayout::SetText(title, Utils::Localize("estate_shop_title_" + std::to_string(CatalogId())));
    MapBase* map = Map();
    // Has to be set before FillItems, which returns at once when there are no regions.
    regions = map != nullptr ? map->UserMap().GetUserMapComponent<UserMapEstateRegionsComponent>() : nullptr;
    FillItems();
    Show();
    if (EstateEditorController* editor = Editor()) {
        editor->SetSelectRegion();
    }
    engine::GameObject* panel = WindowLayout::Node(GetGameObject(), "Panel");
    auto* rect = panel != nullptr ? panel->GetComponent<engine::RectTransform>() : nullptr;
    // The earlier watcher is ended before a new one starts, so a repeated Init does not leave two
    // of them calling Close.
    _outsideTap.Dispose();
    _outsideTap = ObservableUtils::DoWhenMouseClickOutsideOfRectOrNotOverUI(
        rect, engine::Camera::Main(), [this](float) { Close(); });
}

void EstateRoomSelector::FillItems()
{
    if (regions == nullptr) {
        return;
    }
    if (ItemContainer != nullptr) {
        for (engine::GameObject* child : ItemContainer->Children()) {
            engine::Object::Destroy(child);
        }
    }
    // This vector is the function's own, so sorting it does not change the order inside the
    // regions component. Regions with equal numbers keep their relative order.
    std::vector<UserMapEstateRegionComponent*> list = regions->GetRegions();
    std::stable_sort(list.begin(), list.end(),
        [](const UserMapEstateRegionComponent* a, const UserMapEstateRegionComponent* b) { return a->Region < b->Region; });
    const int count = regions->RegionsCount();
    const ::UserMap* estate = Map() != nullptr ? &Map()->UserMap() : nullptr;
    int shown = 0;
    for (const UserMapEstateRegionComponent* region : list) {
        // Valid region numbers run from 1 to the region count. A skipped region leaves no gap in
        // the list, because positions follow the number of entries placed and not the region
        // number.
        if (region->Region < 1 || region->Region > count || !itemTemplate || ItemContainer == nullptr) {
            continue;
        }
        auto* room = itemTemplate->Instantiate(ItemContainer).GetComponent<EstateRoomSelectorItem>();
        if (room == nullptr) {
            continue;
        }
        const int number = region->Region;
        // Entries stack down from the container's top edge.
        if (auto* rect = room->GetGameObject().GetComponent<engine::RectTransform>()) {
            // With a step of 130 the first entry sits at -65, the second at -195 and the third at
            // -325, so each is centred in its own strip.
            rect->SetAnchoredPosition({0, -(ENTRY_STEP * static_cast<float>(shown) + ENTRY_STEP / 2)});
        }
        ++shown;
        // The entry may be destroyed before its click handler is, for example when the list is
        // refilled, so the handler holds a handle and does nothing once that is empty.
        engine::Handle<EstateRoomSelectorItem> entry(room);
        room->Init(number, estate, [this, number, entry] {
            if (EstateRoomSelectorItem* clicked = entry.Get()) {
                ItemClicked(number, *clicked);
            }
        });
    }
    itemTemplate.reset();
}

// The panel is first moved 800 units to the left and then slides to the local origin. From x = 0
// it starts at -800 and returns to 0; the target is the fixed origin, not the place it had before.
void EstateRoomSelector::Show()
{
    PlayRoomSound(&SoundManager::PlaySoundEstateShopOpen);
    engine::Transform& transform = GetTransform();
    const engine::Vector3 at = transform.LocalPosition();
    transform.SetLocalPosition({at.x - SLIDE_OFFSET, at.y, at.z});
    _slide.Kill();
    _slide = EstatePanelSlide::To(transform, engine::Vector3{0, 0, 0}, FadeDuration, LifeToken());
}

void EstateRoomSelector::Close()
{
    // The close button and the outside tap can both call this. The first call starts the slide;
    // later ones are ignored while it runs and after the window has closed.
    if (_sliding || WasClose()) {
        return;
    }
    _sliding = true;
    _outsideTap.Dispose();
    PlayRoomSound(&SoundManager::PlaySoundEstateShopClose);
    // Pairs with SetSelectRegion in Init, and runs as the slide starts, so the editor leaves
    // region choosing before the panel is gone.
    if (EstateEditorController* editor = Editor()) {
        editor->EndSelectRegion();
    }
    _slide.Kill();
    _slide = EstatePanelSlide::To(GetTransform(), engine::Vector3{-SLIDE_OFFSET, 0, 0}, FadeDuration, LifeToken())
                 .OnComplete([this] {
                     _sliding = false;
                     // The qualified call goes to the base class; a plain Close would enter this
                     // override again. It waits for the slide's end so that the panel stays
                     // visible on its way out.
                     AbstractWindow::Close();
                 });
}

// A lock stops the tap on the first estate only. On the second estate a locked room is handled
// like an open one and the camera still moves to it.
void EstateRoomSelector::ItemClicked(int regionId, EstateRoomSelectorItem& room)
{
    MapBase* map = Map();
    const bool secondEstate = map != nullptr && map->UserMap().Area().IsEstate2();
    if (room.IsLocked() && !secondEstate) {
        PlayRoomSound(&SoundManager::PlaySoundRoomClickShort);
        // Over the selector, on the stack that holds it.
        if (WindowsController* windows = Controller.Get()) {
            EstateNeedLevelWindow::Of(*windows, room, nullptr);
        } else {
            EstateNeedLevelWindow::Of(room, nullptr);
        }
        return;
    }
    PlayRoomSound(&SoundManager::PlaySoundRoomClickLong);
    // Viewed marks concern the first estate only; EstateRoomSelectorItem::IsNew likewise reports
    // nothing new elsewhere.
    if (!secondEstate) {
        room.SetNotNew();
    }
    const UserMapEstateRegionComponent* region = regions != nullptr ? regions->GetRegion(regionId) : nullptr;
    if (region != nullptr && map != nullptr && map->ViewPort) {
        const engine::Vector2 point = region->GetCameraPosition();
        map->ViewPort->ZoomAndMove(region->CameraZoom, engine::Vector3{point.x, point.y, 0}, CAMERA_TIME).Done();
    }
    // The alarm under the HUD's locations button is checked again after SetNotNew above has
    // recorded the visit; checked earlier, it would still count this room as new.
    HudContent* content = Game::HUD ? Game::HUD->Content.Get() : nullptr;
    engine::GameObject* button = content != nullptr ? content->btnEstateLocations.Get() : nullptr;
    if (auto* alarm = button != nullptr ? button->GetComponentInChildren<EstateRegionAlarm>(true) : nullptr) {
        alarm->Check();
    }
}
