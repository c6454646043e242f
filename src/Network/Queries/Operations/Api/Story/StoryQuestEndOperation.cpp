/*
 * Fills a shared area-and-quest request under the "story_quest_end" command and hands it to the
 * base operation.
 */
#include "Network/Queries/Operations/Api/Story/StoryQuestEndOperation.h"

#include <memory>

StoryQuestEndOperation::StoryQuestEndOperation(std::int32_t areaId, std::int32_t questId)
{
    auto request = std::make_shared<Request>("story_quest_end");
    request->AreaId = areaId;
    request->QuestId = questId;
    SetRequestObject(request);
}
