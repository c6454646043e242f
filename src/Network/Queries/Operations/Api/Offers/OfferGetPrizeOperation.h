#pragma once
// Takes an offer's prize ("actionrwrs"). The general form names the prize
// position, a ticket, the close flag, the shown position and the priority, each
// left out while unset; the beagle form names the advert point and whether the
// prize is opened for an item. The record's own "adp_id" replaces the advert's
// point id: advert options given to the general form send only "tp", "stm" and
// "adp_params".

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>
#include <memory>
#include <optional>

struct OfferGetPrizeRequest : BaseApiRequest {
    OfferGetPrizeRequest() : BaseApiRequest("actionrwrs") {}
    engine::json::Value Write() const override;

    std::int32_t OfferId = 0;
    std::optional<std::int32_t> Position;
    // 1 when the prize is taken for a ticket.
    std::optional<std::int32_t> Ticket;
    std::optional<std::int32_t> Close;
    std::optional<std::int32_t> ShowPosition;
    std::optional<std::int32_t> Priority;
    std::optional<std::int32_t> adp_id;
    bool OpenForItem = false;
};

ENGINE_JSON_RECORD(OfferGetPrizeRequest);

class OfferGetPrizeOperation : public BaseApiOperation<OfferGetPrizeRequest> {
public:
    using Request = OfferGetPrizeRequest;

    explicit OfferGetPrizeOperation(std::int32_t offerId, std::optional<std::int32_t> p = std::nullopt,
        const AdOptions* adOptions = nullptr, bool forTicket = false,
        std::optional<std::int32_t> endOffer = std::nullopt, std::optional<std::int32_t> showPos = std::nullopt,
        std::optional<std::int32_t> priority = std::nullopt);

    // The prize of a beagle offer.
    static std::shared_ptr<OfferGetPrizeOperation> ForBeagle(
        std::int32_t beagleOfferId, bool isForMoney, std::optional<std::int32_t> advertId, const AdOptions* adOptions);

private:
    explicit OfferGetPrizeOperation(std::shared_ptr<Request> request);
};
