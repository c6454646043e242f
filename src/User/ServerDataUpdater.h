#pragma once
// Applies one server answer to the players' state. The request manager, the
// loading chain and the push channels hand it every answer and rely on each
// call finishing before the next. An answer that asks for a newer client, or
// that shows a second copy of the game running, stops here and goes to Game.
// Otherwise its parts are applied in a fixed order: the player records (the
// signed-in player's first), the global and support sections, the drops, the
// switches, a forced change of account, a server message, the server windows,
// what a payment delivered and the bank positions whose purchase ended. A
// forced change of account reloads the game, so the rest of that answer is
// not applied to the player being left.

#include "engine/core/Event.h"
#include "engine/core/Promise.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

class BaseApiResponse;
struct ItemCount;
struct ServerUser;

class ServerDataUpdater {
public:
    // Nothing happens without a signed-in player or while the request manager is invalid.
    void Update(const BaseApiResponse& response);

    // The held payment lock, or a resolved promise without one.
    engine::Promise<void> WaitToUnlockPayment() const;
    // Releases any held lock, then holds a new one: payment rewards wait for it.
    void LockPaymentPromise();
    // Releases the held lock and forgets it.
    void UnlockPaymentPromise();
    // Holds a new lock that `promise` releases when it resolves.
    void LockPaymentByPromise(engine::Promise<void> promise);

    // Raised synchronously with each answer that passed the checks, before it is applied.
    engine::Event<const BaseApiResponse&> Updated;
    // Raised once for each player record of an answer; each player takes its own.
    engine::Event<const ServerUser&> UpdatedUser;
    // Resolved when a payment's reward is shown, then replaced by a pending one.
    engine::Promise<void> PaymentPromise;
    // Purchase windows set it around a purchase; the payment reward reads it.
    bool MinimizeOnTopPaymentReward = false;

private:
    // One part of an answer; false stops the rest of the answer.
    using Step = bool (ServerDataUpdater::*)(const BaseApiResponse&);

    static bool CanApply();
    // "fv" names a version newer than the running one, compared part by part.
    static bool NeedsNewerVersion(const BaseApiResponse& response);
    // The answer's session key differs from the stored one in a loaded game,
    // and the answer does not hand out a new key.
    static bool IsSecondCopy(const BaseApiResponse& response);

    bool ApplyUsers(const BaseApiResponse& response);
    bool ApplyGlobal(const BaseApiResponse& response);
    bool ApplyDrops(const BaseApiResponse& response);
    bool ApplySwitches(const BaseApiResponse& response);
    bool ApplyForceChangeUid(const BaseApiResponse& response);
    bool ApplyMessage(const BaseApiResponse& response);
    bool ApplyWindows(const BaseApiResponse& response);
    bool ApplyPayment(const BaseApiResponse& response);
    bool ApplyPaymentPositions(const BaseApiResponse& response);

    void RaiseUser(const std::string& uid, const ServerUser& record);
    // Stores the new credentials and reloads the game with a new session.
    static void OnForceChangeUid(const std::string& uid, const std::string& authKey);
    // False when the command changed the account.
    static bool RunCommand(const std::string& command, const std::vector<std::string>& arguments);
    // Opens the payment's reward window, then settles PaymentPromise.
    void ShowPaymentReward(const std::vector<ItemCount>& paid);

    static constexpr std::array<Step, 9> Steps{&ServerDataUpdater::ApplyUsers, &ServerDataUpdater::ApplyGlobal,
        &ServerDataUpdater::ApplyDrops, &ServerDataUpdater::ApplySwitches, &ServerDataUpdater::ApplyForceChangeUid,
        &ServerDataUpdater::ApplyMessage, &ServerDataUpdater::ApplyWindows, &ServerDataUpdater::ApplyPayment,
        &ServerDataUpdater::ApplyPaymentPositions};

    std::optional<engine::Promise<void>> _lockPaymentPromise;
};
