/*
 * Declares the counterpart of AddNeighbourOperation: the same request type and argument, with a
 * different action name.
 */
#pragma once
// Removes a neighbour.

#include "Network/Queries/Operations/Api/Friends/FriendIdRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <string>

class RemoveNeighbourOperation : public BaseApiOperation<FriendIdRequest> {
public:
    using Request = FriendIdRequest;

    explicit RemoveNeighbourOperation(std::string fid);
};
