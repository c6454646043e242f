/*
 * Builds the "zooprodforce" command from a crystal price and defines its JSON form.
 */
#include "Network/Queries/Operations/Api/Zoo/ZooSpeedUpProductionOperation.h"

#include "engine/json/RecordCodec.h"

#include <memory>

engine::json::Value ZooSpeedUpProductionRequest::Write() const { return engine::json::ToJson(*this); }

ZooSpeedUpProductionOperation::ZooSpeedUpProductionOperation(std::int32_t money2)
{
    auto request = std::make_shared<Request>();
    request->Money2 = money2;
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<ZooSpeedUpProductionRequest> {
    using R = ZooSpeedUpProductionRequest;
    // The price is left out at 0, unlike in the train speed-up, which writes it even then; 5
    // crystals give "c": 5.
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("c", &R::Money2).OmitDefault());
    });
};

template struct engine::json::RecordCodec<ZooSpeedUpProductionRequest>;
