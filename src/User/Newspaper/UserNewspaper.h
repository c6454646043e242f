#pragma once
// The latest newspaper of the current player: one article, the leading
// community and player of the period with the leaders of earlier periods, and
// the auction in which communities bid for a place in the paper. The records
// are kept as the server sent them; the newspaper screens read them.

#include "Network/Queries/ServerObjects/Newspaper/ServerNewspaper.h"

#include "engine/core/Event.h"
#include "engine/core/Promise.h"
#include "engine/json/OrderedMap.h"

#include <cstdint>
#include <string>

class UserNewspaper {
public:
    // Every part the newspaper carries replaces its field; absent parts keep theirs. None changes nothing.
    void Update(const ServerNewspaper* newspaper);

    // Asks for the newspaper alone with input locked; resolved once the answer is applied.
    engine::Promise<void> UpdateNewspaper();
    // Bids `cost` in the auction alone with input locked; resolved once the answer is applied.
    engine::Promise<void> SendAuctionBid(std::int32_t cost);

    std::string Article_new;
    std::string Title_new;
    // The picture name without ".png".
    std::string Image_new;
    std::int32_t Time_new = 0;
    engine::json::OrderedMap<std::int32_t, ServerNewspaperCommunityLeader> CommunityLeaders;
    engine::json::OrderedMap<std::int32_t, ServerNewspaperUserLeader> UserLeaders;
    ServerNewspaperCommunityLeader CommunityLeader;
    ServerNewspaperUserLeader UserLeader;
    ServerNewspaperAuction Auction;
    // Whether any newspaper so far carried the part: the screens show only what came.
    bool HasCommunityLeaders = false;
    bool HasUserLeaders = false;
    bool HasCommunityLeader = false;
    bool HasUserLeader = false;
    bool HasAuction = false;

    // Raised after each applied newspaper.
    engine::Event<> onUpdate;

private:
    void UpdateNew(const ServerNewspaperNew& article);
};
