/*
 * Ties the JSON keys of the settings sections and their entries to the record fields. Each section
 * wraps its entries in "data", which stays optional here; SubmarineStatic rejects a section
 * without it.
 */
#include "Static/MiniGames/SubmarineSettingsModel.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ConfigValueModel> {
    using T = ConfigValueModel;
    static constexpr auto Fields = std::make_tuple(Field("val", &T::Value));
};

template <>
struct engine::json::Mapping<SubmarineSettingsConfigModel> {
    using T = SubmarineSettingsConfigModel;
    static constexpr auto Fields = std::make_tuple(Field("data", &T::Data));
};

template <>
struct engine::json::Mapping<LinkItemValueModel> {
    using T = LinkItemValueModel;
    // Serves the linked, fuel and upgrade entries alike, since the latter two are aliases of this
    // type.
    static constexpr auto Fields = std::make_tuple(Field("item", &T::ItemId));
};

template <>
struct engine::json::Mapping<SubmarineSettingsLinkItemsModel> {
    using T = SubmarineSettingsLinkItemsModel;
    static constexpr auto Fields = std::make_tuple(Field("data", &T::Data));
};

template <>
struct engine::json::Mapping<SubmarineSettingsFuelItemModel> {
    using T = SubmarineSettingsFuelItemModel;
    // The upgrade section is an alias of this one, so a key added here is read for both.
    static constexpr auto Fields = std::make_tuple(Field("data", &T::Data));
};

template struct engine::json::RecordCodec<ConfigValueModel>;
template struct engine::json::RecordCodec<SubmarineSettingsConfigModel>;
template struct engine::json::RecordCodec<LinkItemValueModel>;
template struct engine::json::RecordCodec<SubmarineSettingsLinkItemsModel>;
template struct engine::json::RecordCodec<SubmarineSettingsFuelItemModel>;
// Its mapping stands in the header, so only the instantiation is needed here.
template struct engine::json::RecordCodec<SubmarineSettingsModel>;
