/*
 * Ties the segment record's members to their JSON keys and instantiates its codec here, after the
 * mapping specialisation that the codec relies on.
 */
#include "Platform/Mobile/Advertising/IronSourceServerSegment.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<IronSourceServerSegment> {
    using T = IronSourceServerSegment;
    static constexpr auto Fields = std::make_tuple(Field("level", &T::Level),
        Field("user_creation_data", &T::UserCreationData), Field("is_paying", &T::IsPaying),
        Field("iap_total", &T::IapTotal));
};

template struct engine::json::RecordCodec<IronSourceServerSegment>;
