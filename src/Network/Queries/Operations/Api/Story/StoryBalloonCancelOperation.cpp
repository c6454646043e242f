/*
 * Sends the area id with the action "story_air_balloon_cancel" in an id request.
 */
#include "Network/Queries/Operations/Api/Story/StoryBalloonCancelOperation.h"

#include <memory>

StoryBalloonCancelOperation::StoryBalloonCancelOperation(std::int32_t areaId)
{
    SetRequestObject(std::make_shared<Request>("story_air_balloon_cancel", areaId));
}
