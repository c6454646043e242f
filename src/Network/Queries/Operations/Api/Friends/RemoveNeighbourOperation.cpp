/*
 * Attaches a FriendIdRequest under "nghbrdel", moving the given uid into it.
 */
#include "Network/Queries/Operations/Api/Friends/RemoveNeighbourOperation.h"

#include <memory>
#include <utility>

RemoveNeighbourOperation::RemoveNeighbourOperation(std::string fid)
{
    auto request = std::make_shared<Request>("nghbrdel");
    request->FriendId = std::move(fid);
    SetRequestObject(request);
}
