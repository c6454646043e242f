/*
 * Pairs the selection record with the operation that fills it; the record's constructor fixes the
 * command name.
 */
#pragma once
// Chooses the items of a three-item bank offer (the same command as OfferSetOperation).

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>
#include <optional>
#include <vector>

struct DynBank3OfferRequest : BaseApiRequest {
    DynBank3OfferRequest() : BaseApiRequest("actionset") {}
    engine::json::Value Write() const override;

    // At 0 the mapping leaves "aid" out.
    std::int32_t OfferId = 0;
    // Unset in a new record, which is a different state from holding an empty list.
    std::optional<std::vector<std::int32_t>> Selected;
};

ENGINE_JSON_RECORD(DynBank3OfferRequest);

class DynBank3OfferOperation : public BaseApiOperation<DynBank3OfferRequest> {
public:
    using Request = DynBank3OfferRequest;

    DynBank3OfferOperation(std::int32_t offerId, std::vector<std::int32_t> selecedItems);
};
