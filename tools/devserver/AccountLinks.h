#pragma once
// The social and store accounts linked to farms, as the game server keeps
// them: an account is known by its network key and token, a lookup ("auth.php")
// is remembered for the farm that asked until "changeuid" links the account,
// and the short codes ("infokeyprofile") that carry a farm to another device
// until they expire. Held in memory for the server's run.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace devserver {

class AccountLinks {
public:
    static constexpr std::int64_t CODE_SECONDS = 600;

    struct Farm {
        std::string Uid;
        std::string AuthKey;
    };

    // The lookup's member that carries the token of `network`.
    static std::string_view TokenMember(std::string_view network);

    // The farm the account is linked to; none for an unknown account.
    const Farm* Linked(std::string_view network, std::string_view token) const;
    // `asker` looked the account up.
    void Looked(const Farm& asker, std::string network, std::string token);
    // Links the account `oldUid` looked up on `network` to the caller, which must be
    // that farm or the account's own; false (nothing changes) otherwise.
    bool Link(std::string_view oldUid, std::string_view network, std::string_view callerUid);

    // The credentials a farm signed in with, for the codes it asks for.
    void Remember(const Farm& farm);
    // A new code for `uid` (who must have signed in), valid until the returned expiry.
    std::optional<std::pair<std::string, std::int64_t>> IssueCode(std::string_view uid, std::string network, std::int64_t now);
    // A code that `farm` has shown for the server's whole run.
    void KeepCode(std::string code, const Farm& farm, std::string network);
    // The farm and network of a valid code; none for a wrong or expired one.
    std::optional<std::pair<Farm, std::string>> Redeem(std::string_view code, std::int64_t now) const;

private:
    struct Lookup {
        Farm Asker;
        std::string Network;
        std::string Token;
    };
    struct Code {
        std::string Uid;
        std::string Network;
        std::int64_t Expiry = 0;
    };

    static std::string AccountKey(std::string_view network, std::string_view token);

    std::map<std::string, Farm, std::less<>> _linked;
    std::map<std::string, Lookup, std::less<>> _lookups;
    std::map<std::string, std::string, std::less<>> _authKeys;
    std::map<std::string, Code, std::less<>> _codes;
    std::uint32_t _issued = 0;
};

} // namespace devserver
