/*
 * Defines the JSON form of the request shared by the zoo commands that carry one id; their
 * operations supply the command name.
 */
#include "Network/Queries/Operations/Api/Zoo/ZooAnimalRequest.h"

#include "engine/json/RecordCodec.h"

engine::json::Value ZooAnimalRequest::Write() const { return engine::json::ToJson(*this); }

template <>
struct engine::json::Mapping<ZooAnimalRequest> {
    using R = ZooAnimalRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("id", &R::Id).OmitDefault());
    });
};

template struct engine::json::RecordCodec<ZooAnimalRequest>;
