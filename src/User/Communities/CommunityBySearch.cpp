/*
 * Reads a search result from JSON through a field table, then derives the emblem from its image
 * text, and names the community's type.
 */
#include "User/Communities/CommunityBySearch.h"

#include "Game.h"
#include "GameLogger.h"
#include "User/Communities/UserCommunity.h"

#include "engine/json/Mapper.h"
#include "engine/json/RecordCodec.h"

#include <stdexcept>

ENGINE_JSON_RECORD(CommunityBySearch);

// The specialization has to stand before the codec instantiation below. Emblem is not in the
// table; FromJson builds it from img.
template <>
struct engine::json::Mapping<CommunityBySearch> {
    using T = CommunityBySearch;
    static constexpr auto Fields = std::make_tuple(
        // A search lists its results under their ids; a notice's community carries its own.
        Field("id", &T::Id),
        Field("cnt", &T::Count),
        Field("nm", &T::Name),
        Field("tp", &T::Type),
        Field("mCountry", &T::CountryMarker),
        Field("mLang", &T::LanguageMarker),
        Field("mLevel", &T::LevelMarker),
        Field("ind", &T::Index),
        Field("img", &T::img));
};

template struct engine::json::RecordCodec<CommunityBySearch>;

CommunityBySearch CommunityBySearch::FromJson(const nlohmann::ordered_json& record)
{
    CommunityBySearch result = engine::json::FromJson<CommunityBySearch>(record);
    try {
        result.Emblem.SetData(result.img.empty() ? std::string("0:0:0:0") : result.img);
    } catch (const std::invalid_argument& error) {
        // SetData throws before it assigns, so the emblem keeps its zeros and the rest of the
        // result is still returned.
        GameLogger::error(error.what());
    }
    return result;
}

std::string CommunityBySearch::TypeName() const
{
    // Types count from 1 and the table from 0: type 2 reads entry 1, community_type_request. A
    // type outside the table gives an empty name.
    const int index = Type - 1;
    if (index < 0 || index >= static_cast<int>(UserCommunity::COMMUNITY_TYPES.size())) {
        return {};
    }
    return Game::Localize(UserCommunity::COMMUNITY_TYPES[static_cast<std::size_t>(index)].Key);
}
