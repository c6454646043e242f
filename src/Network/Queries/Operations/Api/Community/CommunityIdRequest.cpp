#include "Network/Queries/Operations/Api/Community/CommunityIdRequest.h"

engine::json::Value CommunityIdRequest::Write() const { return engine::json::ToJson(*this); }
