#include "Network/Queries/Operations/Api/GrillBar/GrillBarSlotRequest.h"

engine::json::Value GrillBarSlotRequest::Write() const { return engine::json::ToJson(*this); }
