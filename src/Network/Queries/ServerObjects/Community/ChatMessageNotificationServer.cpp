/*
 * Adds the arguments, friends and item to the chat message mapping and instantiates the codec.
 */
#include "Network/Queries/ServerObjects/Community/ChatMessageNotificationServer.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ChatMessageNotificationServer> {
    using T = ChatMessageNotificationServer;
    // The added keys are single letters and share one JSON object with the base's keys, so a new
    // key must differ from both sets.
    static constexpr auto Fields = std::tuple_cat(Mapping<ChatMessageServer>::Fields,
        std::make_tuple(
            Field("d", &T::Data),
            Field("f", &T::Friends),
            Field("i", &T::Item)));
};

template struct engine::json::RecordCodec<ChatMessageNotificationServer>;
