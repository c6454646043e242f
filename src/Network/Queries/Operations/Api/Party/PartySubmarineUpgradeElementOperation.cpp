/*
 * Fills an upgrade request with the party and element ids, hands it to the base operation, and
 * maps the ids to "id" and "p".
 */
#include "Network/Queries/Operations/Api/Party/PartySubmarineUpgradeElementOperation.h"

#include "engine/json/RecordCodec.h"

#include <memory>

engine::json::Value PartySubmarineUpgradeElementRequest::Write() const { return engine::json::ToJson(*this); }

PartySubmarineUpgradeElementOperation::PartySubmarineUpgradeElementOperation(std::int32_t partyId,
    std::int32_t elementId)
{
    auto request = std::make_shared<Request>();
    request->PartyId = partyId;
    request->ElementId = elementId;
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<PartySubmarineUpgradeElementRequest> {
    using R = PartySubmarineUpgradeElementRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        // The element id travels under the short key "p". An id of 0 is the default, so its key is
        // left out.
        return std::make_tuple(Field("id", &R::PartyId).OmitDefault(), Field("p", &R::ElementId).OmitDefault());
    });
};

template struct engine::json::RecordCodec<PartySubmarineUpgradeElementRequest>;
