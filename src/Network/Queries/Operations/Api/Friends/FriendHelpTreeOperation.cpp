/*
 * Attaches a FriendObjectRequest under "frndobjhelp"; the ids are copied without checks, so the
 * special pair object 0, area 1 passes straight through.
 */
#include "Network/Queries/Operations/Api/Friends/FriendHelpTreeOperation.h"

#include <memory>
#include <utility>

FriendHelpTreeOperation::FriendHelpTreeOperation(std::int32_t id, std::string friendId, std::int32_t areaId)
{
    auto request = std::make_shared<Request>("frndobjhelp");
    request->ObjectId = id;
    request->FriendId = std::move(friendId);
    request->AreaId = areaId;
    SetRequestObject(request);
}
