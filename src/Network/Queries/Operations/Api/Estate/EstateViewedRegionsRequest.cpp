#include "Network/Queries/Operations/Api/Estate/EstateViewedRegionsRequest.h"

engine::json::Value EstateViewedRegionsRequest::Write() const { return engine::json::ToJson(*this); }
