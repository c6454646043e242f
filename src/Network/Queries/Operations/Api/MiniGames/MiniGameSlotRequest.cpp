#include "Network/Queries/Operations/Api/MiniGames/MiniGameSlotRequest.h"

engine::json::Value MiniGameSlotRequest::Write() const { return engine::json::ToJson(*this); }
