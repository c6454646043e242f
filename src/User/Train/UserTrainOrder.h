#pragma once
// One box of a train wagon: the item it asks for, its reward, and the commands
// that fill it, on the player's own train or as help on a friend's.

#include "Network/Sockets/AliveGuard.h"
#include "Static/Items/ItemCount.h"

#include "engine/core/Promise.h"

#include <memory>
#include <vector>

class AdOptions;
class UserPartnersPoint;
class UserTrainGroup;
class UserTrainOrders;
class UserWishTrain;
struct ServerTrainOrder;

class UserTrainOrder {
public:
    explicit UserTrainOrder(int id, UserTrainGroup* group = nullptr) : Id(id), Group(group) {}

    int Id;
    // The wagon holding the box.
    UserTrainGroup* Group;
    ItemCount NeedItem;
    std::vector<ItemCount> Reward;
    bool IsCompleted = false;

    void Update(const ServerTrainOrder& data);

    // A filled box cannot be filled again; an advert fills any other, a ticket
    // needs one held, otherwise the items asked for must be held.
    bool CanComplete(bool forTicket, const AdOptions* adPoint) const;
    // Fills the box on the owner's train; on a friend's train it helps with a
    // requested box, the reward dropping from the world position x, y, z.
    // Rejected with "Can't complete" or "No wish".
    engine::Promise<void> CompletePromise(float x, float y, float z, bool byTicket, const AdOptions* adOptions);
    // Fills a friend's requested box from the helping player's stock; false
    // when this box was helped already.
    bool SendHelp(bool byTicket, float x = 0, float y = 0, float z = 0);
    // Posts a help request for the box; rejected for a filled box.
    engine::Promise<void> AskHelp(const AdOptions* adOptions);
    bool CanAskHelp() const;
    bool CanAskHelpAdv() const;
    // The owner's help request for this box, or null.
    std::shared_ptr<UserWishTrain> TryGetWish() const;

private:
    UserTrainOrders* Train() const;
    // Queues the box's command and pays for it; `doubled` is the window's doubling advert.
    engine::Promise<void> SendComplete(bool byTicket, const AdOptions* adOptions, const AdOptions* doubled,
        const std::shared_ptr<UserPartnersPoint>& partner);

    // A friend's box is never marked filled here, so the help given is kept apart.
    bool _helpSent = false;
    AliveGuard _alive;
};
