#include "Network/Queries/Operations/Api/Estate/EstateSetStateRequest.h"

engine::json::Value EstateSetStateRequest::Write() const { return engine::json::ToJson(*this); }
