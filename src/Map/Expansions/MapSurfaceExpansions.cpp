#include "Map/Expansions/MapSurfaceExpansions.h"

#include "Game.h"
#include "GameLogger.h"
#include "Map/Expansions/MapHomeExpansion.h"
#include "Map/MapHome.h"
#include "Static/Expansions/Expansion.h"
#include "Static/Expansions/Expansions.h"
#include "Static/StaticData.h"
#include "User/Map/Expansions/UserMapExpansion.h"
#include "User/Map/UserMaps.h"
#include "User/UserData.h"

#include "engine/scene/GameObject.h"

#include <limits>
#include <string>

namespace {

engine::GameObject* FindByName(engine::GameObject& root, const std::string& name)
{
    for (engine::GameObject* child : root.Children()) {
        if (child->Name() == name) {
            return child;
        }
        if (engine::GameObject* found = FindByName(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

UserMapExpansion* PlayersExpansion(int id)
{
    if (Game::User == nullptr || Game::User->Maps == nullptr) {
        return nullptr;
    }
    const auto& all = Game::User->Maps->Expansions();
    auto found = all.find(id);
    return found != all.end() ? found->second.get() : nullptr;
}

} // namespace

MapSurfaceExpansions::MapSurfaceExpansions(MapHome& map) : Map(map)
{
    if (Game::Static == nullptr || Game::Static->Expansions == nullptr) {
        return;
    }
    for (const auto& [id, record] : *Game::Static->Expansions->All) {
        engine::GameObject* node = FindByName(map.GetGameObject(), "exp_" + std::to_string(record->Number()));
        UserMapExpansion* state = PlayersExpansion(id);
        if (node == nullptr || state == nullptr) {
            GameLogger::debug("No expansion in Map " + std::to_string(id));
            continue;
        }
        auto& expansion = node->AddComponent<MapHomeExpansion>();
        expansion.Init(map, *state);
        expansions.push_back(&expansion);
    }
}

std::vector<MapHomeExpansion*> MapSurfaceExpansions::NotAvailableExpansions() const
{
    std::vector<MapHomeExpansion*> locked;
    for (MapHomeExpansion* expansion : expansions) {
        if (!expansion->Expansion->IsAvailable) {
            locked.push_back(expansion);
        }
    }
    return locked;
}

MapHomeExpansion* MapSurfaceExpansions::NotAvailableExpansion() const
{
    const std::vector<MapHomeExpansion*> locked = NotAvailableExpansions();
    return locked.empty() ? nullptr : locked.front();
}

std::pair<MapHomeExpansion*, engine::Vector3> MapSurfaceExpansions::GetClothestNotAvailableExpansion(engine::Vector3 target) const
{
    std::pair<MapHomeExpansion*, engine::Vector3> best{nullptr, {}};
    float bestDistance = std::numeric_limits<float>::max();
    for (MapHomeExpansion* expansion : NotAvailableExpansions()) {
        const engine::Vector3 centre = expansion->GetCenterPosition();
        const engine::Vector3 delta = centre - target;
        const float distance = delta.x * delta.x + delta.y * delta.y + delta.z * delta.z;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = {expansion, centre};
        }
    }
    return best;
}

MapHomeExpansion* MapSurfaceExpansions::GetExpansionByTile(IsoCell cell) const
{
    for (MapHomeExpansion* expansion : expansions) {
        if (expansion->ContainsTile(cell)) {
            return expansion;
        }
    }
    return nullptr;
}

bool MapSurfaceExpansions::IsTileAvailable(IsoCell cell) const
{
    const MapHomeExpansion* expansion = GetExpansionByTile(cell);
    return expansion == nullptr || expansion->Expansion->IsAvailable;
}

void MapSurfaceExpansions::Update()
{
    if (_disposed) {
        return;
    }
    for (MapHomeExpansion* expansion : expansions) {
        expansion->UpdateActive(false);
    }
}
