#pragma once
// The login family of request files: guest registration, the older logins,
// the account-code exchange and the farm editor's model files. None of them
// carries the common keys of game commands.

#include "tools/devserver/AccountLinks.h"
#include "tools/devserver/JsonFields.h"
#include "tools/devserver/PlayerStore.h"
#include "tools/devserver/SampleData.h"

#include <vector>

namespace devserver {

class LoginHandler {
public:
    LoginHandler(PlayerStore& players, const SampleData& data, AccountLinks& links);

    std::vector<Json> RegisterGuest(const Json& request);   // "reg_guest.php"
    std::vector<Json> Authorize(const Json& request);       // "auth.php"
    std::vector<Json> GetProfile(const Json& request);      // "get_profile.php"
    std::vector<Json> GetModel(const Json& request) const;  // "get_model.php"
    std::vector<Json> ExchangeAccountCode(const Json& request) const; // "authpkey.php"

private:
    // The farm of the account whose token the lookup carries, else the asking farm.
    std::vector<Json> LinkSocialAccount(const Json& request);

    PlayerStore& _players;
    const SampleData& _data;
    AccountLinks& _links;
};

} // namespace devserver
