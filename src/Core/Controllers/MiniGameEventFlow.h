#pragma once
// The steps a mini-game event's controller shares with the other events: the
// commands that wait for their answer behind a late loader, and the reward
// chain at the event's end (room reward, pass rewards, rating reward, end of
// event). An event's controller gives the hooks: its state, its lobby and its
// premium window.

#include "Network/Queries/Operations/OperationAnswers.h"
#include "User/MiniGames/MiniGameEventSteps.h"

#include "engine/core/Promise.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

class AbstractWindow;
class BaseApiResponse;
class CurrentMiniGame;
class GlobalMiniGame;
class MiniGameThreshold;
struct ManyDataResponse;
class UserMiniGameData;

class MiniGameEventFlow : public MiniGameEventSteps {
public:
    using Answer = std::shared_ptr<BaseApiResponse>;
    using Command = std::shared_ptr<OperationAnswers<BaseApiResponse>>;

    // The loader shows only when the answer is later than this.
    static constexpr float LOADER_DELAY = 0.5f;
    static constexpr int TAB_RATING = 3;
    static constexpr int TAB_REWARDS = 4;

    // --- What each event gives
    virtual std::shared_ptr<GlobalMiniGame> Event() const = 0;
    // Resolves once the event's files are there. A failed download leaves it
    // pending or rejects it, by event; either way nothing waiting on it goes on.
    virtual engine::Promise<void> GetGameResources() = 0;
    virtual bool IsMainWindowOpen() const = 0;
    virtual void CloseMainWindow() = 0;
    // Resolved when the lobby's rewards tab has centred its scroll (at once without one).
    virtual engine::Promise<void> RewardsCentred() const = 0;
    // After each pass-threshold answer.
    virtual void AfterThresholdAnswer() {}
    // The input lock key held while the rewards tab scrolls; none when empty.
    virtual std::string LockKey() const = 0;
    // Whether the wait for the rewards tab's scroll gives up after a second.
    virtual bool CentringWaitIsLimited() const { return true; }
    // Whether a bought pass tells its buyer only once the items it took have been shown.
    virtual bool BuyWaitsForPassRewards() const { return false; }
    // Whether a command waiting for its answer shows the late loader.
    virtual bool ShowsLoader() const { return true; }
    virtual void ShowPremiumWindow(std::function<void()> onBuy, std::function<void()> onClose) = 0;

    // --- Shared steps
    std::shared_ptr<CurrentMiniGame> Room() const;
    std::shared_ptr<UserMiniGameData> Me() const;

    // Sends alone behind the late loader; `ownStep` runs on the answer before it is applied.
    engine::Promise<Answer> SendAwaited(Command command, std::function<void(const Answer&)> ownStep = nullptr);

    // One pass reward ("ptid" when premium, else "tid"), or every due one when
    // `threshold` is none; rejected at once, sending nothing, for one that cannot complete.
    engine::Promise<Answer> OnGetThreshold(const std::shared_ptr<MiniGameThreshold>& threshold, bool isPremium);
    engine::Promise<void> OnGetRoomReward();
    engine::Promise<Answer> OnGetRatingReward();
    engine::Promise<Answer> OnEndEvent();
    engine::Promise<void> GetRating(int type);

    engine::Promise<void> TryGetThresholds() override;
    engine::Promise<void> GetAllThresholdsWithYouGotWindow();
    engine::Promise<void> TryGetRoomReward() override;
    engine::Promise<void> TryGetRatingReward() override;
    engine::Promise<void> TryEndEvent() override;

    // The event's premium pass offer: a bought pass takes every open threshold
    // and tells `onBuy`, at once or after the items window, by event.
    void OpenPremiumWindow(std::function<void()> onBuy, std::function<void()> onClose);
    // The skip-tutorial dialog: playing again resets the keys, starts the due
    // tutorials and raises the open lobby's window-open event again; skipping
    // completes the keys.
    void OpenSkipTutor(std::function<void()> resetTutors, std::function<void()> completeTutors,
        std::function<AbstractWindow*()> openLobby);

    // Stores each downloaded file of `gameType`; a file that does not read is
    // logged and skipped, so it costs the event none of the others.
    static void StoreStaticFiles(std::string_view eventType, const std::string& gameType, const ManyDataResponse& answer);

    // The event's main type, which names its reward commands.
    std::string MainType() const;
};
