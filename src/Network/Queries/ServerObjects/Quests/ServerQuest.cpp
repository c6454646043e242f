/*
 * Reads one quest together with its nested tasks and advert reward. "rits" is the quest's own
 * reward, while "advert_reward" fills the separate Advert record.
 */
#include "Network/Queries/ServerObjects/Quests/ServerQuest.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerQuest> {
    using T = ServerQuest;
    static constexpr auto Fields = std::make_tuple(
        Field("id", &T::Id),
        Field("end", &T::end),
        Field("pers", &T::Pers),
        Field("order", &T::Order),
        Field("rits", &T::Rits),
        Field("tsk", &T::Tasks),
        Field("advert_id", &T::AdvertId),
        Field("advert_reward", &T::Advert));
};

template struct engine::json::RecordCodec<ServerQuest>;
