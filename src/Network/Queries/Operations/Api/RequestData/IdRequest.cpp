#include "Network/Queries/Operations/Api/RequestData/IdRequest.h"

engine::json::Value RequestData::IdRequest::Write() const { return engine::json::ToJson(*this); }
