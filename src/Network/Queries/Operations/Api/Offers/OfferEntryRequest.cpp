#include "Network/Queries/Operations/Api/Offers/OfferEntryRequest.h"

engine::json::Value OfferEntryRequest::Write() const { return engine::json::ToJson(*this); }
