/*
 * Derives an area's texts, scene and sounds from its id, with New Year variants for the farm and
 * the zoo. Nothing is cached, so a changed setting or home version shows on the next call.
 */
#include "Static/Areas/Area.h"

#include "engine/json/RecordCodec.h"

#include "Game.h"
#include "Static/Areas/Areas.h"
#include "Static/Settings.h"
#include "Static/StaticData.h"

namespace {

bool HappyNewYear()
{
    // False while the settings are not loaded, so the ordinary scene and sounds are used until
    // then.
    return Game::Static && Game::Static->Settings && Game::Static->Settings->HAPPY_NEW_YEAR;
}

} // namespace

std::string Area::Name() const
{
    return Game::Localize("map_" + std::to_string(Id));
}

std::string Area::Desc() const
{
    return Game::Localize("map_desc_" + std::to_string(Id));
}

bool Area::IsTest() const { return Id == Areas::TEST; }
bool Area::IsFarm() const { return Id == Areas::FARM; }
bool Area::IsZoo() const { return Id == Areas::ZOO; }

std::optional<std::string> Area::NewYearScenePath() const
{
    if (IsFarmOrZoo() && HappyNewYear()) {
        return "Map_" + std::to_string(Id) + "_ny";
    }
    return std::nullopt;
}

std::string Area::ScenePath() const
{
    // Checked first, so the New Year scene replaces the farm's versioned one. Otherwise a farm at
    // home version 2 ends in "_2", and areas other than test, zoo and farm come from the "Maps/"
    // folder.
    if (auto newYear = NewYearScenePath(); newYear && !newYear->empty()) {
        return *newYear;
    }
    if (IsTest() || IsZoo()) {
        return "Map_" + std::to_string(Id);
    }
    if (IsFarm()) {
        return "Map_" + std::to_string(Id) + "_" + std::to_string(Game::MapHomeVersion);
    }
    return "Maps/Map_" + std::to_string(Id);
}

std::string Area::Atmosphere() const
{
    // The ambience is dropped when the New Year music plays, and other areas have none.
    return IsFarmOrZoo() && !HappyNewYear() ? "ambience_loop" : "";
}

std::string Area::Music() const
{
    if (!IsFarmOrZoo()) {
        return "quent_haven_normal_island";
    }
    return HappyNewYear() ? "ny20_winter_music" : "background_music_loop";
}

template <>
struct engine::json::Mapping<Area> {
    static constexpr auto Fields =
        std::tuple_cat(Mapping<StaticCollectionItem>::Fields, std::make_tuple(Field("type", &Area::Type)));
};

template struct engine::json::RecordCodec<Area>;
