#include "Network/Queries/Operations/Api/RequestData/AreaQuestEndRequest.h"

engine::json::Value RequestData::AreaQuestEndRequest::Write() const { return engine::json::ToJson(*this); }
