#include "Network/Queries/Operations/Api/Party/PartyGameRequest.h"

engine::json::Value PartyGameRequest::Write() const { return engine::json::ToJson(*this); }
