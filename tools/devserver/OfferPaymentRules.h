#pragma once
// What a store purchase ("payment") of an offer's bank position does to that
// offer, by the offer's type: a piggy bank ("pb", its "pos") sells only once
// the saving item ("item") reaches its first threshold ("th") and then starts
// a new cycle, the saving item back to 0; a money box ("pb2", its "pos")
// sells once it holds any of its counter item ("item"), which goes back to
// 0; a VIP subscription ("vipsn", a position of its "pos") becomes bought
// ("s" 1); a beagle ("beagle", its
// "pos") is bought with its chest cell and open time; a production task's
// pack ("prod", its "pos") stores the entity of "pos_entity". A pack offer
// marks the index selling the position (in its "pos" map or a "data" entry's
// "pos") bought: "end" for "money", "cb2" and "items", the entry's "buy" for
// "dog" and "e"; a demolition pack ("di") lowers the index's "buy_limit" and
// refuses once it is 0; a production-slots offer ("prod_slots") adds the
// slots of the building it has selected. Positions of no such offer are plain
// bank positions.

#include "tools/devserver/JsonFields.h"

#include <cstdint>
#include <string>

namespace devserver {

class OfferPaymentRules {
public:
    // Empty when the purchase of the position may go on.
    static std::string Refusal(const Json& record, std::int64_t position);
    // Applies the purchase to the offer selling the position and adds the changed parts to the answer.
    static void Credit(Json& record, std::int64_t position, Json& answer);
};

} // namespace devserver
