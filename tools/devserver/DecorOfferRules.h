#pragma once
// The game server's rules for the two decor offers' "actionrwrs": the chapter
// decor offer ("island_dec") sells every entry of its "shop_list" at its price
// "its", unlocking them and ending the offer; the decor story offer
// ("island_dec2") sells the tender "p" of its "data" at the tender's price, or
// gives a free tender once. A price the player cannot pay is refused.

#include "tools/devserver/JsonFields.h"

namespace devserver {

class DecorOfferRules {
public:
    static constexpr const char* ChapterType = "island_dec";
    static constexpr const char* StoryType = "island_dec2";

    // The request's "aid" names a decor offer of the player.
    static bool Serves(const Json& record, const Json& request);
    Json TakePrize(Json& record, const Json& request) const;

private:
    Json BuyChapter(Json& record, Json& offer) const;
    Json BuyTender(Json& record, Json& offer, const Json& request) const;
};

} // namespace devserver
