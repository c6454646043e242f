#pragma once
// "api.php": checks the caller's uid and auth key, runs one command or a
// "requests" batch through the command table, and marks every answer with the
// player's session key and the faults asked for; the first answer to a
// player's command also carries the keys a test put on the next answer. A player's numbered request
// sent again is answered from the record of its first answer, not run twice.

#include "tools/devserver/AnsweredRequests.h"
#include "tools/devserver/ApiCommands.h"
#include "tools/devserver/Faults.h"
#include "tools/devserver/JsonFields.h"
#include "tools/devserver/NextAnswerKeys.h"
#include "tools/devserver/PlayerStore.h"

#include <vector>

namespace devserver {

class ApiHandler {
public:
    ApiHandler(PlayerStore& players, const ApiCommands& commands, NextAnswerKeys& nextKeys, AccountLinks& accountLinks);
    // Every answer carries "gdpr" 1, so the client asks for the consent.
    bool ConsentRequired = false;

    // The answer lines for one signed request.
    std::vector<Json> Handle(const Json& request, const Faults& faults);

private:
    void AskForConsent(std::vector<Json>& answer) const;
    std::vector<Json> Execute(const Json& request, const Faults& faults);
    std::vector<Json> HandleBatch(Player& player, const Json& request, const Faults& faults);
    std::vector<Json> Run(const ApiCommands::Command& command, Player* player, const Json& request,
        const Faults& faults, bool& startedSession);
    bool IsPlayers(const Json& request) const;
    Player* Caller(const Json& request);

    PlayerStore& _players;
    const ApiCommands& _commands;
    NextAnswerKeys& _nextKeys;
    // Told each caller's credentials, for the codes a farm may ask for.
    AccountLinks& _accountLinks;
    AnsweredRequests _answered;
};

} // namespace devserver
