/*
 * Puts a map's text keys in place of their %KEY% markers. Each component keeps its own keys,
 * merged from map records or set one at a time, while the rewriter given to Utils is one static
 * function that finds the shown map's component at the time of the call. No component is bound to
 * it, so it follows the player from map to map.
 */
#include "User/Map/Components/StaticComponents/UserMapRegexComponent.h"

#include "Game.h"
#include "Map/MapBase.h"
#include "Network/Queries/Operations/Api/Estate/Estate2SetKeyOperation.h"
#include "Network/Queries/Operations/Api/Estate/EstateSetKeyOperation.h"
#include "Network/Queries/ServerObjects/Map/ServerUserMap.h"
#include "Static/Areas/Area.h"
#include "User/Map/UserMap.h"
#include "User/UserCharacter.h"
#include "User/UserData.h"
#include "Network/Queries/GameNetwork.h"
#include "Utils/Utils.h"

#include <algorithm>
#include <cctype>

namespace {

void ReplaceAllMarkers(std::string& text, const std::string& marker, const std::string& value)
{
    // The search goes on behind the inserted value; otherwise a value that contains its own marker
    // would be replaced forever.
    for (std::size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + value.size())) {
        text.replace(at, marker.size(), value);
    }
}

std::string RegexMarker(const std::string& key)
{
    std::string upper = key;
    // Taking unsigned char keeps bytes above 127 from reaching toupper as negative values, which
    // is undefined. The key "name" gives "%NAME%".
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
    return UserMapRegexComponent::SEPARATOR + upper + UserMapRegexComponent::SEPARATOR;
}

} // namespace

UserMapRegexComponent::UserMapRegexComponent()
{
    Utils::MapTextRewriter = &UserMapRegexComponent::RewriteForShownMap;
}

std::optional<std::string> UserMapRegexComponent::RewriteForShownMap(const std::string& text)
{
    const MapBase* map = Game::Map();
    const auto* keys = map != nullptr ? map->UserMap().GetUserMapComponent<UserMapRegexComponent>() : nullptr;
    return keys != nullptr ? std::optional(keys->ConvertString(text)) : std::nullopt;
}

void UserMapRegexComponent::Update(const ServerUserMap* serverData)
{
    if (serverData == nullptr || !serverData->Keys) {
        return;
    }
    for (const auto& [key, value] : *serverData->Keys) {
        _keys[key] = value;
    }
}

std::string UserMapRegexComponent::ConvertString(const std::string& str) const
{
    std::string text = str;
    const ::UserMap* map = UserMap();
    const UserCharacter* character = nullptr;
    // On another player's map the current character must not fill in the sex markers, so only the
    // map's keys are applied.
    if (map != nullptr && map->IsOwnerCurrent()) {
        character = Game::User->Character.get();
    }
    if (character != nullptr) {
        ReplaceAllMarkers(text, RegexMarker(SEX_ID_KEY), std::to_string(character->CharId.Value()));
        ReplaceAllMarkers(text, RegexMarker(SEX_KEY), character->Sex());
    }
    // Each key works on text already rewritten, so a marker inside one value is expanded if its
    // key comes later in the map.
    for (const auto& [key, value] : _keys) {
        ReplaceAllMarkers(text, RegexMarker(key), value);
    }
    return text;
}

void UserMapRegexComponent::SetPair(const std::string& key, const std::string& value)
{
    // Stored before any request, so texts change at once and keep the value even if sending fails.
    _keys[key] = value;
    const ::UserMap* map = UserMap();
    if (map == nullptr || Game::Network == nullptr || Game::Network->QueryManager == nullptr) {
        return;
    }
    QueryManager& queries = *Game::Network->QueryManager;
    if (map->Area().IsEstate()) {
        queries.MultiRequestNotFarmEditor(std::make_shared<EstateSetKeyOperation>(key, value))
            .Catch([](const std::exception_ptr&) {});
    } else if (map->Area().IsEstate2()) {
        queries.MultiRequestNotFarmEditor(std::make_shared<Estate2SetKeyOperation>(key, value))
            .Catch([](const std::exception_ptr&) {});
    }
}
