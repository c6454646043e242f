#pragma once
// Speeds the player's item request up for a watched advert.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

class CommunityRequestSpeedUp : public BaseApiOperation<BaseApiRequest> {
public:
    explicit CommunityRequestSpeedUp(const AdOptions* adOptions);
};
