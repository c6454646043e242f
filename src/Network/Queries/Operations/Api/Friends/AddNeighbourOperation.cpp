/*
 * Attaches a FriendIdRequest under "nghbradd", moving the given uid into it.
 */
#include "Network/Queries/Operations/Api/Friends/AddNeighbourOperation.h"

#include <memory>
#include <utility>

AddNeighbourOperation::AddNeighbourOperation(std::string fid)
{
    auto request = std::make_shared<Request>("nghbradd");
    request->FriendId = std::move(fid);
    SetRequestObject(request);
}
