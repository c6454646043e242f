#pragma once
// One place where one contract runs: the contract, its end time and its full
// duration. Every state is worked out from the end time and the game clock at
// each query, so no timer runs in the slot.

#include "engine/core/Reactive.h"

#include <cstdint>
#include <memory>
#include <string>

class Contract;

class UserMapObjectSlotAbstract {
public:
    // Main tutorial steps at which a contract never finishes by itself.
    static constexpr int TUTOR_RUN_CHICKEN_FOOD = 11;
    static constexpr int TUTOR_SPEEDUP_CHICKEN_FOOD = 12;
    static constexpr int TUTOR_SPEEDUP_CHICKEN = 15;

    explicit UserMapObjectSlotAbstract(int id) : Id(id) {}
    virtual ~UserMapObjectSlotAbstract() = default;
    UserMapObjectSlotAbstract(const UserMapObjectSlotAbstract&) = delete;
    UserMapObjectSlotAbstract& operator=(const UserMapObjectSlotAbstract&) = delete;

    // The premium price of finishing now; the largest int when the contract has no price.
    virtual int GetMoney2ForSpeedUp() const;
    virtual bool IsFree() const;
    virtual bool IsReady() const;
    virtual std::int64_t TimeLeft() const;
    virtual std::int64_t TimePast() const;
    virtual void RunContract(std::shared_ptr<const ::Contract> contract, bool useBuff) = 0;
    virtual void SpeedupContract() = 0;
    virtual void CollectContract() = 0;
    virtual void RemoveContract() {}

    bool IsRunning() const;
    bool HasContract() const { return Contract.Value() != nullptr; }
    // A server record arrived for the slot.
    void Update(std::shared_ptr<const ::Contract> contract, std::int64_t contractTime);
    // Percent for the progress bar, 1..100 while running.
    int GetProgress() const;
    // Growth picture 0..3 of fields and trees.
    int GetPhase() const;
    std::string ToString() const;

    int Id = 0;
    engine::ReactiveProperty<std::shared_ptr<const ::Contract>> Contract;
    std::int64_t Time = 0;
    int ContractFullTime = 0;

protected:
    // The share of the full time that has passed; none without a full time.
    bool PastShare(float& share) const;
};
