/*
 * Sends the area id with the action "story_init".
 */
#include "Network/Queries/Operations/Api/Story/StoryInitOperation.h"

#include <memory>

StoryInitOperation::StoryInitOperation(std::int32_t areaId)
{
    SetRequestObject(std::make_shared<Request>("story_init", areaId));
}
