#include "Network/Queries/Operations/Api/Party/PartyOfferRequest.h"

engine::json::Value PartyOfferRequest::Write() const { return engine::json::ToJson(*this); }
