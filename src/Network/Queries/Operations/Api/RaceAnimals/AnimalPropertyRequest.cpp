/*
 * Maps the animal and property ids to "id" and "type" for the commands that share this request;
 * the action name comes from whoever constructs it.
 */
#include "Network/Queries/Operations/Api/RaceAnimals/AnimalPropertyRequest.h"

#include "engine/json/RecordCodec.h"

engine::json::Value AnimalPropertyRequest::Write() const { return engine::json::ToJson(*this); }

template <>
struct engine::json::Mapping<AnimalPropertyRequest> {
    using R = AnimalPropertyRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("id", &R::AnimalId), Field("type", &R::PropertyId));
    });
};

template struct engine::json::RecordCodec<AnimalPropertyRequest>;
