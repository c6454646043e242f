#include "Network/Queries/Operations/Api/AnimalCollectors/AnimalHouseRequest.h"

engine::json::Value AnimalHouseRequest::Write() const { return engine::json::ToJson(*this); }
