/*
 * Keeps the state of one decoration's reward and carries out its claim. Server records fill it
 * through the first Update, and the second copies a newer state into an object that others may
 * already hold. GetReward offers the last reward entry in a window, and both ways out of that
 * window end in Take, which queues the claim, adds the items and sets the mark that blocks another
 * claim until a newer state is copied in.
 */
#include "User/Rewards/UserDecorReward.h"

#include "Core/Ads/AdOptions.h"
#include "Core/Ads/CustomAdReward.h"
#include "Core/GameTime.h"
#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Map/DecorGetRewardOperation.h"
#include "Network/Queries/ServerObjects/Map/ServerUserDecorReward.h"
#include "User/Rewards/DecorRewardWindows.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <utility>

namespace {

void LogWarning(const std::string& text) { engine::Log::Write(engine::LogLevel::Warning, "[DecorReward] " + text); }

void PlayPurchaseSound()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundPurchase();
    }
}

void QueueClaim(int id, int mamId, const AdOptions* adOptions)
{
    if (Game::Network == nullptr || Game::Network->QueryManager == nullptr) {
        LogWarning("No request manager for the claim of decor " + std::to_string(id));
        return;
    }
    // A reset of the request manager drops the batch; the decoration's next record settles its state.
    Game::Network->QueryManager->MultiRequest(std::make_shared<DecorGetRewardOperation>(id, mamId, adOptions))
        .Catch([](const std::exception_ptr&) {});
}

} // namespace

UserDecorReward& UserDecorReward::Update(const ServerUserDecorReward* decorReward)
{
    if (decorReward == nullptr) {
        return *this;
    }
    // Time, Max and Count fall back to 0 when the record lacks them, while rewards and advert data
    // keep their old values.
    Time = decorReward->Tm.value_or(0);
    Max = decorReward->Max.value_or(0);
    if (decorReward->Rwrd) {
        Rewards = decorReward->Rwrd;
    }
    Count = decorReward->Cnt.value_or(0);
    AdvertId = decorReward->AdvertId.value_or(AdvertId);
    if (decorReward->Advert) {
        AdvertReward = decorReward->Advert->Items;
        TranslKey = decorReward->Advert->TranslKey;
        TranslArgs = decorReward->Advert->TranslArgs;
    }
    return *this;
}

void UserDecorReward::Update(const UserDecorReward* newDecorReward)
{
    if (newDecorReward == nullptr) {
        return;
    }
    Time = newDecorReward->Time;
    Max = newDecorReward->Max;
    Count = newDecorReward->Count;
    Rewards = newDecorReward->Rewards;
    AdvertId = newDecorReward->AdvertId;
    TranslKey = newDecorReward->TranslKey;
    TranslArgs = newDecorReward->TranslArgs;
    AdvertReward = newDecorReward->AdvertReward;
    // The newer state settles the pending claim, so the reward can be claimed again if its time
    // and count allow.
    ServerRequestSended = false;
}

std::optional<ItemCount> UserDecorReward::GetLastReward() const
{
    if (!Rewards || Rewards->empty()) {
        return std::nullopt;
    }
    return Rewards->back();
}

// With Time at 1060 and the clock at 1000 this gives 60; from 1060 on it gives 0.
std::int64_t UserDecorReward::GetTimeLeft() const { return std::max<std::int64_t>(0, Time - GameTime::Now()); }

bool UserDecorReward::CanGetReward() const { return GetTimeLeft() == 0 && Count < Max && !ServerRequestSended; }

void UserDecorReward::GetReward(int id, int mamId)
{
    const std::optional<ItemCount> last = GetLastReward();
    if (!last) {
        LogWarning("No reward to take for decor " + std::to_string(id));
        return;
    }
    // The handlers hold this copy, so the player gets the entry that was offered even if a newer
    // record changes Rewards while the window is open.
    const std::vector<ItemCount> reward{*last};
    PlayPurchaseSound();
    DecorRewardWindows::ItemsOffer offer;
    offer.Items = reward;
    offer.Advert = CustomAdReward::Of(AdvertId,
        TranslKey.empty() ? std::nullopt : std::optional<std::string>(TranslKey), TranslArgs, AdvertReward);
    // Keeps the reward alive until the window lets go of its handlers. The object must already be
    // owned by a shared_ptr, or shared_from_this throws.
    std::shared_ptr<UserDecorReward> self = shared_from_this();
    offer.OnTake = [self, id, mamId, reward] {
        self->Take(id, mamId, reward, nullptr);
        return engine::Promise<void>::Resolved();
    };
    offer.AfterAdvert = [self, id, mamId, reward](const AdOptions& adOptions) {
        self->Take(id, mamId, reward, &adOptions);
        return engine::Promise<void>::Resolved();
    };
    DecorRewardWindows::Current()->OpenItemsWithAdvert(std::move(offer));
}

void UserDecorReward::Take(int id, int mamId, const std::vector<ItemCount>& reward, const AdOptions* adOptions)
{
    // Guards against a second claim from another open window or a repeated handler call: it would
    // add the items twice.
    if (ServerRequestSended) {
        LogWarning("The reward of decor " + std::to_string(id) + " is already claimed");
        return;
    }
    QueueClaim(id, mamId, adOptions);
    std::vector<ItemCount> items = reward;
    if (adOptions != nullptr && AdvertReward) {
        items.insert(items.end(), AdvertReward->begin(), AdvertReward->end());
    }
    if (Game::User != nullptr && Game::User->Items != nullptr) {
        Game::User->Items->AddItems(items);
    }
    // Count is not raised here; it changes with the decoration's next record.
    ServerRequestSended = true;
}
