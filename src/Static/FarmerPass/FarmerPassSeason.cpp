/*
 * Reads a season, works out its derived state and supplies its texts, icon path and play
 * conditions. OnDeserialized sets the active flag and the museum collection, which depend on the
 * fields just read.
 */
#include "Static/FarmerPass/FarmerPassSeason.h"

#include "engine/json/RecordCodec.h"

#include "Game.h"
#include "Static/GameLevels/GameLevel.h"
#include "Static/Museum/Collections.h"
#include "Static/Museum/MuseumData.h"
#include "Static/StaticData.h"
#include "User/UserData.h"

namespace {

std::shared_ptr<Collection> MuseumCollection(int id)
{
    if (!Game::Static || !Game::Static->MuseumData || !Game::Static->MuseumData->Collections()) {
        return nullptr;
    }
    return Game::Static->MuseumData->Collections()->Get(id);
}

} // namespace

void FarmerPassSeason::OnDeserialized()
{
    // Needs both a positive ActiveNum and a MinVer below PASS_VERSION. The result is stored, and
    // canPlay relies on it.
    _active = ActiveNum > 0 && MinVer < PASS_VERSION;
    // Looked up at this moment, so the museum data has to be loaded before the seasons; otherwise
    // the collection is null.
    _collection = MuseumCollection(Coll);
}

std::string FarmerPassSeason::getName() const
{
    // A season without an offer shows the general "soon" text.
    return OfferId ? Game::Localize("offer_title_" + std::to_string(*OfferId)) : Game::Localize("soon_in_game");
}

std::string FarmerPassSeason::getOpenDesc() const
{
    return Game::Localize("fp_open_desc_" + (OfferId ? std::to_string(*OfferId) : std::string()));
}

std::string FarmerPassSeason::getIconPath() const
{
    // OfferId only decides which icon is used; the file is named by the season's Id, such as
    // "season_4" for Id 4.
    return OfferId ? "img/fp/icons/season_" + std::to_string(Id) : "img/fp/icons/season_soon";
}

bool FarmerPassSeason::canPlayByLevel() const
{
    if (!Game::User) {
        return false;
    }
    // A user without a level counts as level 0.
    int level = Game::User->Level ? Game::User->Level->Id : 0;
    return level >= Level;
}

bool FarmerPassSeason::canPlay() const
{
    return Game::User && _active && canPlayByLevel();
}

template <>
struct engine::json::Mapping<FarmerPassSeason> {
    using T = FarmerPassSeason;
    static constexpr auto Fields = std::tuple_cat(Mapping<StaticCollectionItemCode>::Fields,
        std::make_tuple(Field("action", &T::OfferId), Field("level", &T::Level), Field("active", &T::ActiveNum),
            Field("coll", &T::Coll), Field("active_min_ver", &T::MinVer)));
};

template struct engine::json::RecordCodec<FarmerPassSeason>;
