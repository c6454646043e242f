#include "Network/Queries/Operations/Api/Party/PartyForestChestRequest.h"

engine::json::Value PartyForestChestRequest::Write() const { return engine::json::ToJson(*this); }
