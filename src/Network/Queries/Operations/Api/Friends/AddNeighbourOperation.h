/*
 * Declares the add operation; it shares FriendIdRequest with other friend commands, and the action
 * name tells them apart.
 */
#pragma once
// Adds a neighbour.

#include "Network/Queries/Operations/Api/Friends/FriendIdRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <string>

class AddNeighbourOperation : public BaseApiOperation<FriendIdRequest> {
public:
    using Request = FriendIdRequest;

    explicit AddNeighbourOperation(std::string fid);
};
