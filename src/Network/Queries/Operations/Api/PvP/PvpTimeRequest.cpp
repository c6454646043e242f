#include "Network/Queries/Operations/Api/PvP/PvpTimeRequest.h"

engine::json::Value PvpTimeRequest::Write() const { return engine::json::ToJson(*this); }
