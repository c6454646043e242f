/*
 * Builds the "questrwrd2" request for one quest id and applies the advert options before it is
 * handed over.
 */
#include "Network/Queries/Operations/Api/Quests/QuestEndOperation.h"

#include <memory>

QuestEndOperation::QuestEndOperation(std::int32_t questId, const AdOptions* adOptions)
{
    auto request = std::make_shared<Request>("questrwrd2", questId);
    request->UpdateByAdOptions(adOptions);
    SetRequestObject(request);
}
