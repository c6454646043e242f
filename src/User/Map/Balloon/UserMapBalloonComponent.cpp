/*
 * Keeps the balloon's arrival time and bomb groups in step with map records and picks bombs from
 * them. Update() rebuilds the groups, and the pickers answer only while IsStarted() holds: the
 * time has come and some group is unused. Cancel() ends that state locally before it queues the
 * request to the server.
 */
#include "User/Map/Balloon/UserMapBalloonComponent.h"

#include "Core/GameTime.h"
#include "Network/Queries/Operations/Api/Story/StoryBalloonCancelOperation.h"
#include "Network/Queries/ServerObjects/Map/ServerBalloon.h"
#include "Network/Queries/ServerObjects/Map/ServerUserMap.h"
#include "Static/Areas/Area.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMapRequests.h"

#include "engine/core/Log.h"
#include "engine/json/Problem.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <utility>

void UserMapBalloonComponent::Update(const ServerUserMap* serverData)
{
    if (serverData == nullptr || serverData->Balloon.is_null()) {
        return;
    }
    engine::json::Problems problems;
    const auto balloon = engine::json::FromJson<ServerBalloon>(serverData->Balloon, &problems);
    if (!problems.empty()) {
        // The readable part still applies, as for every record.
        engine::Log::Write(engine::LogLevel::Warning, "[Balloon] " + problems.front().ToString());
    }
    // A zero time leaves the earlier one in force.
    if (balloon.Time != 0) {
        Time = balloon.Time;
    }
    // A record without bombs keeps the present groups, while an empty list clears them. Clearing
    // also ends the life of every group and bomb pointer handed out before.
    if (!balloon.Bombs) {
        return;
    }
    Bombs.clear();
    for (const auto& [id, record] : *balloon.Bombs) {
        UserBalloonBomb bomb = record;
        bomb.Parent = this;
        bomb.Id = id;
        // The id must be set by now, as it names the group of an unmerged bomb. Bombs 3 and 4 with
        // merge id 7 share group 7; bomb 5 with -1 gets group 5.
        GetOrAdd(bomb.MergeId != -1 ? bomb.MergeId : bomb.Id).Bombs.push_back(std::move(bomb));
    }
}

bool UserMapBalloonComponent::IsStarted() const
{
    return Time >= 1 && GameTime::Now() >= Time && HasAvailableBombs();
}

bool UserMapBalloonComponent::HasAvailableBombs() const
{
    return std::any_of(Bombs.begin(), Bombs.end(), [](const auto& group) { return group.second.Available(); });
}

UserBalloonMerged* UserMapBalloonComponent::FirstBomb()
{
    if (!IsStarted()) {
        return nullptr;
    }
    UserBalloonMerged* first = nullptr;
    for (auto& [id, group] : Bombs) {
        // The map keeps the order of making, so the smallest id has to be searched for.
        if (group.Available() && (first == nullptr || group.Id < first->Id)) {
            first = &group;
        }
    }
    return first;
}

const UserBalloonBomb* UserMapBalloonComponent::LastBomb() const
{
    if (!IsStarted()) {
        return nullptr;
    }
    const UserBalloonBomb* last = nullptr;
    for (const auto& [id, group] : Bombs) {
        for (const UserBalloonBomb& bomb : group.Bombs) {
            if (last == nullptr || bomb.Id > last->Id) {
                last = &bomb;
            }
        }
    }
    return last;
}

UserBalloonBomb* UserMapBalloonComponent::LastBomb()
{
    return const_cast<UserBalloonBomb*>(std::as_const(*this).LastBomb());
}

UserBalloonMerged& UserMapBalloonComponent::GetOrAdd(std::int32_t id)
{
    // Builds a group only when the id is missing, so the key and the group's Id agree.
    return Bombs.try_emplace(id, this, id).first->second;
}

void UserMapBalloonComponent::Cancel()
{
    // No game time reaches this value, so IsStarted() turns false at once, though the groups stay.
    Time = std::numeric_limits<std::int64_t>::max();
    const int areaId = UserMap() != nullptr ? UserMap()->Area().Id : 0;
    UserMapRequests::Queue(std::make_shared<StoryBalloonCancelOperation>(areaId));
}
