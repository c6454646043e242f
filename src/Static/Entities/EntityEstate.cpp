/*
 * Completes an estate object after its JSON is read and finds the map object it stands in for.
 * OnDeserialized fills gaps in the level table and links each level to its owner; the levels'
 * names, pictures and price checks depend on that step. The bound object is looked up anew on each
 * call, through the owner of the shown map, so its result can change with the map.
 */
#include "Static/Entities/EntityEstate.h"

#include "Game.h"
#include "GameLogger.h"
#include "Map/MapBase.h"
#include "User/AllUsers.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMaps.h"
#include "User/UserData.h"
#include "Utils/BoolConverter.h"

#include "engine/json/RecordCodec.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

namespace {

// Accepts only text that is a whole number: "12" gives 12, while "", "12a" and " 12" give none, as
// does a number too large for int.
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

std::string EntityEstate::Name() const { return Game::Localize("es_entity_" + std::to_string(Id)); }

void EntityEstate::OnDeserialized()
{
    // With this default level an empty table ends with MinEntityLevel 1 instead of INT_MAX.
    if (Levels.empty()) {
        Levels.insert_or_assign(1, std::make_shared<EntityEstateLevel>());
    }
    ExtraAtlas.clear();
    // Null levels are still possible here, as they are replaced only in the second loop.
    for (const auto& [id, level] : Levels) {
        if (level != nullptr && level->NeedWowEffect) {
            ExtraAtlas = level->ExtraAtlas;
            break;
        }
    }
    // A record not held by a shared pointer gives its levels no entity.
    const auto self = std::static_pointer_cast<EntityEstate>(weak_from_this().lock());
    // Starts at the largest int so that the first id replaces it: ids 3, 1 and 2 leave 1.
    MinEntityLevel = INT_MAX;
    for (auto& [id, level] : Levels) {
        if (level == nullptr) {
            level = std::make_shared<EntityEstateLevel>();
        }
        // The table's key becomes the level's id, since a level's own JSON has no field for it.
        level->Id = id;
        level->SetBaseEntity(self);
        MinEntityLevel = std::min(MinEntityLevel, id);
    }
}

std::shared_ptr<UserMapObject> EntityEstate::GetBindObject() const
{
    if (!HasBindObject()) {
        return nullptr;
    }
    // Splits at the first colon: "4:120" gives area 4 and object 120, while "4:1:2" fails because
    // "1:2" is not a number.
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

namespace {

// The base entity's keys but its "lvls": an estate reads its levels as estate levels.
template <const auto& Fields, std::size_t I>
constexpr auto EstateBaseField()
{
    // The unwanted key becomes an empty tuple, which tuple_cat drops at compile time.
    if constexpr (std::get<I>(Fields).Key == std::string_view("lvls")) {
        return std::tuple<>{};
    } else {
        return std::make_tuple(std::get<I>(Fields));
    }
}

template <const auto& Fields, std::size_t... I>
constexpr auto EstateBaseFields(std::index_sequence<I...>)
{
    return std::tuple_cat(EstateBaseField<Fields, I>()...);
}

} // namespace

template <>
struct engine::json::Mapping<EntityEstate> {
    using T = EntityEstate;
    // A reference to the static tuple, because EstateBaseFields takes it as a template argument.
    static constexpr auto& Base = Mapping<Entity>::Fields;
    // The estate's "lvls" takes the place of the one filtered out, so the key occurs once. Keys
    // are matched as spelled here, "repalce_object_id" included, so they can change only together
    // with the data.
    static constexpr auto Fields = std::tuple_cat(
        EstateBaseFields<Base>(std::make_index_sequence<std::tuple_size_v<std::decay_t<decltype(Base)>>>()),
        std::make_tuple(
            Field("hide_anim", &T::HideAnimation),
            Field("show_anim", &T::ShowAnimation),
            Field("click_anim", &T::ClickAnimation),
            Field("lvls", &T::Levels),
            Field("clothers_pack", &T::ClothePack),
            Field("repalce_object_id", &T::BindObjectId),
            Field("no_content", &T::NoContent).With(BoolConverter{})));
};

template struct engine::json::RecordCodec<EntityEstate>;
