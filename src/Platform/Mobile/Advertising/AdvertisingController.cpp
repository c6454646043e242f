/*
 * Connects the game's advert points with the partners' components. UpdatePartner creates partners
 * on the game's own object and keeps them in Partners by name. A rewarded advert runs from
 * ShowAdvertising through the availability checks to Show, which gives the partner two callbacks
 * that reach the caller some frames later; ShowAdPromise wraps that path in a promise. Claiming a
 * reward is a separate step: GetStandardReward asks the server and OnStandardReward applies the
 * answer.
 */
#include "Platform/Mobile/Advertising/AdvertisingController.h"

#include "Core/GameTime.h"
#include "Core/ButtonPrefab.h"
#include "Events/EventController.h"
#include "Events/GameEvents.h"
#include "Game.h"
#include "GameLogger.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Adverts/ShowAdOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Platform/Mobile/Advertising/AdmobAdvertising.h"
#include "Platform/Mobile/Advertising/CrossPromoAdvertising.h"
#include "Platform/Mobile/Advertising/IronSourceAdvertising.h"
#include "Platform/Mobile/Advertising/TestAdvertising.h"
#include "Static/Communities/CommunitiesData.h"
#include "Static/StaticData.h"
#include "UI/DropController.h"
#include "UI/HUD/HUD.h"
#include "UI/Screens/InfoScreen.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsWindow.h"
#include "User/Ad/UserAdCinemaPoint.h"
#include "User/Ad/UserAdPoint.h"
#include "User/Ad/UserAds.h"
#include "User/Ad/UserPartnersPoint.h"
#include "User/ServerDataUpdater.h"
#include "User/UserData.h"

#include "engine/core/Waits.h"

#include <memory>
#include <string>
#include <utility>

namespace {

// Players' advert callbacks run a few frames after the partner's report, once
// the advert's own windows and locks are gone.
constexpr int CALLBACK_FRAMES = 3;

// Null when there is no player or no advert data, so callers need one check for both.
std::shared_ptr<UserAdPoint> PlayerPoint(int id)
{
    return Game::User != nullptr && Game::User->Ads != nullptr ? Game::User->Ads->GetUserAdPoint(id) : nullptr;
}

bool IsEmptyVideoAnswer(const ShowAdResponse* answer)
{
    if (answer == nullptr || !answer->Ad || !answer->Ad->is_object()) {
        return false;
    }
    // Only the text "1" counts: {"error": "1"} is an empty video, while the number 1 or another
    // text is not.
    auto error = answer->Ad->find("error");
    return error != answer->Ad->end() && error->is_string() && error->get<std::string>() == "1";
}

} // namespace

engine::GameObject* AdvertisingController::Host()
{
    Game* game = Game::Instance();
    return game != nullptr ? &game->GetGameObject() : nullptr;
}

template <class T>
AbstractMobileAdvertising* AdvertisingController::AddOnce(engine::GameObject& host)
{
    // Null when the host already has a T, so this path adds no component type twice.
    return host.GetComponent<T>() != nullptr ? nullptr : &host.AddComponent<T>();
}

AbstractMobileAdvertising* AdvertisingController::CreatePartner(const std::string& name)
{
    engine::GameObject* host = Host();
    if (host == nullptr) {
        return nullptr;
    }
    // The test flag outranks the name. The first partner asked for then becomes TestAdvertising,
    // and while that component exists AddOnce gives null for other new names, which UpdatePartner
    // logs and leaves out of Partners.
    if (Game::User != nullptr && Game::User->IsTestAd) {
        return AddOnce<TestAdvertising>(*host);
    }
    if (name == AdmobAdvertising::NAME) {
        return AddOnce<AdmobAdvertising>(*host);
    }
    if (name == CrossPromoAdvertising::NAME) {
        return AddOnce<CrossPromoAdvertising>(*host);
    }
    if (name == IronSourceAdvertising::NAME) {
        return AddOnce<IronSourceAdvertising>(*host);
    }
    return nullptr;
}

void AdvertisingController::UpdatePartner(
    const std::string& name, const AbstractMobileAdvertising::PartnerSettings& settings)
{
    auto found = Partners.find(name);
    // CreatePartner runs only for a name not yet in Partners; a known partner just gets the new
    // settings.
    AbstractMobileAdvertising* partner = found != Partners.end() ? found->second.Get() : CreatePartner(name);
    if (partner == nullptr) {
        GameLogger::debug("[AdvertisingController] No partner for " + name);
        return;
    }
    partner->UpdateData(settings);
    partner->UpdateServerSettings(settings);
    Partners[name] = engine::Handle<AbstractMobileAdvertising>(partner);
}

AdmobAdvertising* AdvertisingController::GetAdMob() const
{
    const auto found = Partners.find(AdmobAdvertising::NAME);
    // The cast is checked because, with the test flag on, the entry under this name can be a
    // TestAdvertising, which gives null here.
    return found != Partners.end() ? dynamic_cast<AdmobAdvertising*>(found->second.Get()) : nullptr;
}

IronSourceAdvertising* AdvertisingController::GetIronSource() const
{
    const auto found = Partners.find(IronSourceAdvertising::NAME);
    return found != Partners.end() ? dynamic_cast<IronSourceAdvertising*>(found->second.Get()) : nullptr;
}

bool AdvertisingController::IsAdShowing() const
{
    for (const auto& [name, partner] : Partners) {
        // The handle is tested first because a component can be destroyed while its entry stays in
        // the map.
        if (partner && partner->IsAdShowing) {
            return true;
        }
    }
    return false;
}

void AdvertisingController::SetViewTime() { StartAdvTime = GameTime::Now(); }

bool AdvertisingController::IsRewardAvailable(int point, bool needLog) const
{
    // UserAds is asked first, then the point for a partner, then that partner for a ready advert;
    // one refusal is enough for false.
    if (!Game::User || !Game::User->Ads || !UserAds::IsRewardAdAvailable(point, needLog)) {
        return false;
    }
    auto adPoint = PlayerPoint(point);
    auto partner = adPoint ? adPoint->GetAvailableRewardPartner() : nullptr;
    return partner != nullptr && partner->IsRewardAvailable();
}

bool AdvertisingController::IsChatRewardAdvAvailable() const
{
    const bool known = Game::Static != nullptr && Game::Static->CommunitiesData != nullptr;
    return known && IsRewardAvailable(Game::Static->CommunitiesData->ChatRequestAdpId);
}

bool AdvertisingController::IsNativeBannerAvailable(int point) const
{
    auto adPoint = PlayerPoint(point);
    return adPoint != nullptr && adPoint->GetAvailableNativeBannerPartner() != nullptr;
}

void AdvertisingController::ShowAdvertising(int pointType, OnComplete onComplete, OnClosed onClosed)
{
    auto adPoint = PlayerPoint(pointType);
    auto partner = adPoint != nullptr ? adPoint->GetAvailableRewardPartner() : nullptr;
    // The logged check runs only when a partner was found. A refusal calls onClosed at once,
    // without the frame delay and the event that Show adds to a partner's close.
    if (partner == nullptr || !IsRewardAvailable(pointType, true)) {
        DropText();
        if (onClosed) {
            onClosed();
        }
        return;
    }
    Show(*partner, pointType, std::move(onComplete), std::move(onClosed));
}

void AdvertisingController::ShowAdvertising(
    const UserPartnersPoint* availablePartner, OnComplete onComplete, OnClosed onClosed)
{
    const UserAdPoint* adPoint = availablePartner != nullptr ? availablePartner->Owner : nullptr;
    // The check covers the point as a whole, but the advert is then shown by the partner passed
    // in.
    if (adPoint == nullptr || !IsRewardAvailable(adPoint->Id, true)) {
        DropText();
        return;
    }
    Show(*availablePartner, adPoint->Id, std::move(onComplete), std::move(onClosed));
}

void AdvertisingController::Show(
    const UserPartnersPoint& partner, int pointType, OnComplete onComplete, OnClosed onClosed)
{
    AbstractMobileAdvertising* network = partner.Partner();
    if (network == nullptr) {
        DropText();
        return;
    }
    const int serverPoint = partner.ServerPoint;
    // A weak pointer, so that a running advert does not keep the point alive. The server point is
    // copied out above because the partner entry may be gone when the callback runs.
    std::weak_ptr<UserAdPoint> point = partner.Owner != nullptr ? partner.Owner->weak_from_this() : std::weak_ptr<UserAdPoint>();
    auto complete = [point, serverPoint, onComplete = std::move(onComplete)](
                        const std::optional<AbstractMobileAdvertising::Params>& params) {
        // The point is marked dirty as soon as the partner reports, ahead of the delayed player
        // callback.
        if (auto used = point.lock()) {
            used->SetDirty();
        }
        engine::Waits::NextFrame(CALLBACK_FRAMES).Done([serverPoint, params, onComplete] {
            if (onComplete) {
                onComplete(AdOptions::Of(serverPoint, params));
            }
        });
    };
    auto close = [onClosed = std::move(onClosed)] {
        engine::Waits::NextFrame(CALLBACK_FRAMES).Done([onClosed] {
            if (EventController::Instance() != nullptr) {
                EventController::TriggerEvent(GameEvents::UserAdsWatchStatusUpdate(
                    GameEvents::UserAdsWatchStatusUpdate::AdUpdateStatus::Failed));
            }
            if (onClosed) {
                onClosed();
            }
        });
    };
    network->ShowRewardAd(pointType, std::move(complete), std::move(close));
}

engine::Promise<AdOptions> AdvertisingController::ShowAdPromise(int point)
{
    engine::Promise<AdOptions> result;
    ShowAdvertising(
        point,
        [result](const AdOptions& options) mutable {
            Game::ExecuteOnMainThread([result, options]() mutable {
                GameLogger::debug("!!!!AdvertisingController OnComplete");
                if (result.IsPending()) {
                    result.Resolve(options);
                }
            });
        },
        [result]() mutable {
            Game::ExecuteOnMainThread([result] {
                // This wait comes on top of the three frames in Show. If a partner reports
                // completion and close in the same frame, the promise is resolved after about
                // three frames, and the close, after about six, finds it no longer pending.
                engine::Waits::NextFrame(CALLBACK_FRAMES).Done([result]() mutable {
                    GameLogger::debug("!!!!AdvertisingController OnClosed");
                    if (result.IsPending()) {
                        result.Reject();
                    }
                });
            });
        });
    return result;
}

engine::Promise<AdOptions> AdvertisingController::ShowAdPromise(const UserPartnersPoint& availablePartner)
{
    // Only the owner's id is passed on, so the point picks its partner again, and the one given
    // here need not be the one shown.
    return ShowAdPromise(availablePartner.Owner != nullptr ? availablePartner.Owner->Id : 0);
}

void AdvertisingController::GetStandardReward(int pointType, std::function<void()> callback, bool isReward,
    std::optional<BaseApiRequest::AdvertParamsMap> extraData, std::optional<BaseApiRequest::AdvertParamsMap> advertParams)
{
    if (Game::Network == nullptr || Game::Network->QueryManager == nullptr) {
        return;
    }
    auto operation = std::make_shared<ShowAdOperation>(pointType, std::move(extraData), std::move(advertParams));
    Game::Network->QueryManager->RequestPromise(operation, true)
        .Done(
            [callback = std::move(callback), isReward](const std::shared_ptr<ShowAdResponse>& answer) {
                // The controller is looked up again because the request can outlast the one that
                // sent it. A failed request ends quietly, without running the callback.
                if (::AdvertisingController* controller = Game::AdvertisingController()) {
                    controller->OnStandardReward(answer.get(), callback, isReward);
                }
            },
            [](const std::exception_ptr&) {});
}

void AdvertisingController::OnStandardReward(
    const ShowAdResponse* answer, const std::function<void()>& callback, bool isReward)
{
    // The server's data is applied first, so it takes effect even when the answer turns out to be
    // an empty video.
    if (answer != nullptr && Game::ServerDataUpdater != nullptr) {
        Game::ServerDataUpdater->Update(*answer);
    }
    // With isReward set, an empty video ends here and the callback is not run; with it unset, the
    // same answer goes on to the callback. A null answer is not an empty video: it brings no
    // items, yet the callback still runs.
    if (isReward && IsEmptyVideoAnswer(answer)) {
        OnEmptyVideo();
        return;
    }
    auto items = answer != nullptr ? answer->GetDrop() : std::nullopt;
    if (items && !items->empty()) {
        YouGotItemsWindow::Of(std::move(*items), YouGotItemsWindow::TYPE_GOT).Done();
    }
    if (callback) {
        callback();
    }
}

void AdvertisingController::DropText()
{
    if (Game::HUD) {
        Game::HUD->DropController().DropText(Game::Localize("no_reward_text"));
    }
}

void AdvertisingController::OnEmptyVideo()
{
    InfoScreen* screen = InfoScreen::Of("attention", "no_reward_text", true, false, true);
    if (screen == nullptr) {
        return;
    }
    engine::Handle<InfoScreen> window(screen);
    // The button holds a handle because the window may already be gone when the action runs.
    screen->AddButton(ButtonPrefab::GreenSquareButtonWithText, Game::Localize("ok"), [window] {
        if (InfoScreen* alive = window.Get()) {
            alive->Close();
        }
    });
    screen->FinishAddingButtons();
}

std::int64_t AdvertisingController::CinemaTimeLeft() const
{
    auto adPoint = PlayerPoint(UserAdType::AD_REWARD_CINEMA);
    if (adPoint == nullptr) {
        GameLogger::info("No userAdPoint UserAdType.AD_REWARD_CINEMA ");
        return 0;
    }
    return adPoint->GetTimeLeftToAvailable();
}

int AdvertisingController::CinemaCountLeft() const
{
    // A missing point and a point of another class both come out of the cast as null, and so count
    // as 0.
    auto cinema = std::dynamic_pointer_cast<UserAdCinemaPoint>(PlayerPoint(UserAdType::AD_REWARD_CINEMA));
    return cinema != nullptr ? cinema->CountLeft() : 0;
}

std::int64_t AdvertisingController::GetAdvTreeTimeLeftAvailable(bool throwError) const
{
    auto adPoint = PlayerPoint(UserAdType::AD_REWARD_TREE);
    if (adPoint == nullptr) {
        // The flag only chooses whether a missing point is logged as an error; nothing is thrown,
        // and the result is 0 either way.
        if (throwError) {
            GameLogger::error("No userAdPoint UserAdType.AD_REWARD_TREE");
        }
        return 0;
    }
    return adPoint->GetTimeLeftToAvailable();
}
