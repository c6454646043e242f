/*
 * Keeps one newspaper in memory for all players and runs its auction. The constructor settles the
 * auction's end, Bid moves crystals between records and updates the shared auction, and Answer
 * makes the client's copy. The newspaper is mutable, so the const Bid changes what the next caller
 * sees.
 */
#include "tools/devserver/NewspaperRules.h"

#include "tools/devserver/HeldItems.h"

#include <string>
#include <utility>

namespace devserver {

namespace {

constexpr std::int64_t CRYSTALS = 2;
constexpr std::int64_t DEFAULT_STEP = 10;
constexpr const char* AUCTION_BACK = "5";

std::string UidOf(const Json& record) { return TextField(record.value("info", Json::object()), "uid"); }

std::string CommunityOf(const Json& record)
{
    const Json membership = record.value("cmmnt", Json::object());
    return membership.is_object() ? TextField(membership, "id") : std::string();
}

} // namespace

NewspaperRules::NewspaperRules(Json newspaper, const Json& communities, Clock clock, Players players)
    : _newspaper(newspaper.is_object() ? std::move(newspaper) : Json::object())
    , _communities(communities)
    , _clock(std::move(clock))
    , _players(std::move(players))
{
    // Indexing creates a null "auction" when there is none, so anything that is not an object is
    // erased again. Bid and Answer can then take the key's presence as proof of a usable auction.
    Json& auction = _newspaper["auction"];
    if (!auction.is_object()) {
        _newspaper.erase("auction");
        return;
    }
    // A "length" of 3600 becomes an end one hour after construction. Without it, an "etm" already
    // in the data stays.
    if (const auto length = IntegerField(auction, "length")) {
        auction["etm"] = _clock() + *length;
        auction.erase("length");
    }
}

Json NewspaperRules::Newspaper(Json& record, const Json&) const { return Answer(record, false); }

Json NewspaperRules::Bid(Json& record, const Json& request) const
{
    if (!_newspaper.contains("auction")) {
        return ErrorAnswer("auction: there is no auction");
    }
    Json& auction = _newspaper["auction"];
    const std::string community = CommunityOf(record);
    if (community.empty()) {
        return ErrorAnswer("auction: the player is in no community");
    }
    if (_clock() >= IntegerField(auction, "etm").value_or(0)) {
        return ErrorAnswer("auction: the auction is over");
    }
    const std::int64_t cost = IntegerField(auction, "cost").value_or(0);
    const std::string offered = TextField(request, "c");
    // The bid has to arrive as the exact text of the cost, so a bid made on an outdated price is
    // refused. A missing cost reads as 0 and is refused too.
    if (cost <= 0 || offered != std::to_string(cost)) {
        return ErrorAnswer("auction: the bid is not the current cost");
    }
    // The full cost must be held even by a player raising their own bid, because the refund comes
    // only after the payment.
    if (HeldItems::Count(record, CRYSTALS) < cost) {
        return ErrorAnswer("auction: not enough crystals");
    }
    // The previous bidder and bid are read before the auction is overwritten below; the refund
    // depends on them.
    const std::string uid = UidOf(record);
    const std::string previous = TextField(auction, "uid");
    const std::int64_t previousBid = IntegerField(auction, "bid").value_or(0);
    HeldItems::Add(record, CRYSTALS, -cost);
    // The outbid player gets the bid back (the caller too, when outbidding their own bid).
    Json* outbid = previous.empty() ? nullptr : previous == uid ? &record : _players(previous);
    // A first bid has no one to refund. A player raising their own bid from 50 to 60 pays 60 and
    // gets 50 back, so 10 net.
    if (outbid != nullptr && previousBid > 0) {
        HeldItems::Add(*outbid, CRYSTALS, previousBid);
        (*outbid)["dbox"][AUCTION_BACK] = true;
    }
    auction["uid"] = uid;
    auction["cid"] = community;
    auction["bid"] = cost;
    auction["cmmnt"] = CommunitySummary(community);
    // With a cost of 50 and no "step" the next bid must be 60.
    auction["cost"] = cost + IntegerField(auction, "step").value_or(DEFAULT_STEP);
    return Answer(record, true);
}

Json NewspaperRules::Answer(const Json& record, bool withItems) const
{
    // The copy lets the keys below be erased for the client while the shared auction keeps them
    // for the next bid.
    Json newspaper = _newspaper;
    if (newspaper.contains("auction")) {
        // What the bids were is the server's own business.
        newspaper["auction"].erase("bid");
        newspaper["auction"].erase("step");
    }
    Json answer{{"global", {{"newspaper", std::move(newspaper)}}}};
    if (withItems) {
        const std::string uid = UidOf(record);
        Json user = {{"info", {{"uid", uid}}}, {"items", record.value("items", Json::object())},
            {"dbox", record.value("dbox", Json::object())}};
        answer["users"][uid] = std::move(user);
    }
    return answer;
}

// An unknown community still gives a summary, with its id and empty name and image.
Json NewspaperRules::CommunitySummary(std::string_view id) const
{
    const std::string key(id);
    const Json community = _communities.is_object() ? _communities.value(key, Json::object()) : Json::object();
    return Json{{"id", key}, {"nm", community.value("nm", std::string())}, {"img", community.value("img", std::string())}};
}

} // namespace devserver
