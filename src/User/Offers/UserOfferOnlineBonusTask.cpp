/*
 * Holds the state of one reward box and sends its claim. Server records and the owning offer's
 * timer both change Status, and GetReward sets it to the end state before it shows the reward
 * window. The window's buttons start the claim, while its answer is kept aside and reaches
 * ServerDataUpdater only after the window's promise has resolved.
 */
#include "User/Offers/UserOfferOnlineBonusTask.h"

#include "Core/Ads/CustomAdReward.h"
#include "Game.h"
#include "Network/Queries/BaseApiResponse.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Offers/OnlineBonusOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Network/Queries/ServerObjects/Offers/ServerOfferOnlineBonusTask.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsNewWindow.h"
#include "User/Offers/UserOfferOnlineBonus.h"
#include "User/ServerDataUpdater.h"

#include <memory>
#include <utility>

namespace {

using OnlineBonusAnswer = engine::Promise<std::shared_ptr<BaseApiResponse>>;

OnlineBonusAnswer SendOnlineBonusClaim(int offerId, int taskId, const AdOptions* adOptions)
{
    QueryManager* queries = Game::Network != nullptr ? Game::Network->QueryManager.get() : nullptr;
    // Without a query manager the claim resolves with a null answer, so the chain in GetReward
    // still completes and simply applies nothing.
    if (queries == nullptr) {
        return OnlineBonusAnswer::Resolved(nullptr);
    }
    return queries->RequestPromise(std::make_shared<OnlineBonusOperation>(offerId, taskId, adOptions), true);
}

} // namespace

UserOfferOnlineBonusTask::UserOfferOnlineBonusTask(int id, int advertId, UserOfferOnlineBonus* userOffer)
    : UserOffer(userOffer), AdvertId(advertId)
{
    // Id belongs to the base class, so it cannot stand in the initialiser list.
    Id = id;
}

bool UserOfferOnlineBonusTask::IsLast() const
{
    // Compares the id with the number of boxes, which works because ids count from 1: in a chain
    // of five, box 5 is the last.
    return UserOffer != nullptr && Id == UserOffer->MaxProgress();
}

void UserOfferOnlineBonusTask::Update(const ServerOfferOnlineBonusTask& record)
{
    if (record.Status) {
        Status = *record.Status;
    }
    if (record.Reward) {
        Reward = *record.Reward;
    }
    if (record.NeedTime) {
        NeedTime = *record.NeedTime;
    }
    if (record.AdvertId) {
        AdvertId = *record.AdvertId;
    }
    if (record.AdvertReward) {
        if (record.AdvertReward->Items) {
            AdvertReward = record.AdvertReward->Items;
        }
        // An empty key counts as not sent and keeps the text key held before.
        if (!record.AdvertReward->TranslKey.empty()) {
            AdvertTextKey = record.AdvertReward->TranslKey;
        }
        if (record.AdvertReward->TranslArgs) {
            AdvertTextArgs = record.AdvertReward->TranslArgs;
        }
    }
}

// The box is taken here at once; the claim that one of the window's two
// buttons sends is applied when the window has closed.
engine::Promise<void> UserOfferOnlineBonusTask::GetReward()
{
    CustomAdReward adReward = CustomAdReward::Of(AdvertId, AdvertTextKey, AdvertTextArgs, AdvertReward);
    SetOpened();
    // The ids are copied into the callbacks, which therefore never touch this box. The offer may
    // drop its boxes while the window is still open.
    const int offerId = UserOffer != nullptr ? UserOffer->Id : 0;
    // A slot shared by both buttons and the closing step. It stays empty until a button sends a
    // claim.
    auto claim = std::make_shared<std::optional<OnlineBonusAnswer>>();
    auto take = [offerId, taskId = Id, claim] {
        *claim = SendOnlineBonusClaim(offerId, taskId, nullptr);
        return claim->value().Then([](const std::shared_ptr<BaseApiResponse>&) {});
    };
    auto afterAd = [offerId, taskId = Id, claim](const AdOptions& options, const std::shared_ptr<UserPartnersPoint>&) {
        *claim = SendOnlineBonusClaim(offerId, taskId, &options);
        return claim->value().Then([](const std::shared_ptr<BaseApiResponse>&) {});
    };
    return YouGotItemsNewWindow::OfCustomAdReward(Reward, take, afterAd, std::move(adReward), true, false, false)
        .Then([claim](bool) {
            // If neither button sent a claim, a resolved null answer takes its place and nothing
            // is applied. Otherwise this waits for the claim, which may still be under way when
            // the window closes.
            const OnlineBonusAnswer answer = claim->value_or(OnlineBonusAnswer::Resolved(nullptr));
            return answer.Then([](const std::shared_ptr<BaseApiResponse>& response) {
                if (response != nullptr && Game::ServerDataUpdater != nullptr) {
                    Game::ServerDataUpdater->Update(*response);
                }
            });
        });
}
