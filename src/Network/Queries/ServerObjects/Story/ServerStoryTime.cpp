/*
 * Maps a story area's time window to its JSON keys and instantiates its codec.
 */
#include "Network/Queries/ServerObjects/Story/ServerStoryTime.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerStoryTime> {
    using T = ServerStoryTime;
    // The DataResponse keys are joined in front, so one table covers envelope and window; "timer"
    // is the announcement time, not a duration.
    static constexpr auto Fields = std::tuple_cat(Mapping<DataResponse>::Fields,
        std::make_tuple(
            Field("id", &T::AreaId),
            Field("stm", &T::StartTime),
            Field("etm", &T::EndTime),
            Field("timer", &T::ComingSoonTime),
            Field("entity", &T::EntityId),
            Field("init_level", &T::InitLevel),
            Field("type", &T::Type),
            Field("sub_type", &T::SubType)));
};

template struct engine::json::RecordCodec<ServerStoryTime>;
