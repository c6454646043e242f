/*
 * Matches an opener string against the contest windows one by one and opens the one that fits,
 * with the number in it read by ZooWindows::OpenerArgument. Schedules are looked up by id in the
 * contest held by MapObjectFeatures. A known name with no contest or schedule still returns a
 * promise, so nullopt is left for names that match no branch.
 */
#include "UI/Screens/Pvp2/PvpWindows.h"

#include "Game.h"
#include "Map/MapBase.h"
#include "Map/MapObjects/MapObjectAirShip.h"
#include "Map/MapObjects/MapObjectFeatures.h"
#include "UI/Screens/Pvp2/PvpAirshipBuyWindow.h"
#include "UI/Screens/Pvp2/PvpEnterInfoWindow.h"
#include "UI/Screens/Pvp2/PvpEnterWithPrizeWindow.h"
#include "UI/Screens/Pvp2/PvpFinishWindow.h"
#include "UI/Screens/Pvp2/PvpRatingWindow.h"
#include "UI/Screens/Zoo/ZooWindows.h"
#include "User/PvP/UserPVP.h"
#include "User/PvP/UserPVPTime.h"

#include "engine/scene/Handle.h"

namespace {

UserPVP* RunningContest() { return MapObjectFeatures::Instance().PVP(); }

// Null both when there is no contest and when the contest has no such id, so callers test one
// pointer.
std::shared_ptr<UserPVPTime> ScheduleOf(int id)
{
    const UserPVP* contest = RunningContest();
    return contest != nullptr ? contest->getById(id) : nullptr;
}

} // namespace

std::optional<engine::Promise<void>> PvpWindows::OpenNamed(const std::string& window)
{
    if (window == "PvpFinishWindow.Of") {
        const UserPVP* contest = RunningContest();
        return contest != nullptr ? PvpFinishWindow::Of(contest->Offer) : engine::Promise<void>::Resolved();
    }
    if (const std::optional<int> id = ZooWindows::OpenerArgument(window, "PvpEnterWithPrizeWindow.Of(")) {
        std::shared_ptr<UserPVPTime> schedule = ScheduleOf(*id);
        return schedule != nullptr ? PvpEnterWithPrizeWindow::Of(schedule) : engine::Promise<void>();
    }
    if (const std::optional<int> id = ZooWindows::OpenerArgument(window, "PvpEnterInfoWindow.Of(")) {
        std::shared_ptr<UserPVPTime> schedule = ScheduleOf(*id);
        if (schedule == nullptr) {
            return engine::Promise<void>::Resolved();
        }
        // The bool answer is dropped, so the caller goes on the same way for either value.
        return PvpEnterInfoWindow::Of(schedule).Then([](bool) {});
    }
    // Here the argument only has to be present; its value is not used.
    if (ZooWindows::OpenerArgument(window, "PvpRatingWindow.Of(")) {
        PvpRatingWindow::Of();
        return engine::Promise<void>::Resolved();
    }
    if (const std::optional<int> id = ZooWindows::OpenerArgument(window, "PvpAirshipBuyWindow.Of(")) {
        MapBase* map = Game::Map();
        // The cast gives null when the id belongs to another kind of map object.
        auto* hangar = map != nullptr ? dynamic_cast<MapObjectAirShip*>(map->GetById(*id)) : nullptr;
        // The window can outlast the airship; through the handle, a late callback then does
        // nothing.
        engine::Handle<MapObjectAirShip> owner(hangar);
        return PvpAirshipBuyWindow::Of(hangar != nullptr ? hangar->UserMapObject : nullptr, [owner] {
            if (MapObjectAirShip* target = owner.Get()) {
                target->OnBuyAirship();
            }
        }).Then([](bool) {});
    }
    return std::nullopt;
}
