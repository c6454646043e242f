#include "Network/Queries/Operations/Api/Party/PartyIdRequest.h"

engine::json::Value PartyIdRequest::Write() const { return engine::json::ToJson(*this); }
