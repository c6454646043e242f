/*
 * Applies the server's advert records to the player's points, tells whether adverts are open to
 * the player, and plays the adverts the server asks for one by one. Update makes a point the first
 * time its id appears and then lets the record fill it, for new and known points alike. OnServerAd
 * only queues; CheckInterstitial starts a pass in which ShowNext runs again after each advert
 * until the queue is empty. Queue and pass sit in one shared object, which the callbacks of a
 * running advert reach through a weak pointer.
 */
#include "User/Ad/UserAds.h"

#include "Game.h"
#include "Static/GameLevels/GameLevel.h"
#include "Static/Settings.h"
#include "Events/EventController.h"
#include "Events/GameEvents.h"
#include "Network/Queries/ServerObjects/Adverts/ServerAd.h"
#include "Platform/Mobile/Advertising/AdvertisingController.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "User/Ad/UserAdCinemaPoint.h"
#include "User/Ad/UserAdPoint.h"
#include "User/Ad/UserPartnersPoint.h"
#include "User/UserData.h"

#include "engine/core/Log.h"

#include <string>

namespace {

void LogDebug(const std::string& text) { engine::Log::Write(engine::LogLevel::Debug, text); }

std::string PartnerNames(const UserAdPoint& point)
{
    std::string names;
    for (const auto& partner : point.Partners) {
        names += (names.empty() ? "" : " ") + (partner ? partner->PartnerName : std::string());
    }
    return names;
}

} // namespace

void UserAds::Update(const PointsSection* adverts)
{
    if (adverts == nullptr) {
        return;
    }
    for (const auto& [id, record] : *adverts) {
        // The lookup inserts a null entry for a new id, so the point has to be made before
        // anything below uses it.
        auto& point = All[id];
        if (point == nullptr) {
            point = MakePoint(id, record);
        }
        point->Update(record);
    }
    if (EventController::Instance() != nullptr) {
        EventController::TriggerEvent(GameEvents::UserAdsUpdated{});
    }
    LogDebug("UserAds updated");
}

std::shared_ptr<UserAdPoint> UserAds::MakePoint(int id, const ServerAd& record)
{
    // The class is picked once, by whether the record's ticket is in the item catalogue. Without
    // static data a new point becomes a plain one, and later records do not change that.
    const bool cinema = Game::Static != nullptr && Game::Static->Items != nullptr
        && Game::Static->Items->Get(record.ticket) != nullptr;
    std::shared_ptr<UserAdPoint> point =
        cinema ? std::make_shared<UserAdCinemaPoint>() : std::make_shared<UserAdPoint>();
    point->Id = id;
    point->AdvertType = record.AdvertType;
    return point;
}

void UserAds::UpdateSettings(const PartnersSection* partners)
{
    if (partners == nullptr) {
        return;
    }
    PartnersSettings = *partners;
    ::AdvertisingController* controller = Game::AdvertisingController();
    if (controller == nullptr) {
        return;
    }
    for (const auto& [name, settings] : PartnersSettings) {
        controller->UpdatePartner(name, AbstractMobileAdvertising::PartnerSettings(settings.begin(), settings.end()));
    }
}

void UserAds::OnServerAd(const std::optional<UserServerAdvert>& advert)
{
    if (!advert) {
        return;
    }
    _adverts->Queue.push_back(*advert);
    // Before loading ends the advert just waits in the queue for a later CheckInterstitial.
    if (Game::IsLoaded.Value()) {
        CheckInterstitial().Done();
    }
}

engine::Promise<void> UserAds::CheckInterstitial()
{
    if (_adverts->Pass && _adverts->Pass->IsPending()) {
        return *_adverts->Pass;
    }
    // The promise must exist before ShowNext runs, because an empty queue resolves it straight
    // away.
    _adverts->Pass = engine::Promise<void>();
    engine::Promise<void> pass = *_adverts->Pass;
    ShowNext(_adverts);
    return pass;
}

void UserAds::ShowNext(const std::shared_ptr<Adverts>& adverts)
{
    if (adverts->Queue.empty()) {
        adverts->Pass->Resolve();
        return;
    }
    // Copied and removed before showing, so adverts that arrive meanwhile join the back of the
    // queue and are shown in the same pass.
    const UserServerAdvert advert = adverts->Queue.front();
    adverts->Queue.pop_front();
    std::weak_ptr<Adverts> alive = adverts;
    auto next = [alive] {
        if (auto owner = alive.lock()) {
            ShowNext(owner);
        }
    };
    // A failed advert moves the pass on just as a finished one does.
    advert.Show().Done(next, [next](const std::exception_ptr&) { next(); });
}

std::shared_ptr<UserAdPoint> UserAds::GetUserAdPoint(int id) const
{
    auto found = All.find(id);
    return found == All.end() ? nullptr : found->second;
}

int UserAds::CinemaLevel()
{
    if (Game::User && Game::User->Ads && Game::User->Ads->AdvertisingLevel >= 1) {
        return Game::User->Ads->AdvertisingLevel;
    }
    const ::Settings* settings = Game::Settings();
    return settings != nullptr ? settings->LEVEL_NEED_CINEMA : 0;
}

bool UserAds::IsAdAvailable()
{
    return Game::User && Game::User->Level && Game::User->Level->Id >= CinemaLevel();
}

bool UserAds::IsRewardAdAvailable(int id, bool needLog)
{
    if (!Game::User || !Game::User->Ads) {
        return false;
    }
    const std::string point = std::to_string(id);
    if (!IsAdAvailable()) {
        if (needLog) {
            LogDebug("Reward " + point + " not available by level");
        }
        return false;
    }
    // Tested after the level and before the lookup: the universal point needs no record of its
    // own.
    if (IsServerUniversalPoint(id)) {
        return true;
    }
    auto adPoint = Game::User->Ads->GetUserAdPoint(id);
    if (!adPoint) {
        return false;
    }
    // The two log checks do not decide the result; both reasons can be logged in one call.
    if (needLog && adPoint->NotAvailableRestriction()) {
        LogDebug("Reward " + point + " not available by time. Time left: "
            + std::to_string(adPoint->GetTimeLeftToAvailable()));
    }
    if (needLog && !adPoint->GetAvailableRewardPartner()) {
        LogDebug("Reward " + point + " not available. No available partners: " + PartnerNames(*adPoint));
    }
    return adPoint->IsAvailableReward();
}
