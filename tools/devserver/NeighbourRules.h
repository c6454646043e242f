#pragma once
// The game server's rules for a player's neighbours on the stored record: the
// neighbours are "nghbrs" (uid to 1), the slots "info"."frnd_slots". Other
// players are the stored players and the sample neighbours ("neighbours.json",
// uid to record). "nghbrs" answers the named players' profiles, "frndinfo" one
// player's whole record, so that the visit shows that farm; "nghbrbuyslot"
// sells one more slot for crystals, the settings' slot price plus its
// increment for each slot bought; "nghbradd" and "nghbrdel" add and remove
// one neighbour. A refused command changes nothing and gets the error answer.

#include "tools/devserver/JsonFields.h"

#include <functional>
#include <string_view>

namespace devserver {

class NeighbourRules {
public:
    // The record of another player by uid; none for an unknown uid.
    using FindRecord = std::function<const Json*(std::string_view uid)>;

    struct Catalogue {
        const Json& Settings; // "sett.json"
        const Json& Items;    // "items.json"
    };

    NeighbourRules(Catalogue catalogue, FindRecord findRecord);

    Json Neighbours(Json& record, const Json& request) const;
    Json FriendInfo(Json& record, const Json& request) const;
    Json BuySlot(Json& record, const Json& request) const;
    Json Add(Json& record, const Json& request) const;
    Json Remove(Json& record, const Json& request) const;

private:
    // The other player the request's "fid" names, never the caller.
    const Json* Friend(const Json& record, const Json& request) const;
    int SlotPrice(int slots) const;
    int Setting(const char* key) const;

    Catalogue _catalogue;
    FindRecord _findRecord;
};

} // namespace devserver
