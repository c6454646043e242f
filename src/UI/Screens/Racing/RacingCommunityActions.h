#pragma once
// What a racing community's card and hint do for the signed-in player: its
// rating details, a visit, and whether each is offered.

#include "UI/Hints/IRacingCommunityActions.h"

class RacingCommunityActions : public IRacingCommunityActions {
public:
    bool IsOwnCommunity(const RacingCommunity& community) const override;
    bool CanSeeDetails() const override;
    // The community's race data ("cmmntraceinfo").
    engine::Promise<void> RequestDetails(const RacingCommunity& community) override;
    void OpenInternalRating(const RacingCommunity& community) override;
    void Visit(const RacingCommunity& community) override;
};
