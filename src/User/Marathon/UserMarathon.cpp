/*
 * Holds the marathon state sent by the server and gives out the current day's reward, either
 * plainly or after an advert. The reward window gets callbacks from ShowRewardScreen: the plain
 * take calls GetReward without options, while the advert goes through ShowAd, which passes the
 * advert's options to GetReward. Items are added locally without waiting for the server's answer.
 * Callbacks may outlive this object, so they test a token before using it.
 */
#include "User/Marathon/UserMarathon.h"

#include "Core/Ads/AdOptions.h"
#include "Game.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Marathon/MarathonGetRewardOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Network/Queries/ServerObjects/Marathon/ServerMarathon.h"
#include "Platform/Mobile/Advertising/AdvertisingController.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsWindow.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include "engine/core/Log.h"

#include <memory>
#include <string>

namespace {

// The server's lists are read by day: a day they do not reach is reported, never read past the end.
bool MarathonDayInList(int day, std::size_t size, const char* list)
{
    // Days count from 1: a list of 8 accepts 1 to 8. Without the lower bound, day 0 would pass the
    // size test and the callers would index at -1.
    if (day >= 1 && static_cast<std::size_t>(day) <= size) {
        return true;
    }
    engine::Log::Write(engine::LogLevel::Error,
        "[UserMarathon] day " + std::to_string(day) + " is outside " + list + " of " + std::to_string(size) + " days");
    return false;
}

} // namespace

void UserMarathon::Update(const ServerMarathon* record)
{
    if (record == nullptr) {
        return;
    }
    if (record->Day) {
        CurDay = *record->Day;
    }
    if (record->NextDay) {
        NextDayTime = *record->NextDay;
    }
    if (record->Reward) {
        Rewards = *record->Reward;
    }
    if (record->RewardReceived) {
        RewardsReceived = *record->RewardReceived;
    }
}

// The pointer leads into Rewards, so it must not be kept across an Update that replaces the list.
const std::vector<ItemCount>* UserMarathon::GetRewardByDay(int day) const
{
    if (!Rewards || !MarathonDayInList(day, Rewards->size(), "the rewards")) {
        return nullptr;
    }
    return &(*Rewards)[static_cast<std::size_t>(day - 1)];
}

bool UserMarathon::WasRewardReceived(int day) const
{
    // An unknown state answers as received, so that no reward is offered on missing data.
    if (!RewardsReceived || !MarathonDayInList(day, RewardsReceived->size(), "the received flags")) {
        return true;
    }
    return (*RewardsReceived)[static_cast<std::size_t>(day - 1)];
}

bool UserMarathon::HaveTodayReward() const
{
    return RewardsReceived && Rewards && !WasRewardReceived(CurDay) && CurrentRewardItems() != nullptr;
}

void UserMarathon::ShowRewardScreen()
{
    const std::vector<ItemCount>* items = CurrentRewardItems();
    if (items == nullptr) {
        return;
    }
    auto showAd = [this, token = _alive.Token()](
                      const YouGotItemsWindow::AdAction& afterShow, const YouGotItemsWindow::AdAction& failure) {
        // The window can call this after the marathon is gone; then neither of its callbacks is
        // run.
        if (token.expired()) {
            return;
        }
        ShowAd().Done([afterShow, failure](bool watched) {
            // Either callback may be empty, hence the test before the call.
            const YouGotItemsWindow::AdAction& next = watched ? afterShow : failure;
            if (next) {
                next();
            }
        });
    };
    auto haveAd = [] {
        const AdvertisingController* adverts = Game::AdvertisingController();
        return adverts != nullptr && adverts->IsMarathonAdvPossible();
    };
    YouGotItemsWindow::Of(*items, YouGotItemsWindow::TYPE_GOT, [this, token = _alive.Token()] {
            // With the marathon gone the window still gets a finished promise, and nothing is
            // given.
            return token.expired() ? engine::Promise<void>::Resolved() : GetReward(nullptr);
        }, showAd, haveAd,
        UserAdType::AD_REWARD_MARATHON, true, true)
        .Done();
}

engine::Promise<bool> UserMarathon::ShowAd()
{
    AdvertisingController* adverts = Game::AdvertisingController();
    if (adverts == nullptr) {
        return engine::Promise<bool>::Resolved(false);
    }
    engine::Promise<bool> done;
    // The first handler runs when the advert completes and the second when its promise fails; each
    // path resolves the result, so the window is not left waiting.
    adverts->ShowAdPromise(UserAdType::AD_REWARD_MARATHON)
        .Done([this, done, token = _alive.Token()](const AdOptions& options) mutable {
            if (token.expired()) {
                done.Resolve(false);
                return;
            }
            // GetReward returns an already resolved promise, so true means the items were added,
            // not that the server has confirmed them.
            GetReward(&options).Done([done]() mutable { done.Resolve(true); });
        },
            [done](const std::exception_ptr&) mutable { done.Resolve(false); });
    return done;
}

engine::Promise<void> UserMarathon::GetReward(const AdOptions* adOptions)
{
    // This is the extra share for the advert; the call further down adds the ordinary one. A
    // reward of 10 of an item thus brings 20 with an advert and 10 without.
    if (adOptions != nullptr) {
        AddTodayReward();
    }
    if (Game::Network != nullptr && Game::Network->QueryManager != nullptr) {
        // A failed request is swallowed, and the items added locally stay.
        Game::Network->QueryManager->MultiRequest(std::make_shared<MarathonGetRewardOperation>(adOptions))
            .Catch([](const std::exception_ptr&) {});
    }
    AddTodayReward();
    return engine::Promise<void>::Resolved();
}

void UserMarathon::AddTodayReward() const
{
    const std::vector<ItemCount>* items = CurrentRewardItems();
    if (items != nullptr && Game::User != nullptr && Game::User->Items != nullptr) {
        Game::User->Items->AddItems(*items);
    }
}
