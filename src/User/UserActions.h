#pragma once
// What the server asks the client to do through the player record's "actions"
// section: send the online mark (at once, or as soon as the game has loaded) or
// upload the game log. Only the current player has one.

#include "engine/core/Disposable.h"
#include "engine/json/OrderedMap.h"

#include <string>
#include <vector>

class UserActions {
public:
    // One entry of the section; only its "action" is read.
    using Action = engine::json::OrderedMap<std::string, std::string>;

    UserActions() = default;
    ~UserActions();
    UserActions(const UserActions&) = delete;
    UserActions& operator=(const UserActions&) = delete;

    // Runs the entries in order; entries without "action", and unknown actions,
    // are skipped. None changes nothing.
    void Update(const std::vector<Action>* list);
    // The wait for the loaded game: the first true ends the wait and sends the
    // online mark, whether or not the app is in the foreground.
    void SendOnlineOnLoad(bool loaded);

private:
    void Run(const std::string& action);
    // A later order during loading replaces the pending wait, so one mark goes out.
    void SendOnlineWhenLoaded();

    // The pending wait for the loaded game; disposed when there is none.
    engine::Disposable _sendOnlineSub;
};
