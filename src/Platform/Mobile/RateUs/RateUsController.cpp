/*
 * Runs the in-app review as coroutines and opens the game's own rate window. ShowRateUs starts
 * ReviewRoutine, which awaits PrepareRoutine when playReviewInfo is empty and then launches the
 * review. The two routines share reviewManager and playReviewInfo, so the controller must outlive
 * a suspended routine.
 */
#include "Platform/Mobile/RateUs/RateUsController.h"

#include "Game.h"
#include "Network/Logs/ServerLogs.h"
#include "Platform/Mobile/PlatformMobile.h"
#include "UI/Screens/InfoScreen.h"
#include "UI/Screens/RateUs/RateUsWindow.h"
#include "User/UserData.h"
#include "User/UserSettings.h"
#include "Utils/Utils.h"

#include "engine/core/Log.h"

#include <string>

namespace {

void LogRequestError(int code)
{
    engine::Log::Write(engine::LogLevel::Error, "Cant load requestInfo: " + std::to_string(code));
}

void OnBadRateSend(int stars, const std::string& email, const std::string& message)
{
    ServerLogs::Feedback(stars, email, message);
    // The feedback is sent in any case, but the thanks need both texts: 2 stars with an empty
    // email are sent without a thank-you screen.
    if (!email.empty() && !message.empty()) {
        InfoScreen::Of("thanks", "rate_window_thanks", true, false, true);
    }
}

} // namespace

void RateUsController::ShowRateUs()
{
    ServerLogs::SendLog("RateUs: call");
    Utils::StartRoutine(ReviewRoutine());
}

void RateUsController::PrepareRateUs() { Utils::StartRoutine(PrepareRoutine()); }

bool RateUsController::NeedRateUs()
{
    return Game::User != nullptr && Game::User->Settings != nullptr && !Game::User->Settings->IsRatedUs();
}

void RateUsController::ShowVTROWindow()
{
    RateUsWindow::Of(
        [] {
            // Checked when the callback runs, since Game::Mobile may have changed after the window
            // opened.
            if (Game::Mobile != nullptr) {
                Game::Mobile->GoToStore();
            }
        },
        OnBadRateSend, [] {});
}

engine::Routine RateUsController::PrepareRoutine()
{
    reviewManager = std::make_shared<ReviewManagerStandIn>();
    const ReviewManagerStandIn::RequestResult result = co_await reviewManager->RequestReviewFlow();
    // An error leaves playReviewInfo as it was, and the caller learns of the failure only from
    // that.
    if (result.Error) {
        LogRequestError(*result.Error);
        co_return;
    }
    playReviewInfo = result.Info;
}

engine::Routine RateUsController::ReviewRoutine()
{
    if (!playReviewInfo) {
        co_await PrepareRoutine();
    }
    // Still empty after preparing means the request failed and was already logged.
    if (!playReviewInfo) {
        co_return;
    }
    // Holds the manager and information of this launch, whatever a routine started meanwhile does.
    const std::shared_ptr<ReviewManagerStandIn> manager = reviewManager;
    const ReviewManagerStandIn::ReviewInfo info = *playReviewInfo;
    const std::optional<int> error = co_await manager->LaunchReviewFlow(info);
    // Cleared before the error check, so a failed launch also makes the next one request again.
    playReviewInfo.reset();
    if (error) {
        LogRequestError(*error);
        co_return;
    }
    ServerLogs::SendLog("RateUs: Android, no errors");
}
