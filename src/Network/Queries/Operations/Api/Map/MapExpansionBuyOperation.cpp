/*
 * Turns an expansion id and the choice of payment into a purchase request, with the flag carried
 * as a number.
 */
#include "Network/Queries/Operations/Api/Map/MapExpansionBuyOperation.h"

#include "engine/json/RecordCodec.h"

#include <memory>

engine::json::Value MapExpansionBuyRequest::Write() const { return engine::json::ToJson(*this); }

MapExpansionBuyOperation::MapExpansionBuyOperation(std::int32_t expansionId, bool ticket)
{
    auto request = std::make_shared<Request>();
    request->ExpansionId = expansionId;
    request->Ticket = ticket ? 1 : 0;
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<MapExpansionBuyRequest> {
    using R = MapExpansionBuyRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        // The ticket is marked OmitDefault: with ticket false the value is 0, the default, and the
        // key is left out; with true, "ticket" is 1.
        return std::make_tuple(Field("id", &R::ExpansionId), Field("ticket", &R::Ticket).OmitDefault());
    });
};

template struct engine::json::RecordCodec<MapExpansionBuyRequest>;
