#include "Network/Queries/Operations/Api/Estate/EstateUnlockLevelRequest.h"

engine::json::Value EstateUnlockLevelRequest::Write() const { return engine::json::ToJson(*this); }
