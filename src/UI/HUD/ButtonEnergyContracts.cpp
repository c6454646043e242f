/*
 * Ties a button's mark to the contracts component of whichever map is loaded. A map load attaches
 * to the new component, a map change lets go of the old one, and Refresh both sets the mark and
 * decides whether the periodic check goes on.
 */
#include "UI/HUD/ButtonEnergyContracts.h"

#include "Game.h"
#include "Map/MapBase.h"
#include "Map/MapLoader.h"
#include "User/EnergyContracts/UserMapEnergyContractsComponent.h"
#include "User/Map/UserMap.h"

#include "engine/core/FrameStreams.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace {

constexpr float CONTRACTS_CHECK_PERIOD = 1.0f;

} // namespace

void ButtonEnergyContracts::OnAwake()
{
    if (Game::MapLoader != nullptr) {
        _mapLoadedSub = Game::MapLoader->MapLoadedEvent.Subscribe([this](const UserMap& map) { OnMapLoaded(map); });
        // The component goes with its map: let go of it before the map changes.
        _mapChangeSub = Game::MapLoader->MapChangeEvent.Subscribe([this](const UserMap*) { Detach(); });
    }
    // A button made on a map already shown follows that map's contracts.
    if (const MapBase* map = Game::Map()) {
        OnMapLoaded(map->UserMap());
        return;
    }
    Refresh();
}

void ButtonEnergyContracts::OnMapLoaded(const UserMap& map)
{
    // Drops the previous map's subscription first, so its updates no longer reach this button even
    // when the new map has no contracts.
    Detach();
    component = map.GetUserMapComponent<UserMapEnergyContractsComponent>();
    if (component != nullptr) {
        _componentSub = component->OnUpdate.Subscribe([this] { Refresh(); });
    }
    Refresh();
}

void ButtonEnergyContracts::Detach()
{
    _componentSub.Dispose();
    // The timer is left alone here: its next tick finds no component, turns the mark off and stops
    // itself.
    component = nullptr;
}

void ButtonEnergyContracts::Refresh()
{
    if (IconImportant) {
        IconImportant->GetGameObject().SetActive(
            component != nullptr && (component->IsAnyContractDone() || component->IsAnyContractCanStart()));
    }
    KeepTimer(component != nullptr);
}

void ButtonEnergyContracts::KeepTimer(bool running)
{
    if (!running) {
        timerUpdate.Dispose();
        return;
    }
    // Refresh also runs from the timer's own tick and from component updates, so a running timer
    // is kept rather than restarted each time.
    if (timerUpdate.IsDisposed()) {
        timerUpdate = engine::FrameStreams::Interval(CONTRACTS_CHECK_PERIOD, [this] { Refresh(); });
    }
}

void ButtonEnergyContracts::OnDestroy()
{
    BasicButton::OnDestroy();
    _mapLoadedSub.Dispose();
    _mapChangeSub.Dispose();
    Detach();
    timerUpdate.Dispose();
}
