/*
 * Binds the alarm's two times to "tm" and "etm", with the mapping placed before the codec
 * instantiation that needs it.
 */
#include "Network/Queries/ServerObjects/Wishes/ServerUserWishAlarm.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerUserWishAlarm> {
    using T = ServerUserWishAlarm;
    static constexpr auto Fields = std::make_tuple(
        Field("tm", &T::CreateTime),
        Field("etm", &T::EndTime));
};

template struct engine::json::RecordCodec<ServerUserWishAlarm>;
