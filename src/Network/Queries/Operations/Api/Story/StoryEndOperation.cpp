/*
 * Sends the area id with the action "story_end".
 */
#include "Network/Queries/Operations/Api/Story/StoryEndOperation.h"

#include <memory>

StoryEndOperation::StoryEndOperation(std::int32_t areaId)
{
    SetRequestObject(std::make_shared<Request>("story_end", areaId));
}
