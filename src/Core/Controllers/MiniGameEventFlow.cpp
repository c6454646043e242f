/*
 * Sends the reward, rating and end requests of a mini-game event and plays the chain of windows
 * around them. Requests pass through SendAwaited, which applies the answer to the game's data
 * before the returned promise resolves, so later steps read updated state. The Try methods wait
 * for GetGameResources, look at the room and the player, and resolve without a reward request when
 * nothing is due, which lets a caller run them one after another. Room and player are looked up
 * from Event() at each use and may be null. Steps capture the flow by raw pointer, so it has to
 * live until they have finished.
 */
#include "Core/Controllers/MiniGameEventFlow.h"

#include "Core/Locker.h"
#include "Game.h"
#include "GameLogger.h"
#include "Network/Queries/BaseApiResponse.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/MiniGames/MiniGameEndOperation.h"
#include "Network/Queries/Operations/Api/MiniGames/MiniGameRatingOperation.h"
#include "Network/Queries/Operations/Api/MiniGames/MiniGameRatingRewardOperation.h"
#include "Network/Queries/Operations/Api/MiniGames/MiniGameRewardOperation.h"
#include "Network/Queries/Operations/Api/MiniGames/MiniGameThresholdRewardOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Network/Queries/ServerObjects/StaticData/ManyDataResponse.h"
#include "UI/ControlElements/Loader.h"
#include "UI/DropController.h"
#include "UI/HUD/HUD.h"
#include "Tutors/TutorController.h"
#include "UI/Screens/MiniGame/MiniGameEndEventWindow.h"
#include "UI/Screens/MiniGame/MiniGamePassMainPremiumWindow.h"
#include "UI/Screens/MiniGame/MiniGameRewardGlobalRatingWindow.h"
#include "UI/Screens/MiniGame/MiniGameRoomRewardWindow.h"
#include "UI/Screens/MiniGame/MiniGameSkipTutorWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsWindow.h"
#include "User/GameChecks.h"
#include "User/MiniGames/CurrentMiniGame.h"
#include "User/MiniGames/GlobalMiniGame.h"
#include "User/MiniGames/GlobalMiniGames.h"
#include "User/MiniGames/MiniGameRating.h"
#include "User/MiniGames/MiniGameThreshold.h"
#include "User/MiniGames/MiniGameThresholds.h"
#include "User/MiniGames/UserMiniGameData.h"
#include "Static/Items/ItemCount.h"
#include "Static/StaticData.h"
#include "User/ServerDataUpdater.h"
#include "Utils/Utils.h"

#include "engine/core/Screen.h"

#include <stdexcept>
#include <utility>

namespace {

void ApplyFlowAnswer(const MiniGameEventFlow::Answer& answer)
{
    if (answer != nullptr && Game::ServerDataUpdater != nullptr) {
        Game::ServerDataUpdater->Update(*answer);
    }
}

// Copies of a promise share one state, so resolving this copy resolves the promise the caller
// returned. Only success is passed on; a rejected step leaves the result pending.
void ResolveFlowWhen(engine::Promise<void> step, engine::Promise<void> result)
{
    step.Then([result]() mutable { result.Resolve(); }).Done();
}

} // namespace

// Looked up anew on each call, so after a wait the room can differ from the one read before it, or
// be null.
std::shared_ptr<CurrentMiniGame> MiniGameEventFlow::Room() const
{
    const auto event = Event();
    return event != nullptr ? event->CurrentMiniGame : nullptr;
}

std::shared_ptr<UserMiniGameData> MiniGameEventFlow::Me() const
{
    const auto room = Room();
    return room != nullptr ? room->CurrentUser() : nullptr;
}

void MiniGameEventFlow::StoreStaticFiles(
    std::string_view eventType, const std::string& gameType, const ManyDataResponse& answer)
{
    if (Game::Static == nullptr) {
        return;
    }
    for (const auto& [name, file] : answer.Files) {
        // The try block sits inside the loop, so one unreadable file is logged and the remaining
        // ones are still stored.
        try {
            // A file without data is passed as a null pointer rather than skipped. The pointer
            // refers into the answer, which the caller owns.
            Game::Static->UpdateMiniGames(eventType, gameType, name, file.Data ? &*file.Data : nullptr);
        } catch (const std::exception& error) {
            GameLogger::error("[MiniGameEventFlow] " + name + " of " + gameType + " does not read: " + error.what());
        }
    }
}

// The fallback type goes into requests made while there is no event, so the operations here always
// have a type to send.
std::string MiniGameEventFlow::MainType() const
{
    const auto event = Event();
    return event != nullptr ? event->MainGameType : std::string("submarine");
}

// On success the order is fixed: the caller's own step, the update of the game's data, the end of
// the loader, then the result. Handlers attached to the returned promise therefore see the updated
// data and no pending loader. On failure neither the own step nor the update runs, and the error
// is passed on through the result.
engine::Promise<MiniGameEventFlow::Answer> MiniGameEventFlow::SendAwaited(
    Command command, std::function<void(const Answer&)> ownStep)
{
    QueryManager* queries = Game::Network != nullptr ? Game::Network->QueryManager.get() : nullptr;
    // The returned promise stays pending, so neither the success nor the error handlers of the
    // caller run.
    if (queries == nullptr) {
        // Like a request that is never answered.
        return engine::Promise<Answer>();
    }
    // Exists even when no loader is shown; resolving it then has no one to tell.
    engine::Promise<void> loaderPromise;
    if (::Loader* loader = ShowsLoader() ? Game::Loader() : nullptr) {
        loader->ShowByPromise(loaderPromise, LOADER_DELAY, false);
    }
    engine::Promise<Answer> result;
    queries->RequestFirstAnswer<BaseApiResponse>(std::move(command), true)
        .Done([result, loaderPromise, ownStep = std::move(ownStep)](const Answer& answer) mutable {
            // Must come before the answer is applied: OnEndEvent clears the old event state here,
            // and clearing it afterwards could wipe what the answer has just brought.
            if (ownStep) {
                ownStep(answer);
            }
            ApplyFlowAnswer(answer);
            // The loader also holds this promise, so it is resolved only if it is still pending.
            if (loaderPromise.IsPending()) {
                loaderPromise.Resolve();
            }
            result.Resolve(answer);
        },
            [result, loaderPromise](const std::exception_ptr& error) mutable {
            // The request layer has shown its own window; the loader goes away.
            if (loaderPromise.IsPending()) {
                loaderPromise.Resolve();
            }
            result.Reject(error);
        });
    return result;
}

// A null threshold is a valid argument: it is sent as id 0, which GetAllThresholdsWithYouGotWindow
// uses to take everything due in one request. A given threshold that cannot be completed is
// rejected before any request is sent.
engine::Promise<MiniGameEventFlow::Answer> MiniGameEventFlow::OnGetThreshold(
    const std::shared_ptr<MiniGameThreshold>& threshold, bool isPremium)
{
    if (threshold != nullptr && !threshold->CanComplete()) {
        return engine::Promise<Answer>::Rejected(std::make_exception_ptr(std::runtime_error("threshold cannot complete")));
    }
    const int id = threshold != nullptr ? threshold->Id : 0;
    return SendAwaited(std::make_shared<MiniGameThresholdRewardOperation>(MainType(), id, isPremium))
        .Then([this](const Answer& answer) {
            // Runs after the answer has been applied, so it can rely on the new threshold state.
            AfterThresholdAnswer();
            return answer;
        });
}

engine::Promise<void> MiniGameEventFlow::OnGetRoomReward()
{
    return SendAwaited(std::make_shared<MiniGameRewardOperation>(MainType()))
        .Then([](const Answer&) {});
}

engine::Promise<MiniGameEventFlow::Answer> MiniGameEventFlow::OnGetRatingReward()
{
    return SendAwaited(std::make_shared<MiniGameRatingRewardOperation>(MainType()));
}

engine::Promise<MiniGameEventFlow::Answer> MiniGameEventFlow::OnEndEvent()
{
    // Held weakly, so a pending request does not keep the event alive; if it is gone when the
    // answer comes, there is nothing to clear.
    const std::weak_ptr<GlobalMiniGame> event = Event();
    return SendAwaited(std::make_shared<MiniGameEndOperation>(MainType()),
        [event](const Answer&) {
            if (const auto state = event.lock()) {
                state->Clear();
            }
        });
}

engine::Promise<void> MiniGameEventFlow::GetRating(int type)
{
    const std::weak_ptr<GlobalMiniGame> event = Event();
    // The type is stored before the answer is applied, so the rating already knows which type was
    // asked for when the new data arrives.
    return SendAwaited(std::make_shared<MiniGameRatingOperation>(MainType(), type),
        [event, type](const Answer&) {
            const auto state = event.lock();
            if (state != nullptr && state->Rating != nullptr) {
                state->Rating->SetLastType(type);
            }
        })
        .Then([](const Answer&) {});
}

// Shows the rewards tab, waits until the rewards are centred, then either takes everything due or
// offers the premium pass first. The result resolves at the end of whichever path was taken, or at
// once when there is nothing to open.
engine::Promise<void> MiniGameEventFlow::TryGetThresholds()
{
    engine::Promise<void> result;
    GetGameResources().Done([this, result]() mutable {
        const auto room = Room();
        const auto thresholds = room != nullptr ? room->Thresholds : nullptr;
        // Both conditions are needed: even with no threshold waiting to be opened, a score that
        // reaches a premium reward is a reason to show the offer.
        if (thresholds == nullptr
            || (thresholds->GetNeedOpenThresholds(true).empty() && !thresholds->HaveScoreToOpenPremiumReward())) {
            CloseMainWindow();
            result.Resolve();
            return;
        }
        // Both flags are read before the waits, so the later choice rests on the state as it was
        // when the window was shown.
        const bool premiumBought = thresholds->IsPremiumBought;
        const bool premiumToOpen = thresholds->HaveScoreToOpenPremiumReward();
        ShowMainWindow(TAB_REWARDS, false);
        // The key is kept and captured, so the same key is unlocked later. An empty key means this
        // flow takes no lock.
        const std::string key = LockKey();
        if (Game::Locker != nullptr && !key.empty()) {
            Game::Locker->Lock(key);
        }
        Utils::Wait(1)
            .Then([this] {
                // The window may have been closed during the wait, and then there is no centring
                // to wait for.
                if (!IsMainWindowOpen()) {
                    return engine::Promise<void>::Resolved();
                }
                // The race ends with whichever finishes first, so a centring that never reports
                // cannot keep the lock held in the limited case.
                return CentringWaitIsLimited() ? engine::Promise<void>::Race({Utils::Wait(1), RewardsCentred()})
                                               : RewardsCentred();
            })
            .Done([this, result, key, premiumBought, premiumToOpen]() mutable {
                if (Game::Locker != nullptr && !key.empty()) {
                    Game::Locker->Unlock(key);
                }
                auto takeAll = [this, result]() mutable {
                    CloseMainWindow();
                    ResolveFlowWhen(GetAllThresholdsWithYouGotWindow(), result);
                };
                // With the pass bought, or no premium reward reached, everything is taken
                // directly. Only an unbought pass with a reached premium reward leads to the offer
                // below.
                if (premiumBought || !premiumToOpen) {
                    takeAll();
                    return;
                }
                // The two callbacks are separate lambdas, so they share the flag through a
                // pointer. After a purchase the flag is true and the close callback does nothing;
                // closing without buying takes the due rewards there.
                auto bought = std::make_shared<bool>(false);
                ShowPremiumWindow(
                    [this, result, bought]() mutable {
                        // The purchase's own step already takes every due reward.
                        *bought = true;
                        CloseMainWindow();
                        result.Resolve();
                    },
                    [bought, takeAll]() mutable {
                        if (!*bought) {
                            takeAll();
                        }
                    });
            });
    });
    return result;
}

// The returned promise follows the one from the items window, not just the request, so a caller
// that waits for it continues only once that window's step is done.
engine::Promise<void> MiniGameEventFlow::GetAllThresholdsWithYouGotWindow()
{
    const std::weak_ptr<GlobalMiniGame> event = Event();
    return OnGetThreshold(nullptr, false).Then([event](const Answer& answer) {
        if (const auto state = event.lock()) {
            GlobalMiniGames::TriggerEventOnPassPremiumBought(state->Offer.get());
        }
        // A null answer or one without a drop gives an empty list, and the window step is still
        // called with it.
        std::vector<ItemCount> drop;
        if (answer != nullptr) {
            drop = answer->GetDrop().value_or(std::vector<ItemCount>{});
        }
        return YouGotItemsWindow::Of(std::move(drop), YouGotItemsWindow::TYPE_GOT);
    });
}

engine::Promise<void> MiniGameEventFlow::TryGetRoomReward()
{
    engine::Promise<void> result;
    GetGameResources().Done([this, result]() mutable {
        const auto room = Room();
        const auto me = Me();
        // The room first: its track is read only when there is one.
        const auto first = room != nullptr && room->Thresholds != nullptr ? room->Thresholds->GetById(1) : nullptr;
        const bool firstTaken = first != nullptr && first->EndFree;
        // The room prize is due only when threshold 1 has its free reward taken and the player has
        // not received the prize yet. If EndFree is false on that threshold, the chain moves on
        // without a window or request.
        if (room == nullptr || me == nullptr || !firstTaken || me->IsGotPrize) {
            result.Resolve();
            return;
        }
        ShowMainWindow(TAB_RATING, false);
        Utils::Wait(1).Done([this, result]() mutable {
            // The request is sent before the window is created, and the window's callback then
            // waits for it. The result resolves only when both have happened, whichever comes
            // first.
            engine::Promise<void> command = OnGetRoomReward();
            MiniGameRoomRewardWindow::Of(Room(), [command, result]() mutable { ResolveFlowWhen(command, result); });
        });
    });
    return result;
}

engine::Promise<void> MiniGameEventFlow::TryGetRatingReward()
{
    engine::Promise<void> result;
    GetGameResources().Done([this, result]() mutable {
        const auto me = Me();
        // TakeRewardByRating is an optional, and only its presence is tested: whatever value it
        // holds, the rating reward is not requested again.
        if (Room() == nullptr || me == nullptr || me->TakeRewardByRating.has_value()) {
            result.Resolve();
            return;
        }
        OnGetRatingReward().Done([this, result](const Answer& answer) mutable {
            ResolveFlowWhen(MiniGameRewardGlobalRatingWindow::OfData(Room(), answer.get()), result);
        });
    });
    return result;
}

engine::Promise<void> MiniGameEventFlow::TryEndEvent()
{
    const auto event = Event();
    // Without an event, or before its prize has been received, the end request is not sent and the
    // chain only waits for the resources.
    if (event == nullptr || !event->IsGotPrize()) {
        return GetGameResources();
    }
    // Taken before the end request, because OnEndEvent clears the event state before the handler
    // below runs. The shared pointer keeps the room available for the window.
    const std::shared_ptr<CurrentMiniGame> room = Room();
    engine::Promise<void> result;
    GetGameResources().Done([this, result, room]() mutable {
        OnEndEvent().Done([result, room](const Answer& answer) mutable {
            const std::optional<std::vector<ItemCount>> drop = answer != nullptr ? answer->GetDrop() : std::nullopt;
            // An absent drop ends the chain here; a present but empty one ends it further down,
            // where the reward list turns out empty.
            if (!drop) {
                result.Resolve();
                return;
            }
            std::vector<ItemCount> reward;
            // The drop can hold negative counts for what was taken, so only positive ones go into
            // the reward: from +5 and -3 the reward keeps 5.
            for (const ItemCount& entry : *drop) {
                if (entry.Count > 0) {
                    reward.push_back(entry);
                }
            }
            // What the end took, shown as positive amounts.
            std::vector<ItemCount> taken = GameChecks::GetSellItems(*drop);
            // The counts come back negative, so the sign is turned: -3 is shown as 3.
            for (ItemCount& entry : taken) {
                entry.Count = -entry.Count;
            }
            // Items that were only taken do not open the window; it needs at least one reward.
            if (reward.empty()) {
                result.Resolve();
                return;
            }
            auto onHide = [reward, result]() mutable {
                if (HUD* hud = Game::HUD.Get()) {
                    // The middle of the screen: 1920 by 1080 gives 960 and 540. Converting before
                    // dividing keeps the half of an odd size, so 1081 gives 540.5.
                    const engine::Vector3 middle{static_cast<float>(engine::Screen::Width()) / 2.0f,
                        static_cast<float>(engine::Screen::Height()) / 2.0f, 0};
                    hud->DropController().DropItems(reward, middle);
                }
                // Outside the HUD check, so the chain goes on even when there is no HUD to drop
                // the items on.
                result.Resolve();
            };
            // The window receives its own copy of onHide, so the local one still holds the reward
            // and the result if no window is returned.
            if (MiniGameEndEventWindow::Of(room, taken, reward, onHide) == nullptr) {
                // The payment still flies and the chain goes on without the window.
                onHide();
            }
        });
    });
    return result;
}

// A purchase makes due rewards available, so they are taken before or alongside the call to onBuy;
// callers must not request them again. BuyWaitsForPassRewards decides whether onBuy waits for that
// step.
void MiniGameEventFlow::OpenPremiumWindow(std::function<void()> onBuy, std::function<void()> onClose)
{
    auto afterBuy = [this, onBuy = std::move(onBuy)] {
        auto tell = [onBuy] {
            if (onBuy) {
                onBuy();
            }
        };
        const engine::Promise<void> taken = GetAllThresholdsWithYouGotWindow();
        if (BuyWaitsForPassRewards()) {
            // In the waiting case onBuy runs only after the rewards step succeeds; a failure ends
            // here without calling it.
            taken.Done(std::move(tell), [](const std::exception_ptr&) {});
            return;
        }
        // The rewards step runs on its own here, and the empty handlers mean its outcome does not
        // affect onBuy, which is called right away.
        taken.Done([] {}, [](const std::exception_ptr&) {});
        tell();
    };
    if (MiniGamePassMainPremiumWindow::Of(Room(), std::move(afterBuy), std::move(onClose)) == nullptr) {
        GameLogger::warning("[MiniGameEventFlow] The premium window was refused");
    }
}

// The callbacks resetTutors and openLobby are called without a check once the tutorial is chosen,
// and calling an empty std::function throws, so both must be set.
void MiniGameEventFlow::OpenSkipTutor(std::function<void()> resetTutors, std::function<void()> completeTutors,
    std::function<AbstractWindow*()> openLobby)
{
    auto onTutor = [resetTutors = std::move(resetTutors), openLobby = std::move(openLobby)] {
        // The reset has to come before Check, so that the tutorials are looked at in their reset
        // state.
        resetTutors();
        if (TutorController* tutors = Game::Tutor()) {
            tutors->Check();
        }
        WindowsController* windows = Game::Windows();
        // The lobby is opened even when there is no windows controller; only the open event
        // depends on it. That event is raised after the tutorial check, so its listeners meet the
        // reset tutorials with the lobby already there.
        if (AbstractWindow* lobby = openLobby(); lobby != nullptr && windows != nullptr) {
            windows->TriggerWindowOpenEvent(lobby);
        }
    };
    MiniGameSkipTutorWindow::Of(Room(), std::move(onTutor), std::move(completeTutors));
}
