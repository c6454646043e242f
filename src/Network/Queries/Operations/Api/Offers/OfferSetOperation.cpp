/*
 * One request type serves both selecting and deleting: the two factories differ only in the flag
 * they pass to the constructor, which copies its arguments into the request and hands it to the
 * base. Write serialises that request through the field mapping.
 */
#include "Network/Queries/Operations/Api/Offers/OfferSetOperation.h"

#include "engine/json/RecordCodec.h"

engine::json::Value OfferSetRequest::Write() const { return engine::json::ToJson(*this); }

OfferSetOperation::OfferSetOperation(
    std::int32_t offerId, std::int32_t positionId, std::int32_t objectId, bool isDelete)
{
    auto request = std::make_shared<Request>();
    request->OfferId = offerId;
    request->PositionId = positionId;
    request->ObjectId = objectId;
    request->Delete = isDelete;
    SetRequestObject(request);
}

std::shared_ptr<OfferSetOperation> OfferSetOperation::OfferSetSelectedOperation(
    std::int32_t offerId, std::int32_t positionId, std::int32_t objectId)
{
    return std::make_shared<OfferSetOperation>(offerId, positionId, objectId, false);
}

std::shared_ptr<OfferSetOperation> OfferSetOperation::OfferSetDeletedOperation(
    std::int32_t offerId, std::int32_t positionId, std::int32_t objectId)
{
    return std::make_shared<OfferSetOperation>(offerId, positionId, objectId, true);
}

template <>
struct engine::json::Mapping<OfferSetRequest> {
    using R = OfferSetRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        // Each of these fields is dropped at its default, so offer 5, position 0, object 7, not
        // deleted yields "aid" 5 and "id" 7, with no "pos" or "delete".
        return std::make_tuple(Field("aid", &R::OfferId).OmitDefault(), Field("pos", &R::PositionId).OmitDefault(),
            Field("id", &R::ObjectId).OmitDefault(), Field("delete", &R::Delete).OmitDefault());
    });
};

template struct engine::json::RecordCodec<OfferSetRequest>;
