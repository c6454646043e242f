/*
 * Builds the conversion request from an item id and defines the JSON mappings for both directions.
 * The id goes out as "item", and the answer's item list is read from "reward".
 */
#include "Network/Queries/Operations/Api/Items/TapjoyConvertOperation.h"

#include "engine/json/RecordCodec.h"

#include <memory>

engine::json::Value TapjoyConvertRequest::Write() const { return engine::json::ToJson(*this); }

TapjoyConvertOperation::TapjoyConvertOperation(std::int32_t itemId)
{
    auto request = std::make_shared<Request>();
    request->ItemId = itemId;
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<TapjoyConvertRequest> {
    using R = TapjoyConvertRequest;
    static constexpr auto Fields =
        RequestFields<BaseApiRequest>([] { return std::make_tuple(Field("item", &R::ItemId)); });
};

template <>
struct engine::json::Mapping<TapjoyConvertResponse> {
    using R = TapjoyConvertResponse;
    // A specialization replaces the general mapping and inherits nothing, so the BaseApiResponse
    // fields are joined in by hand. Without them only "reward" would be mapped for this type.
    static constexpr auto Fields =
        std::tuple_cat(Mapping<BaseApiResponse>::Fields, std::make_tuple(Field("reward", &R::Reward)));
};

template struct engine::json::RecordCodec<TapjoyConvertRequest>;
template struct engine::json::RecordCodec<TapjoyConvertResponse>;
