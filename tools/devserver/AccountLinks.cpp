/*
 * Keeps account links, pending lookups, sign-in keys and transfer codes in maps that refer to
 * farms by uid. A link takes two steps: Looked stores what a farm asked about, and Link later uses
 * up that lookup. Codes store just the uid, and Redeem joins it with the auth key remembered last.
 */
#include "tools/devserver/AccountLinks.h"

#include <limits>

namespace devserver {

std::string_view AccountLinks::TokenMember(std::string_view network)
{
    if (network == "apple") {
        return "code";
    }
    if (network == "gpg") {
        return "gpg_id";
    }
    if (network == "gsi" || network == "hsi") {
        return "nuid";
    }
    return "oauth_token";
}

// The newline keeps the two parts apart, so "ab" with "c" and "a" with "bc" give different keys.
std::string AccountLinks::AccountKey(std::string_view network, std::string_view token)
{
    return std::string(network) + '\n' + std::string(token);
}

const AccountLinks::Farm* AccountLinks::Linked(std::string_view network, std::string_view token) const
{
    const auto linked = _linked.find(AccountKey(network, token));
    return linked != _linked.end() ? &linked->second : nullptr;
}

// A farm has one pending lookup; a newer one replaces it.
void AccountLinks::Looked(const Farm& asker, std::string network, std::string token)
{
    Remember(asker);
    _lookups[asker.Uid] = Lookup{asker, std::move(network), std::move(token)};
}

bool AccountLinks::Link(std::string_view oldUid, std::string_view network, std::string_view callerUid)
{
    const auto lookup = _lookups.find(oldUid);
    if (lookup == _lookups.end() || lookup->second.Network != network) {
        return false;
    }
    const Farm* accountFarm = Linked(network, lookup->second.Token);
    const bool callerIsAsker = callerUid == lookup->second.Asker.Uid;
    if (!callerIsAsker && (accountFarm == nullptr || accountFarm->Uid != callerUid)) {
        return false;
    }
    // The asking farm takes the account over, replacing any earlier link. When the caller is the
    // account's own farm the link stays as it is, and only the lookup is used up.
    if (callerIsAsker) {
        _linked[AccountKey(network, lookup->second.Token)] = lookup->second.Asker;
    }
    _lookups.erase(lookup);
    return true;
}

void AccountLinks::Remember(const Farm& farm) { _authKeys[farm.Uid] = farm.AuthKey; }

void AccountLinks::KeepCode(std::string code, const Farm& farm, std::string network)
{
    Remember(farm);
    _codes[std::move(code)] = Code{farm.Uid, std::move(network), std::numeric_limits<std::int64_t>::max()};
}

// The first code is 100000 + 7919 = 107919; the remainder keeps codes within 100000 to 999999, six
// digits.
std::optional<std::pair<std::string, std::int64_t>> AccountLinks::IssueCode(
    std::string_view uid, std::string network, std::int64_t now)
{
    if (_authKeys.find(uid) == _authKeys.end()) {
        return std::nullopt;
    }
    // Digits only, so that a phone's number pad types them.
    const std::string code = std::to_string(100000 + (++_issued * 7919) % 900000);
    const std::int64_t expiry = now + CODE_SECONDS;
    _codes[code] = Code{std::string(uid), std::move(network), expiry};
    return std::pair{code, expiry};
}

std::optional<std::pair<AccountLinks::Farm, std::string>> AccountLinks::Redeem(std::string_view code, std::int64_t now) const
{
    const auto found = _codes.find(code);
    // The expiry second itself is too late: a code issued at 1000 expires at 1600 and last works
    // at 1599. KeepCode's maximum value passes this same check.
    if (found == _codes.end() || found->second.Expiry <= now) {
        return std::nullopt;
    }
    const auto authKey = _authKeys.find(found->second.Uid);
    if (authKey == _authKeys.end()) {
        return std::nullopt;
    }
    return std::pair{Farm{found->second.Uid, authKey->second}, found->second.Network};
}

} // namespace devserver
