/*
 * Wires the zoo's book, incubator and shop buttons to static handlers and gives each a hover hint.
 * The handlers use global game state and nothing of the panel, so plain function pointers are
 * enough. What the incubator button opens depends on the map the player is on.
 */
#include "UI/HUD/Zoo/ZooPanel.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Map/MapBase.h"
#include "Map/MapObjects/MapObjectZooIncubator.h"
#include "Static/Areas/Area.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/HUD/HUD.h"
#include "UI/Screens/Zoo/ZooBookWindow.h"
#include "UI/Screens/Zoo/ZooIncubatorChoiceWindow.h"
#include "UI/WindowsSystem/Components/WindowsControllerExtension.h"
#include "User/Map/UserMap.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"

namespace {

// Clear removes every handler on the button, including those added elsewhere, so a repeated Init
// leaves one action per click. Other code that wants these clicks must subscribe after Init.
void WireZooButton(BasicButton* button, void (*action)())
{
    if (button != nullptr) {
        button->onClick().Clear();
        button->onClick().Subscribe([action](engine::Unit) { action(); });
    }
}

void PlayZooPanelSound()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundFriendsClose();
    }
}

// Gives the first incubator in the map's object order, or null. The map's list is searched on each
// click, so no pointer is kept that could outlive the object.
MapObjectZooIncubator* IncubatorOf(const MapBase& map)
{
    for (MapObject* object : map.MapObjects()) {
        if (auto* incubator = dynamic_cast<MapObjectZooIncubator*>(object)) {
            return incubator;
        }
    }
    return nullptr;
}

} // namespace

void ZooPanel::Init()
{
    WireZooButton(btnZooBook.Get(), &ZooPanel::OnZooBookClick);
    WireZooButton(btnZooIncubator.Get(), &ZooPanel::OnZooIncubatorClick);
    WireZooButton(btnZooShop.Get(), &ZooPanel::OnZooShopClick);
    // The handle is tested before the object's address is taken; a missing button passes null,
    // which SetHint ignores.
    SetHint(btnZooBook ? &btnZooBook->GetGameObject() : nullptr, "hint_btn_to_book", "");
    SetHint(btnZooIncubator ? &btnZooIncubator->GetGameObject() : nullptr, "hint_btn_to_incubator", "");
    SetHint(btnZooShop ? &btnZooShop->GetGameObject() : nullptr, "hint_btn_shop_decor", "");
}

void ZooPanel::SetHint(engine::GameObject* object, const std::string& header, const std::string& info)
{
    // The HUD's hover hints are the same: at the pointer, (-75, 10) beside it, after 0.4 s, 450 wide.
    if (object != nullptr && Game::HUD) {
        Game::HUD->SetHint(object, header, info, false);
    }
}

void ZooPanel::OnZooBookClick()
{
    PlayZooPanelSound();
    ZooBookWindow::Of().Done();
}

void ZooPanel::OnZooIncubatorClick()
{
    PlayZooPanelSound();
    const MapBase* map = Game::Map();
    // In the zoo the click is passed on to the incubator standing on the map, as if the player had
    // tapped it. The return covers a zoo without an incubator too: after the sound nothing opens,
    // and the choice window is left to other maps.
    if (map != nullptr && map->UserMap().Area().IsZoo()) {
        if (MapObjectZooIncubator* incubator = IncubatorOf(*map)) {
            incubator->OnClick();
        }
        return;
    }
    ZooIncubatorChoiceWindow::Of(nullptr).Done();
}

// This handler plays no sound itself, unlike the other two, and does nothing while there is no
// windows controller.
void ZooPanel::OnZooShopClick()
{
    if (WindowsController* windows = Game::Windows()) {
        WindowsControllerExtension::OpenShopScreen(*windows);
    }
}
