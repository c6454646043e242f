#include "Static/Entities/EntityEstate.h"

#include "Game.h"
#include "GameLogger.h"
#include "Map/MapBase.h"
#include "User/AllUsers.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMaps.h"
#include "User/UserData.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>
#include <utility>

namespace {

std::optional<int> ParseId(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// The player whose map is shown; the bound object is on that player's map.
// Another player's map without the player list has no known owner: none, never the current player.
std::shared_ptr<const UserData> MapOwner()
{
    const MapBase* shown = Game::Map();
    if (shown == nullptr || shown->UserMap().IsOwnerCurrent()) {
        return Game::User;
    }
    return Game::AllUsers != nullptr ? Game::AllUsers->GetByUid(shown->UserMap().OwnerUid()) : nullptr;
}

} // namespace

void EntityEstate::OnDeserialized()
{
    if (Levels.empty()) {
        Levels.insert_or_assign(1, std::make_shared<EntityEstateLevel>());
    }
    MinEntityLevel = INT_MAX;
    for (auto& [id, level] : Levels) {
        if (level == nullptr) {
            level = std::make_shared<EntityEstateLevel>();
        }
        level->Id = id;
        level->SetEntity(weak_from_this());
        MinEntityLevel = std::min(MinEntityLevel, id);
    }
}

std::shared_ptr<UserMapObject> EntityEstate::GetBindObject() const
{
    if (!HasBindObject()) {
        return nullptr;
    }
    const std::string_view text = BindObjectId;
    const auto colon = text.find(':');
    const auto areaId = colon != std::string_view::npos ? ParseId(text.substr(0, colon)) : std::nullopt;
    const auto objectId = colon != std::string_view::npos ? ParseId(text.substr(colon + 1)) : std::nullopt;
    if (!areaId || !objectId) {
        GameLogger::warning("[EntityEstate] Entity " + std::to_string(Id) + " binds \"" + BindObjectId
            + "\", not a map id and an object id");
        return nullptr;
    }
    const auto owner = MapOwner();
    UserMap* map = owner != nullptr && owner->Maps != nullptr ? (*owner->Maps)[*areaId] : nullptr;
    return map != nullptr ? map->GetMapObjectById(*objectId) : nullptr;
}

std::shared_ptr<EntityEstateLevel> EntityEstate::GetEstateLevel(int levelId) const
{
    const auto found = Levels.find(levelId);
    return found != Levels.end() ? found->second : nullptr;
}
