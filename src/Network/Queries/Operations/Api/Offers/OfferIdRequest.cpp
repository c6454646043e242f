#include "Network/Queries/Operations/Api/Offers/OfferIdRequest.h"

engine::json::Value OfferIdRequest::Write() const { return engine::json::ToJson(*this); }
