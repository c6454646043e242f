/*
 * Ties the support access data to its JSON keys and instantiates its codec.
 */
#include "Network/Queries/ServerObjects/Support/ServerSupport.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerSupport> {
    using T = ServerSupport;
    // The delay is an optional, so a value that was not sent can be told from zero seconds.
    static constexpr auto Fields = std::make_tuple(
        Field("url", &T::Url),
        Field("pid", &T::ProjectId),
        Field("skey", &T::SecretKey),
        Field("url_new_answers", &T::AnswerUrl),
        Field("pause_new_answers", &T::CheckDelay));
};

template struct engine::json::RecordCodec<ServerSupport>;
