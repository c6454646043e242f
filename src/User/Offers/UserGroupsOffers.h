#pragma once
// How the server wants the player's offers presented: the latest "offer_group"
// section, looked up by offer id first and by type string after.

#include "Network/Queries/ServerObjects/Offers/ServerGroupsOffers.h"

#include <optional>
#include <string>

class UserGroupsOffers {
public:
    // A section replaces the held one whole; none keeps it.
    void Update(const ServerGroupsOffers* record);

    std::optional<GroupOfferData> GetOfferGroup(int id, const std::string& type) const;
    std::optional<GroupOfferData> GetStoryOfferGroup(int id, const std::string& type) const;
    std::optional<GroupOfferData> GetGameOfferGroup(const std::string& gameType) const;

private:
    std::optional<GroupOfferData> ByIdOrType(
        const std::optional<ServerGroupsOffers::Groups<int>>& byId, int id, const std::string& type) const;

    ServerGroupsOffers _serverOffers;
};
