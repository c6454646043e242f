/*
 * Builds the "trainorderup" command from a crystal price and an advert, and defines its JSON form;
 * the advert goes into the common fields of the base request.
 */
#include "Network/Queries/Operations/Api/Train/TrainOrderSpeedUpOperation.h"

#include "engine/json/RecordCodec.h"

#include <memory>

engine::json::Value TrainOrderSpeedUpRequest::Write() const { return engine::json::ToJson(*this); }

TrainOrderSpeedUpOperation::TrainOrderSpeedUpOperation(std::int32_t money2, const AdOptions* adOptions)
{
    auto request = std::make_shared<Request>();
    request->Money2 = money2;
    request->UpdateByAdOptions(adOptions);
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<TrainOrderSpeedUpRequest> {
    using R = TrainOrderSpeedUpRequest;
    // The price has no OmitDefault, so a speed-up costing 0 crystals still sends "c": 0.
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("c", &R::Money2));
    });
};

template struct engine::json::RecordCodec<TrainOrderSpeedUpRequest>;
