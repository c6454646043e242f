#include "Network/Queries/Operations/Api/Community/CommunityInfoResponse.h"

#include "Network/Queries/ServerObjects/Global/ServerGlobalData.h"

const ServerCommunity* CommunityInfoResponse::Community() const
{
    if (Global == nullptr || !Global->Community) {
        return nullptr;
    }
    return &*Global->Community;
}
