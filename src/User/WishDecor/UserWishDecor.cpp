/*
 * Runs the gift cycle of one wish decor from two end times and the picked box. Update merges
 * server records and starts a timer that calls CheckState, which derives State and raises an event
 * when it changes. Picks and restarts go out as requests whose answers are applied through the
 * server data updater, and TryRestart keeps one pending promise that Restarting() reads. Callbacks
 * hold the decor weakly, so a shared_ptr must own it before Update runs. Once State is End,
 * TryRestart sends nothing and ShowWindow opens nothing.
 */
#include "User/WishDecor/UserWishDecor.h"

#include "Core/Ads/AdOptions.h"
#include "Core/GameTime.h"
#include "Events/EventController.h"
#include "Events/UserEvents.h"
#include "Game.h"
#include "GameLogger.h"
#include "Map/MapBase.h"
#include "Map/MapObjects/MapObjectWishDecor.h"
#include "Network/Queries/BaseApiResponse.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Map/WishObjectSelectBoxOperation.h"
#include "Network/Queries/Operations/Api/Map/WishTreeRestartOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Network/Queries/ServerObjects/Map/ServerWishDecor.h"
#include "Platform/Mobile/Advertising/AdvertisingController.h"
#include "Static/Entities/EntityWishDecor.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMapObject.h"
#include "User/Map/UserMaps.h"
#include "User/ServerDataUpdater.h"
#include "User/UserData.h"
#include "User/WishDecor/WishDecorWindows.h"
#include "Utils/TextFormatting.h"
#include "Utils/Utils.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace {

constexpr const char* RUNNING_WHEEL_MODEL = "adecor_wheelrunning";

// A time already past counts as 0: for 100 with the clock at 130 the result is 0, not -30. That is
// why the checks below can test for 0 or for less than 1 alike.
std::int64_t LeftUntil(std::int64_t time) { return std::max<std::int64_t>(0, time - GameTime::Now()); }

// The whole text as an integer; none for anything else.
std::optional<int> ParseBoxKey(const std::string& text)
{
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, value);
    // "12" gives 12 and "-1" gives -1; "12a" stops before the end and gives none, as does a number
    // too large for int.
    if (text.empty() || error != std::errc() || last != end) {
        return std::nullopt;
    }
    return value;
}

QueryManager* Queries() { return Game::Network != nullptr ? Game::Network->QueryManager.get() : nullptr; }

void Apply(const std::shared_ptr<BaseApiResponse>& answer)
{
    if (answer != nullptr && Game::ServerDataUpdater != nullptr) {
        Game::ServerDataUpdater->Update(*answer);
    }
}

} // namespace

UserWishDecor::~UserWishDecor() { Dispose(); }

std::int64_t UserWishDecor::EndTimeLeft() const { return LeftUntil(EndTime); }

std::int64_t UserWishDecor::RestartTimeLeft() const { return LeftUntil(RestartTime); }

bool UserWishDecor::CanGetGift() const
{
    if (RestartTimeLeft() > 0 && EndTimeLeft() > 0) {
        return false;
    }
    return Selected.has_value();
}

bool UserWishDecor::CanChooseGift() const { return EndTimeLeft() >= 1 && RestartTimeLeft() >= 1 && !Selected.has_value(); }

bool UserWishDecor::NeedRestart() const { return EndTimeLeft() >= 1 && RestartTimeLeft() == 0 && !Selected.has_value(); }

bool UserWishDecor::IgnoreBoxGfx()
{
    const auto* entity = dynamic_cast<const EntityWishDecor*>(DecorEntity());
    return entity != nullptr && entity->IgnoreBoxGfx;
}

MapObjectWishDecor* UserWishDecor::MapObject()
{
    if (MapObjectWishDecor* cached = _mapObject.Get(); cached != nullptr && cached->Id() == Id) {
        return cached;
    }
    if (const MapBase* map = Game::Map(); map != nullptr && map->Id() == AreaId) {
        // An object that is absent or of another type leaves the handle null, so the next call
        // searches again.
        _mapObject = dynamic_cast<MapObjectWishDecor*>(map->GetById(Id));
    }
    return _mapObject.Get();
}

const Entity* UserWishDecor::DecorEntity()
{
    const MapObjectWishDecor* object = MapObject();
    const UserMapObject* model = object != nullptr ? object->UserMapObject.get() : nullptr;
    if (model == nullptr && Game::User != nullptr && Game::User->Maps != nullptr) {
        const auto& maps = Game::User->Maps->Maps();
        const auto map = maps.find(AreaId);
        model = map != maps.end() ? map->second->GetMapObjectById(Id).get() : nullptr;
    }
    return model != nullptr ? model->Entity.get() : nullptr;
}

std::string UserWishDecor::TimeLeftString() const
{
    if (EndTimeLeft() < 1) {
        return Game::Localize("completed");
    }
    return TextFormatting::GetCharNumericTime(EndTimeLeft(), true, 2, false, false);
}

void UserWishDecor::Update(const ServerWishDecor* record)
{
    if (record == nullptr) {
        return;
    }
    bool changed = false;
    if (record->EndTime && *record->EndTime != EndTime) {
        EndTime = *record->EndTime;
        changed = true;
    }
    if (record->RestartTime && *record->RestartTime != RestartTime) {
        RestartTime = *record->RestartTime;
        changed = true;
    }
    if (record->Boxes) {
        for (const auto& [key, box] : *record->Boxes) {
            // Boxes are merged by key and those not sent stay, so a new cycle needs the list
            // emptied first, which Restart does.
            Boxes.insert_or_assign(key, box);
        }
        changed = true;
    }
    if (record->Selected) {
        // Text that is not a whole number clears the pick; it does not keep the old one.
        Selected = ParseBoxKey(*record->Selected);
        changed = true;
    }
    if (State != WishDecorState::End) {
        // State is brought up to date at once, without waiting for the first tick.
        CheckState();
        if (_timer.IsDisposed()) {
            // The timer captures the decor weakly, so it does not keep the decor alive.
            _timer = Utils::ForEachSecond([weak = weak_from_this()] {
                if (const auto self = weak.lock()) {
                    self->CheckState();
                }
            });
        }
    }
    if (changed) {
        RaiseUpdated();
    }
}

void UserWishDecor::CheckState()
{
    // Normal remains when both times still run and a box is picked. With 0 left of the cycle, 500
    // of the decor and no pick, the result is NeedRestart. With 0 left of the decor, a pick still
    // gives CanGetGift, so End is reached only once no pick is left.
    WishDecorState next = WishDecorState::Normal;
    if (CanGetGift()) {
        next = WishDecorState::CanGetGift;
    } else if (CanChooseGift()) {
        next = WishDecorState::CanChooseGift;
    } else if (NeedRestart()) {
        next = WishDecorState::NeedRestart;
    } else if (EndTimeLeft() < 1) {
        next = WishDecorState::End;
    }
    if (next == State) {
        return;
    }
    if (next == WishDecorState::End) {
        // The server is told of the end as of a restart; then the decor stops counting.
        TryRestart().Then([weak = weak_from_this()] {
            if (const auto self = weak.lock()) {
                self->Dispose();
            }
        });
    }
    // State changes only after the TryRestart call above, because TryRestart returns without a
    // request once State is End.
    State = next;
    RaiseUpdated();
}

engine::Promise<void> UserWishDecor::TryRestart(Callback callback)
{
    // A call made while a restart is pending does not wait for it: its callback runs at once and
    // the returned promise is already resolved.
    if (Restarting() || State == WishDecorState::End) {
        if (callback) {
            callback();
        }
        return engine::Promise<void>::Resolved();
    }
    engine::Promise<void> restart;
    // The member and the local share one promise, so Restarting() is true until a path below
    // resolves it. It is stored before those paths start, so a call made in the meantime is turned
    // away.
    _restartPromise = restart;
    if (CanGetGift()) {
        // The window closes only after the take has answered, so its close ends the restart too,
        // also when the window never opened.
        OfferGift(restart, callback).Then([restart] { Utils::ResolveOnce(restart); });
    } else if (NeedRestart() || Ended()) {
        // A failed request resolves the promise too; otherwise Restarting() would stay true and
        // block every later TryRestart.
        Restart(nullptr, callback).Finally([restart] { Utils::ResolveOnce(restart); }).Catch([](const std::exception_ptr&) {});
    } else {
        Utils::ResolveOnce(restart);
    }
    return restart;
}

// Selected must hold a value, which TryRestart ensures through CanGetGift. The result is the gift
// window's promise, or the restart's own when there is no box to show.
engine::Promise<void> UserWishDecor::OfferGift(const engine::Promise<void>& restart, const Callback& callback)
{
    const auto box = Boxes.find(*Selected);
    if (box == Boxes.end() || !box->second.Items) {
        // The server picked a box it did not send: nothing can be shown, so the cycle restarts without a window.
        GameLogger::warning("[UserWishDecor] The picked box " + std::to_string(*Selected) + " of the decor " + ToString()
            + " is not known");
        return Restart(nullptr, callback).Catch([](const std::exception_ptr&) {});
    }
    // Without an advert the point is -1, which makes HaveAdvert answer false and leaves
    // AdvertPoint unset.
    const int advertPoint = box->second.AdvertId.value_or(-1);
    // The advert handler needs the window's promise, which exists only after OpenGift returns.
    // This shared cell starts with a resolved promise and receives the real one at the end.
    auto window = std::make_shared<engine::Promise<void>>(engine::Promise<void>::Resolved());
    const std::weak_ptr<UserWishDecor> weak = weak_from_this();
    WishDecorWindows::GiftOffer offer;
    offer.Gift = {*box->second.Items};
    // A plain take ends the pending restart as soon as its answer is applied, without waiting for
    // the window to close. If the decor is gone by then, no request is sent.
    offer.Take = [weak, callback, restart] {
        const auto self = weak.lock();
        if (self == nullptr) {
            return engine::Promise<void>::Resolved();
        }
        return self->Restart(nullptr, callback).Then([restart] { Utils::ResolveOnce(restart); });
    };
    offer.WatchAdvert = [weak, callback, restart, window, advertPoint](
                            const WishDecorWindows::AdAction& after, const WishDecorWindows::AdAction& onFail) {
        ::AdvertisingController* adverts = Game::AdvertisingController();
        if (adverts == nullptr) {
            onFail();
            return;
        }
        adverts->ShowAdPromise(advertPoint)
            .Then([weak, callback, restart, window, after](const AdOptions& adOptions) {
                const auto self = weak.lock();
                if (self == nullptr) {
                    return;
                }
                // After an advert the order differs from a plain take: after() runs first, and the
                // restart stays pending until the window's promise resolves.
                self->Restart(&adOptions, callback).Then([after, restart, window] {
                    after();
                    window->Then([restart] { Utils::ResolveOnce(restart); });
                });
            })
            .Catch([onFail](const std::exception_ptr&) { onFail(); });
    };
    offer.HaveAdvert = [advertPoint] {
        const ::AdvertisingController* adverts = Game::AdvertisingController();
        return advertPoint >= 0 && adverts != nullptr && adverts->IsRewardAvailable(advertPoint);
    };
    if (advertPoint > 0) {
        offer.AdvertPoint = advertPoint;
    }
    *window = WishDecorWindows::Current()->OpenGift(std::move(offer));
    return *window;
}

// Selected is not set here; it changes when a record carrying the pick reaches Update. The
// callback runs after the answer is applied, and not at all without a request manager or when the
// request fails.
void UserWishDecor::SelectBox(int box, Callback callback)
{
    QueryManager* queries = Queries();
    if (queries == nullptr) {
        GameLogger::warning("[UserWishDecor] No request manager to pick a box of the decor " + ToString());
        return;
    }
    queries->RequestPromise(std::make_shared<WishObjectSelectBoxOperation>(AreaId, Id, box), true)
        .Then([callback = std::move(callback)](const std::shared_ptr<BaseApiResponse>& answer) {
            Apply(answer);
            if (callback) {
                callback();
            }
        })
        .Catch([](const std::exception_ptr&) {});
}

engine::Promise<void> UserWishDecor::Restart(const AdOptions* adOptions, Callback callback)
{
    QueryManager* queries = Queries();
    if (queries == nullptr) {
        // The missing manager is reported through the promise, so callers handle it the same way
        // as a failed request.
        return engine::Promise<void>::Rejected(std::make_exception_ptr(
            std::logic_error("[UserWishDecor] No request manager to restart the decor " + ToString())));
    }
    return queries->RequestPromise(std::make_shared<WishTreeRestartOperation>(AreaId, Id, adOptions), true)
        .Then([weak = weak_from_this(), callback = std::move(callback)](const std::shared_ptr<BaseApiResponse>& answer) {
            if (const auto self = weak.lock()) {
                // The old boxes and pick are dropped before the answer is applied; in the other
                // order, new boxes in that answer would be wiped. A failed request leaves both
                // untouched.
                self->Boxes.clear();
                self->Selected.reset();
            }
            // This runs even when the decor no longer exists, as does the callback.
            Apply(answer);
            if (callback) {
                callback();
            }
        });
}

engine::Promise<void> UserWishDecor::ShowWindow() { return ShowWindowAfterRestart(true); }

// A restart whose answer moves no time leaves the cycle over: the window then opens as it is, without
// another restart, so the decor never restarts without end.
engine::Promise<void> UserWishDecor::ShowWindowAfterRestart(bool mayRestart)
{
    if (Restarting() || State == WishDecorState::End) {
        return engine::Promise<void>::Resolved();
    }
    if (mayRestart && (RestartTimeLeft() < 1 || EndTimeLeft() < 1)) {
        // With 0 left of the cycle and 500 of the decor, the first pass restarts and the second
        // opens the window even if the time is still 0. With a pick waiting, the gift window comes
        // first and this one follows once the gift is taken or that window closes. If State has
        // become End meanwhile, the second pass opens nothing.
        return TryRestart().Then([weak = weak_from_this()] {
            const auto self = weak.lock();
            return self != nullptr ? self->ShowWindowAfterRestart(false) : engine::Promise<void>::Resolved();
        });
    }
    const Entity* entity = DecorEntity();
    if (entity == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    const bool wheel = entity->ModelId == RUNNING_WHEEL_MODEL;
    return WishDecorWindows::Current()->OpenDecorWindow(
        wheel ? WishDecorWindows::RUNNING_WHEEL_WINDOW : WishDecorWindows::WISH_TREE_WINDOW, shared_from_this());
}

// shared_from_this throws std::bad_weak_ptr when no shared_ptr owns the decor, so this cannot be
// called from a constructor.
void UserWishDecor::RaiseUpdated()
{
    if (EventController::Instance() != nullptr) {
        EventController::TriggerEvent(UserEvents::WishDecorUpdated(shared_from_this()));
    }
}
