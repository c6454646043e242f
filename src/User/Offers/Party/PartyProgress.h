#pragma once
// How far a party has come: its stage, the stars collected and the stars that
// drain away at a fixed rate while they are collected. Enough stars bring the
// main guest for the main guest's time; the party's timer ends timed stages.

#include "User/Offers/Party/PartyStage.h"

#include "engine/core/Promise.h"

#include <cstdint>
#include <memory>

struct PartyProgressData;
class UserStoryOfferParty;

class PartyProgress : public std::enable_shared_from_this<PartyProgress> {
public:
    explicit PartyProgress(const UserStoryOfferParty* party = nullptr) : Party(party) {}

    PartyStage Stage = PartyStage::StarsCollect;
    std::int32_t NeedStars = 0;
    // Collecting: the moment the star loss counts from; timed stages: their end.
    std::int64_t LastTime = 0;
    // One star-loss interval, seconds; also the length of a cool-down started here.
    std::int32_t RemoveInterval = 0;
    std::int32_t RemoveStarsCount = 0;
    // Collected, before the loss is taken off.
    std::int32_t Stars = 0;
    // The owner outlives its progress.
    const UserStoryOfferParty* Party = nullptr;

    // A server stage is taken as it is: only the event is raised, on the party island.
    void Update(const PartyProgressData* data);
    // Reaching the needed stars while collecting brings the main guest; nothing is sent.
    void Add(std::int32_t count);
    void SetStage(PartyStage stage, bool byTimer);
    // Alone, with the input lock; resolved once the answer is applied.
    engine::Promise<void> SendStage(PartyStage stage) const;

    bool IsStageStarsCollect() const { return Stage == PartyStage::StarsCollect; }
    bool IsStageMainGuest() const { return Stage == PartyStage::MainGuest; }
    bool IsStageCoolDown() const { return Stage == PartyStage::CoolDown; }

    std::int32_t DownStarsCount() const;
    // Never below 0; the needed stars while the main guest is there.
    std::int32_t StarsCount() const;
    // Collecting: the next star loss; timed stages: their end.
    std::int64_t NextTime() const;
    // Seconds from now to NextTime.
    std::int64_t Timer() const;

private:
    void AfterStageChange();
    void RaiseStageChanged();
    std::int32_t MainGuestTime() const;
};
