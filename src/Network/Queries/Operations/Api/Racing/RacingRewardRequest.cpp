#include "Network/Queries/Operations/Api/Racing/RacingRewardRequest.h"

engine::json::Value RacingRewardRequest::Write() const { return engine::json::ToJson(*this); }
