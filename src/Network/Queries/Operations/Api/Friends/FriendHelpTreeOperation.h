#pragma once
// Helps a friend's tree or animal house; object 0 in area 1 helps with all the
// friend's trees.

#include "Network/Queries/Operations/Api/Friends/FriendObjectRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>
#include <string>

class FriendHelpTreeOperation : public BaseApiOperation<FriendObjectRequest> {
public:
    using Request = FriendObjectRequest;

    FriendHelpTreeOperation(std::int32_t id, std::string friendId, std::int32_t areaId);
};
