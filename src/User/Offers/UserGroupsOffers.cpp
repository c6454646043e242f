/*
 * Keeps the server's latest offer groups and finds the group for an offer by its id, its type or
 * its game type.
 */
#include "User/Offers/UserGroupsOffers.h"

namespace {

template <class Key>
std::optional<GroupOfferData> GroupIn(const std::optional<ServerGroupsOffers::Groups<Key>>& groups, const Key& key)
{
    if (!groups) {
        return std::nullopt;
    }
    const auto found = groups->find(key);
    return found != groups->end() ? std::optional(found->second) : std::nullopt;
}

} // namespace

void UserGroupsOffers::Update(const ServerGroupsOffers* record)
{
    if (record != nullptr) {
        // The record replaces the old one whole, so groups it leaves out are gone; a null record
        // keeps the old ones.
        _serverOffers = *record;
    }
}

std::optional<GroupOfferData> UserGroupsOffers::GetOfferGroup(int id, const std::string& type) const
{
    return ByIdOrType(_serverOffers.Offers, id, type);
}

std::optional<GroupOfferData> UserGroupsOffers::GetStoryOfferGroup(int id, const std::string& type) const
{
    return ByIdOrType(_serverOffers.StoryOffers, id, type);
}

std::optional<GroupOfferData> UserGroupsOffers::GetGameOfferGroup(const std::string& gameType) const
{
    return GroupIn(_serverOffers.GameTypes, gameType);
}

std::optional<GroupOfferData> UserGroupsOffers::ByIdOrType(
    const std::optional<ServerGroupsOffers::Groups<int>>& byId, int id, const std::string& type) const
{
    // An entry for the id wins over one for the type. Offers and story offers have separate id
    // maps but share the type map as their fallback.
    if (auto group = GroupIn(byId, id)) {
        return group;
    }
    return GroupIn(_serverOffers.OfferTypes, type);
}
