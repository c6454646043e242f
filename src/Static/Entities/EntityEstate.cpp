#include "Static/Entities/EntityEstate.h"

#include "Game.h"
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
    const auto colon = BindObjectId.find(':');
    if (colon == std::string::npos || Game::User == nullptr || Game::User->Maps == nullptr) {
        return nullptr;
    }
    const std::string_view text = BindObjectId;
    const auto areaId = ParseId(text.substr(0, colon));
    const auto objectId = ParseId(text.substr(colon + 1));
    if (!areaId || !objectId) {
        return nullptr;
    }
    UserMap* map = (*Game::User->Maps)[*areaId];
    return map != nullptr ? map->GetMapObjectById(*objectId) : nullptr;
}

std::shared_ptr<EntityEstateLevel> EntityEstate::GetEstateLevel(int levelId) const
{
    const auto found = Levels.find(levelId);
    return found != Levels.end() ? found->second : nullptr;
}
