/*
 * Maps the two nested levels of the settings, "link_items" and the "data" table inside it, then
 * instantiates a codec for each. The mappings come first because a specialization must precede its
 * first use.
 */
#include "Static/MiniGames/ForestSettingsModel.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ForestSettingsLinkItemsModel> {
    using T = ForestSettingsLinkItemsModel;
    static constexpr auto Fields = std::make_tuple(Field("data", &T::Data));
};

template <>
struct engine::json::Mapping<ForestSettingsModel> {
    using T = ForestSettingsModel;
    static constexpr auto Fields = std::make_tuple(Field("link_items", &T::LinkItems));
};

template struct engine::json::RecordCodec<ForestSettingsLinkItemsModel>;
template struct engine::json::RecordCodec<ForestSettingsModel>;
