/*
 * Builds the "story_action_room_save_progress" request, stores the offer id and hands it to the
 * base operation.
 */
#include "Network/Queries/Operations/Api/Party/PartyLeaderboardRoomSaveProgressOperation.h"

#include <memory>

PartyLeaderboardRoomSaveProgressOperation::PartyLeaderboardRoomSaveProgressOperation(std::int32_t id)
{
    auto request = std::make_shared<Request>("story_action_room_save_progress");
    request->OfferId = id;
    SetRequestObject(request);
}
