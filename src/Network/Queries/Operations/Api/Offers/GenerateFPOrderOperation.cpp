/*
 * Translates a numeric source into a place name and sends it as "point" in the "actionfporder"
 * command.
 */
#include "Network/Queries/Operations/Api/Offers/GenerateFPOrderOperation.h"

#include "engine/json/RecordCodec.h"

#include <memory>

engine::json::Value GenerateFPOrderRequest::Write() const { return engine::json::ToJson(*this); }

namespace {

std::string PointOf(std::int32_t source)
{
    switch (source) {
    case 1:
        return "car_order";
    case 2:
        return "train";
    case 3:
        return "car_order2";
    default:
        // The return type is std::string, so an unknown source yields an empty string and not an
        // unset optional.
        return {};
    }
}

} // namespace

GenerateFPOrderOperation::GenerateFPOrderOperation(std::int32_t src)
{
    auto request = std::make_shared<Request>();
    // The optional is therefore set for every source: 3 gives "car_order2" and 7 gives the empty
    // text.
    request->Point = PointOf(src);
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<GenerateFPOrderRequest> {
    using R = GenerateFPOrderRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("point", &R::Point));
    });
};

template struct engine::json::RecordCodec<GenerateFPOrderRequest>;
