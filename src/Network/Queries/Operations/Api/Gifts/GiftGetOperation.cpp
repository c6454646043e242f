/*
 * Builds the "gift" request around an optional type name, which the constructor moves in and Write
 * serializes through the Mapping.
 */
#include "Network/Queries/Operations/Api/Gifts/GiftGetOperation.h"

#include "engine/json/RecordCodec.h"

#include <memory>
#include <utility>

engine::json::Value GiftGetRequest::Write() const { return engine::json::ToJson(*this); }

GiftGetOperation::GiftGetOperation(std::optional<std::string> giftType)
{
    auto request = std::make_shared<Request>();
    // An empty optional is accepted and passed on as it is, leaving Type without a value.
    request->Type = std::move(giftType);
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<GiftGetRequest> {
    using R = GiftGetRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("type", &R::Type));
    });
};

template struct engine::json::RecordCodec<GiftGetRequest>;
