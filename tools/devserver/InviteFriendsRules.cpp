/*
 * Pays the rewards of the two invite-friends offer types. Claim finds the offer, refuses one whose
 * time is over and picks one of three payments: per joined friend, for reaching the friend count,
 * or the welcome reward. Each payment uses up its own mark in the offer before PayInviteReward
 * credits the items and builds the answer, so the "action" section sent back already shows the
 * claim as used.
 */
#include "tools/devserver/InviteFriendsRules.h"

#include "tools/devserver/HeldItems.h"
#include "tools/devserver/RecordLookups.h"

#include <string>

namespace devserver {

namespace {

constexpr const char* InviteType = "frnd";
constexpr const char* WelcomeType = "frnd2";

Json* InviteOfferOfRequest(Json& record, const Json& request)
{
    Json* offer = RecordLookups::OfferOfRequest(record, request);
    if (offer == nullptr) {
        return nullptr;
    }
    const std::string type = TextField(*offer, "type");
    return type == InviteType || type == WelcomeType ? offer : nullptr;
}

Json InviteRewardList(const Json& offer, const char* key)
{
    // The key is tested first because indexing a const object needs an existing key.
    return offer.contains(key) && offer[key].is_array() ? offer[key] : Json::array();
}

// The reward is given and dropped; the answer carries the items and the offers.
Json PayInviteReward(Json& record, const Json& prize)
{
    HeldItems::AddAll(record, prize, 1);
    Json answer = RecordLookups::ChangedSections(record, {"items", "action"});
    answer["drop"] = Json::array({Json{{"action", "actionrwrs"}, {"drop", prize}, {"show", true}}});
    return answer;
}

} // namespace

bool InviteFriendsRules::Serves(Json& record, const Json& request) { return InviteOfferOfRequest(record, request) != nullptr; }

Json InviteFriendsRules::Claim(Json& record, const Json& request) const
{
    Json* offer = InviteOfferOfRequest(record, request);
    if (offer == nullptr) {
        return ErrorAnswer("actionrwrs names no invite-friends offer of the player");
    }
    if (IntegerField(*offer, "tm").value_or(0) <= _clock()) {
        return ErrorAnswer("actionrwrs names an invite-friends offer that is over");
    }
    if (TextField(*offer, "type") == WelcomeType) {
        return WelcomeReward(record, *offer);
    }
    // The presence of "fuid" alone decides: with it the claim is for one friend, without it for
    // the threshold.
    return request.contains("fuid") ? FriendReward(record, request, *offer) : ThresholdReward(record, *offer);
}

Json InviteFriendsRules::FriendReward(Json& record, const Json& request, Json& offer)
{
    const std::string uid = TextField(request, "fuid");
    Json& friends = offer["new_friends"];
    if (!friends.is_array()) {
        friends = Json::array();
    }
    // The list holds the friends not yet paid for. With two uids listed, claiming one leaves the
    // other claimable, and repeating the first claim is refused.
    for (auto joined = friends.begin(); joined != friends.end(); ++joined) {
        if (joined->is_string() && joined->get<std::string>() == uid) {
            // The erase invalidates the iterator, so the loop must be left right here.
            friends.erase(joined);
            return PayInviteReward(record, InviteRewardList(offer, "fits"));
        }
    }
    return ErrorAnswer("actionrwrs: \"fuid\" names no newly joined friend");
}

Json InviteFriendsRules::ThresholdReward(Json& record, Json& offer)
{
    const Json prize = InviteRewardList(offer, "rits");
    const std::int64_t need = IntegerField(offer, "need").value_or(0);
    // With "need" 5 a progress of 4 is refused and 5 pays. An empty prize is refused too, which is
    // how a second claim fails.
    if (prize.empty() || need <= 0 || IntegerField(offer, "prg").value_or(0) < need) {
        return ErrorAnswer("actionrwrs: the friends threshold is not reached");
    }
    // Only the prize list is emptied; "tm" stays, so rewards for single friends can still be
    // claimed while the offer runs.
    offer["rits"] = Json::array();
    return PayInviteReward(record, prize);
}

Json InviteFriendsRules::WelcomeReward(Json& record, Json& offer) const
{
    const Json prize = InviteRewardList(offer, "rits");
    if (prize.empty()) {
        return ErrorAnswer("actionrwrs: the welcome reward was already taken");
    }
    // The prize was copied above, so emptying the list does not lose what is about to be paid.
    offer["rits"] = Json::array();
    // Ends the offer as well, so Claim's time check refuses any later request for it.
    offer["tm"] = _clock();
    return PayInviteReward(record, prize);
}

} // namespace devserver
