#include "Network/Queries/Operations/Api/Map/MapObjectRequest.h"

engine::json::Value MapObjectRequest::Write() const { return engine::json::ToJson(*this); }
