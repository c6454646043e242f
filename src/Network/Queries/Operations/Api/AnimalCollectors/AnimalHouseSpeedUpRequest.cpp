#include "Network/Queries/Operations/Api/AnimalCollectors/AnimalHouseSpeedUpRequest.h"

engine::json::Value AnimalHouseSpeedUpRequest::Write() const { return engine::json::ToJson(*this); }
