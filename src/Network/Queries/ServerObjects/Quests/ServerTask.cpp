/*
 * Reads one quest task. The arguments under "data" stay strings, so code that needs numbers must
 * convert them.
 */
#include "Network/Queries/ServerObjects/Quests/ServerTask.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerTask> {
    using T = ServerTask;
    static constexpr auto Fields = std::make_tuple(
        Field("type", &T::Type),
        Field("need", &T::Need),
        Field("data", &T::Data),
        Field("prg", &T::Progress));
};

template struct engine::json::RecordCodec<ServerTask>;
