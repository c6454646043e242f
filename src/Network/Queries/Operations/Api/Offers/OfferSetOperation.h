/*
 * Declares the request and an operation built either directly or through two factories that fix
 * the delete flag.
 */
#pragma once
// Selects or deletes an object in a position of an offer ("actionset");
// "delete" is sent only for a deletion.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>
#include <memory>

struct OfferSetRequest : BaseApiRequest {
    OfferSetRequest() : BaseApiRequest("actionset") {}
    engine::json::Value Write() const override;

    std::int32_t OfferId = 0;
    // Position 0 equals the default, so it goes out as a missing "pos".
    std::int32_t PositionId = 0;
    std::int32_t ObjectId = 0;
    bool Delete = false;
};

ENGINE_JSON_RECORD(OfferSetRequest);

class OfferSetOperation : public BaseApiOperation<OfferSetRequest> {
public:
    using Request = OfferSetRequest;

    OfferSetOperation(std::int32_t offerId, std::int32_t positionId, std::int32_t objectId, bool isDelete);

    // Passes isDelete as false, so "delete" is absent from the JSON.
    static std::shared_ptr<OfferSetOperation> OfferSetSelectedOperation(
        std::int32_t offerId, std::int32_t positionId, std::int32_t objectId);
    // Passes isDelete as true, so "delete" is written.
    static std::shared_ptr<OfferSetOperation> OfferSetDeletedOperation(
        std::int32_t offerId, std::int32_t positionId, std::int32_t objectId);
};
