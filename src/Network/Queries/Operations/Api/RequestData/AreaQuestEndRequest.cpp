/*
 * Maps an area and a quest to JSON; the area takes the plain "id" key, so the quest goes under
 * "quest_id", and both are written even at 0.
 */
#include "Network/Queries/Operations/Api/RequestData/AreaQuestEndRequest.h"

#include "engine/json/RecordCodec.h"

engine::json::Value RequestData::AreaQuestEndRequest::Write() const { return engine::json::ToJson(*this); }

template <>
struct engine::json::Mapping<RequestData::AreaQuestEndRequest> {
    using R = RequestData::AreaQuestEndRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("id", &R::AreaId), Field("quest_id", &R::QuestId));
    });
};

template struct engine::json::RecordCodec<RequestData::AreaQuestEndRequest>;
