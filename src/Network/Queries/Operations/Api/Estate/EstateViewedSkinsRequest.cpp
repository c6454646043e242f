#include "Network/Queries/Operations/Api/Estate/EstateViewedSkinsRequest.h"

engine::json::Value EstateViewedSkinsRequest::Write() const { return engine::json::ToJson(*this); }
