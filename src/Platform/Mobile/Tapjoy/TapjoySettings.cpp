/*
 * Ties three JSON keys to the settings' members; "placements" is a list of records with a mapping
 * of their own.
 */
#include "Platform/Mobile/Tapjoy/TapjoySettings.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<TapjoySettings> {
    using T = TapjoySettings;
    static constexpr auto Fields = std::make_tuple(
        Field("sdk_key", &T::SdkKey), Field("debug", &T::Debug), Field("placements", &T::Placements));
};

template struct engine::json::RecordCodec<TapjoySettings>;
