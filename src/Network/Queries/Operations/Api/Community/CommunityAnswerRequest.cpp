#include "Network/Queries/Operations/Api/Community/CommunityAnswerRequest.h"

engine::json::Value CommunityAnswerRequest::Write() const { return engine::json::ToJson(*this); }
