#include "Network/Queries/Operations/Api/RequestData/AreaTaskEndRequest.h"

engine::json::Value RequestData::AreaTaskEndRequest::Write() const { return engine::json::ToJson(*this); }
