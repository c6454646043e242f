#pragma once
// The player-side state of one wish decor (the wish tree, the running wheel):
// the gift boxes offered, the one picked, the end of the gift cycle and of the
// whole decor, and the state those give, recomputed every second. Taking the
// gift, or an ended cycle without a pick, restarts the cycle on the server.

#include "Network/Queries/ServerObjects/Map/WishDecorBox.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/json/OrderedMap.h"
#include "engine/scene/Handle.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class MapObjectWishDecor;
class AdOptions;
class Entity;
struct ServerWishDecor;

enum class WishDecorState { Normal = 0, CanGetGift = 1, CanChooseGift = 2, NeedRestart = 3, End = 4 };

class UserWishDecor : public std::enable_shared_from_this<UserWishDecor> {
public:
    using Callback = std::function<void()>;

    UserWishDecor(int id, int areaId) : Id(id), AreaId(areaId) {}
    virtual ~UserWishDecor();

    std::int64_t EndTimeLeft() const;
    std::int64_t RestartTimeLeft() const;
    bool Ended() const { return EndTimeLeft() < 1; }
    // A gift is picked and the cycle or the whole decor is over.
    bool CanGetGift() const;
    bool CanChooseGift() const;
    bool NeedRestart() const;
    bool Restarting() const { return _restartPromise.has_value() && _restartPromise->IsPending(); }
    // The decor's entity shows no box pictures; false without its entity.
    bool IgnoreBoxGfx();
    // The decor's scene object while its area is shown; the last one found otherwise.
    MapObjectWishDecor* MapObject();
    // The catalogue entity of the decor's map object: the scene object's, else the
    // player's map model's; null when neither knows the decor.
    const ::Entity* DecorEntity();
    // "completed" once the decor is over, else the time left in at most two units.
    virtual std::string TimeLeftString() const;
    // "{area}:{id}".
    std::string ToString() const { return std::to_string(AreaId) + ":" + std::to_string(Id); }

    // Applies the server's record; none does nothing.
    void Update(const ServerWishDecor* record);
    void CheckState();
    // Offers the picked gift, or restarts an ended cycle; resolved once the restart is done.
    engine::Promise<void> TryRestart(Callback callback = nullptr);
    void SelectBox(int box, Callback callback = nullptr);
    void RemoveGift(Callback callback = nullptr) { SelectBox(-1, std::move(callback)); }
    // Sends "wish_tree_restart" with the watched advert, when there is one, and applies the answer.
    engine::Promise<void> Restart(const AdOptions* adOptions, Callback callback = nullptr);
    // The decor's window, after a restart when the cycle or the decor is over.
    engine::Promise<void> ShowWindow();
    void Dispose() { _timer.Dispose(); }

    int Id = 0;
    std::optional<int> Selected;
    engine::json::OrderedMap<int, WishDecorBox> Boxes;
    std::int64_t EndTime = 0;
    std::int64_t RestartTime = 0;
    int AreaId = 0;
    WishDecorState State = WishDecorState::Normal;

private:
    engine::Promise<void> ShowWindowAfterRestart(bool mayRestart);
    engine::Promise<void> OfferGift(const engine::Promise<void>& restart, const Callback& callback);
    void RaiseUpdated();

    engine::Handle<MapObjectWishDecor> _mapObject;
    engine::Disposable _timer;
    std::optional<engine::Promise<void>> _restartPromise;
};
