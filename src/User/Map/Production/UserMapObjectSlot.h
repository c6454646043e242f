#pragma once
// The slot of a production building: it carries out the local half of running,
// finishing, collecting and cancelling after its owner's checks. In a queue
// building the emptied slot moves to the end of the queue.

#include "User/Map/Production/UserMapObjectSlotBase.h"

#include <cstdint>

class UserMapObjectSlot : public UserMapObjectSlotBase {
public:
    // A sped-up contract ends this many seconds before now.
    static constexpr std::int64_t SPEEDUP_CONTRACT_DELTA = 2;

    using UserMapObjectSlotBase::UserMapObjectSlotBase;

    void RunContract(std::shared_ptr<const ::Contract> contract, bool useBuff) override;
    // Ready at once, while the full time still holds the whole duration.
    void RunInstantFakeContract(std::shared_ptr<const ::Contract> contract, bool useBuff);
    void SpeedupContract() override;
    // The full drop goes to the player's items.
    void CollectContract() override;
    // Nothing is given back.
    void RemoveContract() override;

private:
    // Start and duration of a contract run now; returns the duration.
    int Start(const ::Contract& contract, bool useBuff, std::int64_t& start) const;
    void Empty();
    void RotateQueue();
};
