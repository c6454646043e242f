#include "Network/Queries/Operations/Api/Story/StoryContractSlotRequest.h"

#include "Core/GameTime.h"

engine::json::Value StoryContractSlotRequest::Write() const
{
    // "tms", the last key, is the game time at which the text is written.
    engine::json::Value json = engine::json::ToJson(*this);
    json["tms"] = GameTime::Now();
    return json;
}
