/*
 * Ties the tile maps under one scene object to the player's record of that expansion. Init must
 * run first, as it sets both links and collects the tile maps from which cells, centre and locks
 * are worked out. A tap leads through OnClick to a window, Buy starts the request and raises the
 * events, and UpdateActive then brings the art and the locks in line with IsAvailable.
 */
#include "Map/Expansions/MapHomeExpansion.h"

#include "Events/EventController.h"
#include "Events/UserEvents.h"
#include "Game.h"
#include "Map/Components/MapObjectLockKeysComponent.h"
#include "Map/MapHome.h"
#include "Map/MapObject.h"
#include "UI/Screens/NeedLevel/NeedLevelWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/Components/WindowsControllerExtension.h"
#include "User/GameChecks.h"
#include "User/Map/Expansions/UserMapExpansion.h"
#include "User/Offers/UserOfferBomber2.h"
#include "User/Offers/UserOffers.h"
#include "User/UserData.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Tilemap.h"

#include <climits>
#include <cstdlib>
#include <string>
#include <unordered_set>

namespace {

// Every tiled cell of the tile maps: x fastest, then y, then the layer.
std::vector<IsoCell> TiledCells(const std::vector<engine::Tilemap*>& tilemaps)
{
    std::vector<IsoCell> cells;
    for (const engine::Tilemap* tilemap : tilemaps) {
        const auto low = tilemap->CellBoundsMin();
        const auto high = tilemap->CellBoundsMax();
        // At least one layer is read even when the bounds have no depth: with low.z and high.z
        // both 0, layer 0 is still visited. The layer is dropped from the result, so a cell tiled
        // on two layers or in two maps appears twice.
        for (int z = low.z; z < std::max(high.z, low.z + 1); ++z) {
            for (int y = low.y; y < high.y; ++y) {
                for (int x = low.x; x < high.x; ++x) {
                    if (tilemap->HasTile({x, y, z})) {
                        cells.push_back({x, y});
                    }
                }
            }
        }
    }
    return cells;
}

} // namespace

void MapHomeExpansion::Init(MapHome& map, UserMapExpansion& expansion)
{
    Map = &map;
    Expansion = &expansion;
    tilemaps = GetGameObject().GetComponentsInChildren<engine::Tilemap>(true);
}

void MapHomeExpansion::OnClick()
{
    if (Map == nullptr || Expansion == nullptr || Expansion->IsAvailable) {
        return;
    }
    if (UserMapExpansion::IsBlockedByRequest()) {
        return;
    }
    // Raised before the level check, so subscribers also hear of taps that end in the level
    // window.
    BuyOffered.Invoke(*this);
    if (Game::Checks != nullptr && !Game::Checks->IsExpansionsAvailableByLevel()) {
        NeedLevelWindow::OfExpansion();
        return;
    }
    if (WindowsController* windows = Game::Windows()) {
        WindowsControllerExtension::OpenBuyExpansionWindow(*windows, *this);
    }
}

bool MapHomeExpansion::Buy(bool forTicket)
{
    if (Expansion == nullptr || !Expansion->CanBuyExpansion(forTicket)) {
        return false;
    }
    // The answer may come after the scene object has gone; the handle then reads as empty and the
    // event carries null instead of a dangling pointer.
    engine::Handle<MapHomeExpansion> self(this);
    Expansion->Buy(forTicket).Done(
        [self](const UserMapExpansion::BuyResult& result) {
            if (EventController::Instance() != nullptr) {
                EventController::TriggerEvent(
                    UserEvents::MapHomeExpansionBought(self ? self->Shared() : nullptr, result.first, result.second));
            }
        },
        [](const std::exception_ptr&) {});
    if (EventController::Instance() != nullptr) {
        EventController::TriggerEvent(UserEvents::MapHomeExpansionStartBuy(Shared()));
    }
    // Refreshes at once, with whatever IsAvailable says after the request was started, without
    // waiting for the answer.
    UpdateActive(true);
    return true;
}

// The events carry the expansion without owning it: the scene owns its components.
std::shared_ptr<const MapHomeExpansion> MapHomeExpansion::Shared() const
{
    // The aliasing constructor with an empty owner gives a pointer that is not null yet keeps
    // nothing alive. A listener must not hold it longer than the component lives.
    return std::shared_ptr<const MapHomeExpansion>(std::shared_ptr<const MapHomeExpansion>(), this);
}

bool MapHomeExpansion::ContainsTile(IsoCell cell) const
{
    for (const engine::Tilemap* tilemap : tilemaps) {
        if (tilemap->HasTile({cell.x, cell.y, 0})) {
            return true;
        }
    }
    return false;
}

engine::Vector3 MapHomeExpansion::GetCenterPosition()
{
    if (_centerPositionSaved) {
        return *_centerPositionSaved;
    }
    const std::vector<IsoCell> cells = TiledCells(tilemaps);
    // The zero vector returned here is not cached, so a later call, once the map has its tile
    // matrix, can still find the real centre.
    if (cells.empty() || Map == nullptr || Map->TileMatrix == nullptr) {
        return {};
    }
    IsoCell low{INT_MAX, INT_MAX};
    IsoCell high{INT_MIN, INT_MIN};
    for (const IsoCell cell : cells) {
        low = {std::min(low.x, cell.x), std::min(low.y, cell.y)};
        high = {std::max(high.x, cell.x), std::max(high.y, cell.y)};
    }
    // The middle of the bounding box, with the half cut off: x from 3 to 8 gives 3 + 5 / 2 = 5.
    // This cell need not carry a tile when the land is not a rectangle.
    const IsoCell centre{low.x + (high.x - low.x) / 2, low.y + (high.y - low.y) / 2};
    IsoCell nearest = cells.front();
    int best = INT_MAX;
    for (const IsoCell cell : cells) {
        // Distance is counted in steps along x and y, and on a tie the cell scanned first stays.
        // For an L of (0,0), (1,0), (2,0), (0,1), (0,2) the middle is (1,1); (1,0) and (0,1) are
        // both one step away, and (1,0) wins.
        const int distance = std::abs(cell.x - centre.x) + std::abs(cell.y - centre.y);
        if (distance < best) {
            best = distance;
            nearest = cell;
        }
    }
    const engine::Vector2 world = Map->TileMatrix->CellToWorld(nearest);
    _centerPositionSaved = engine::Vector3{world.x - 0.4f, world.y + 0.75f, 0};
    return *_centerPositionSaved;
}

void MapHomeExpansion::UpdateActive(bool afterBuy)
{
    if (Expansion == nullptr) {
        return;
    }
    GetGameObject().SetActive(!Expansion->IsAvailable);
    // The demolition man clears a land bought while he works: what stands on it
    // stays out of reach until the server's answer refreshes the expansions.
    if (afterBuy && DemolitionManWorks()) {
        return;
    }
    UpdateLockInsideObjects();
}

bool MapHomeExpansion::DemolitionManWorks()
{
    return Game::User != nullptr && Game::User->Offers != nullptr
        && Game::User->Offers->GetByType<UserOfferBomber2>() != nullptr;
}

void MapHomeExpansion::UpdateLockInsideObjects()
{
    if (Map == nullptr || Expansion == nullptr) {
        return;
    }
    const std::vector<IsoCell> tiled = TiledCells(tilemaps);
    // The set folds repeated cells and makes the test for each map object a single lookup.
    const std::unordered_set<IsoCell> cells(tiled.begin(), tiled.end());
    const std::string key(LOCK_KEY);
    // The objects anchored on its cells, whatever else their footprints cover.
    for (MapObject* object : Map->MapObjects()) {
        if (!cells.contains(object->Position())) {
            continue;
        }
        if (!Expansion->IsAvailable) {
            // The key is the same for every expansion, but an object has one anchor, so only the
            // expansion under that anchor adds or removes it.
            object->AddMapComponent<MapObjectLockKeysComponent>().AddKey(key);
        } else if (auto* keys = object->GetMapComponent<MapObjectLockKeysComponent>()) {
            keys->RemoveKey(key);
        }
    }
}
