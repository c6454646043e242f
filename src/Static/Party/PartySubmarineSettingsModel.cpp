/*
 * Ties the JSON keys of the party settings to the struct members and instantiates the codecs built
 * on them. Each mapping comes before the codec that uses it, since a template specialisation must
 * be declared before its first use.
 */
#include "Static/Party/PartySubmarineSettingsModel.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<IngredientProbabilityModel> {
    using T = IngredientProbabilityModel;
    static constexpr auto Fields = std::make_tuple(Field("item", &T::ItemId), Field("val", &T::Value));
};

template <>
struct engine::json::Mapping<PartySubmarineProbabilityModel> {
    using T = PartySubmarineProbabilityModel;
    static constexpr auto Fields = std::make_tuple(Field("data", &T::Data));
};

template <>
struct engine::json::Mapping<PartySubmarineAdPointModel> {
    using T = PartySubmarineAdPointModel;
    static constexpr auto Fields = std::make_tuple(Field("val", &T::Value));
};

template <>
struct engine::json::Mapping<PartySubmarineSettingsModel> {
    using T = PartySubmarineSettingsModel;
    // Starts from the plain submarine's whole field list, so a key added to that mapping is picked
    // up here too.
    static constexpr auto Fields = std::tuple_cat(Mapping<SubmarineSettingsModel>::Fields,
        std::make_tuple(Field("probability", &T::Probability), Field("adp_id", &T::AdpId)));
};

template struct engine::json::RecordCodec<IngredientProbabilityModel>;
template struct engine::json::RecordCodec<PartySubmarineProbabilityModel>;
template struct engine::json::RecordCodec<PartySubmarineAdPointModel>;
template struct engine::json::RecordCodec<PartySubmarineSettingsModel>;
