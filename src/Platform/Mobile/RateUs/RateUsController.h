#pragma once
// Asks the player to rate the game through the store's in-app review when the
// game server asks for it. The game's own rate window is kept but switched off.

#include "Platform/Mobile/RateUs/ReviewManagerStandIn.h"

#include "engine/core/Routine.h"

#include <memory>
#include <optional>

class RateUsController {
public:
    virtual ~RateUsController() = default;

    // Sends "RateUs: call", then prepares when needed and launches the review.
    void ShowRateUs();
    // Prepares the review information, so that a later review starts without the request.
    void PrepareRateUs();
    // A player exists who has not rated yet.
    static bool NeedRateUs();
    static bool NeedVTROWindow() { return false; }
    void ShowVTROWindow();

private:
    engine::Routine PrepareRoutine();
    engine::Routine ReviewRoutine();

    std::shared_ptr<ReviewManagerStandIn> reviewManager;
    // Every launch uses fresh information.
    std::optional<ReviewManagerStandIn::ReviewInfo> playReviewInfo;
};
