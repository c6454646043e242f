/*
 * Holds the teletype's ads and renews them by a server request. Refresh works out whether the
 * request is paid, lets one run at a time and hands the answer to the shared data updater. Update
 * takes the timer and the ads from a record, getting sellers from the shared users and releasing
 * those of the replaced ads.
 */
#include "User/Market/UserTeletype.h"

#include "Core/GameTime.h"
#include "Game.h"
#include "Network/Queries/BaseApiResponse.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Market/TeletypeRefreshOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Network/Queries/ServerObjects/Market/ServerTeletype.h"
#include "Network/Queries/ServerObjects/User/ServerUser.h"
#include "Static/Areas/Areas.h"
#include "Static/StaticData.h"
#include "Static/Teletype/Teletype.h"
#include "UI/ControlElements/Loader.h"
#include "User/AllUsers.h"
#include "User/GameChecks.h"
#include "User/ServerDataUpdater.h"
#include "User/UserData.h"

#include <algorithm>

namespace {

constexpr float REFRESH_LOADER_DELAY = 0.5f;

} // namespace

void UserTeletype::Update(const ServerTeletype* record)
{
    if (record == nullptr) {
        return;
    }
    RefreshTime = record->RefreshTime.value_or(RefreshTime);
    // A record without ads can still move the timer and leaves the list alone, while one with an
    // empty list clears it.
    if (!record->Ads) {
        return;
    }
    // Has to run before the list is cleared, as the sellers are reached through the old ads.
    for (const UserTeletypeAd& ad : Ads) {
        if (ad.User != nullptr) {
            ad.User->Free(false);
        }
    }
    Ads.clear();
    for (const ServerTeletypeItem& entry : *record->Ads) {
        UserTeletypeAd ad;
        // An entry without a seller is still listed, with a null User, so readers of Ads must
        // check for that.
        if (entry.User && Game::AllUsers != nullptr) {
            ad.User = Game::AllUsers->CreateUser(&*entry.User, true);
        }
        ad.SellItem = entry.SellItem;
        Ads.push_back(std::move(ad));
    }
}

std::int64_t UserTeletype::RefreshTimeLeft() const { return std::max<std::int64_t>(0, RefreshTime - GameTime::Now()); }

const UserTeletypeAd* UserTeletype::GetAdByUser(const UserData& user) const
{
    // Compares objects, not ids: a different UserData of the same player finds nothing. The
    // pointer returned is valid only until the list is next replaced.
    const auto found = std::find_if(Ads.begin(), Ads.end(), [&user](const UserTeletypeAd& ad) { return ad.User.get() == &user; });
    return found != Ads.end() ? &*found : nullptr;
}

engine::Promise<void> UserTeletype::Refresh(const AdOptions* advert)
{
    // With 0 left the refresh is free, with 1 left it is paid, unless an advert is given. The
    // operation gets the same choice as 1 or 0.
    const bool paid = advert == nullptr && RefreshTimeLeft() >= 1;
    if (paid) {
        const Teletype* settings = Game::Static != nullptr ? Game::Static->Teletype.get() : nullptr;
        if (Game::Checks != nullptr && !Game::Checks->EnoughItems(settings != nullptr ? &settings->RefreshPrice : nullptr, 1, Areas::FARM, true)) {
            return engine::Promise<void>::Rejected();
        }
    }
    QueryManager* queries = Game::Network != nullptr ? Game::Network->QueryManager.get() : nullptr;
    if (_refreshing || queries == nullptr) {
        return engine::Promise<void>::Rejected();
    }
    _refreshing = true;
    engine::Promise<void> done;
    if (::Loader* loader = Game::Loader()) {
        loader->ShowByPromise(done, REFRESH_LOADER_DELAY);
    }
    // A failed refresh lets the next one go: the flag must not outlive its request.
    auto settle = [this, alive = _alive.Token()] {
        // The answer may come after this object is gone; the expired token then keeps the handler
        // away from the flag.
        if (!alive.expired()) {
            _refreshing = false;
        }
    };
    queries->RequestPromise(std::make_shared<TeletypeRefreshOperation>(paid ? 1 : 0, advert), true)
        .Done(
            [settle, done](const std::shared_ptr<BaseApiResponse>& answer) mutable {
                if (answer != nullptr && Game::ServerDataUpdater != nullptr) {
                    // Applied before the promise resolves, so waiting code finds the answer
                    // already in the game's data.
                    Game::ServerDataUpdater->Update(*answer);
                }
                done.Resolve();
                settle();
            },
            [settle, done](const std::exception_ptr& failure) mutable {
                settle();
                done.Reject(failure);
            });
    return done;
}
