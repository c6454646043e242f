/*
 * Gives the code-keyed collection of AdvertGuestsData a type of its own, with inherited
 * constructors and no new members, so that it can be merged under its own name.
 */
#pragma once
// The advert guests by id ("advert_guests.json").

#include "Static/GuestOrders/AdvertGuestsData.h"
#include "Static/StaticCollectionCode.h"

class AdvertGuestsCollection : public StaticCollectionCode<AdvertGuestsData> {
public:
    using StaticCollectionCode<AdvertGuestsData>::StaticCollectionCode;
};

template <>
struct MergeMembers<AdvertGuestsCollection> {
    static constexpr std::string_view Name = "AdvertGuestsCollection";
    static constexpr auto Members = MergeMembers<StaticCollectionCode<AdvertGuestsData>>::Members;
};
