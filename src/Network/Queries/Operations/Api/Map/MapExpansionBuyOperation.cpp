#include "Network/Queries/Operations/Api/Map/MapExpansionBuyOperation.h"

#include <memory>

engine::json::Value MapExpansionBuyRequest::Write() const { return engine::json::ToJson(*this); }

MapExpansionBuyOperation::MapExpansionBuyOperation(std::int32_t expansionId, bool ticket)
{
    auto request = std::make_shared<Request>();
    request->ExpansionId = expansionId;
    request->Ticket = ticket ? 1 : 0;
    SetRequestObject(request);
}
