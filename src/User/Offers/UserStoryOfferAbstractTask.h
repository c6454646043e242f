#pragma once
// One task of a story offer, played on a story island. The server moves its
// status from none to "active" and then "end"; before it says anything the
// task follows its island. Each kind of story offer says when a task is
// enabled, last and current.

#include "Static/Items/ItemCount.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Promise.h"

class Entity;
class UserStory;
class UserStoryOffer;

namespace engine {
class Image;
}

class UserStoryOfferAbstractTask {
public:
    static constexpr std::string_view STATUS_ACTIVE = "active";
    static constexpr std::string_view STATUS_END = "end";

    explicit UserStoryOfferAbstractTask(int id = 0) : Id(id) {}
    virtual ~UserStoryOfferAbstractTask() = default;

    int Id = 0;
    std::optional<ItemCount> Reward;
    // Empty until the server sets it.
    std::string Status;
    int IslandId = 0;
    std::optional<std::vector<ItemCount>> NeedItems;
    std::shared_ptr<::Entity> RewardEntity;

    virtual bool IsEnabled() const = 0;
    virtual bool IsLast() const = 0;
    virtual bool IsCurrent() const = 0;
    // Takes the reward locally: "end" when it can be taken now.
    virtual bool Complete();

    // The player's story location of the task's island; none without a player.
    ::UserStory* UserStory() const;
    // Without a status the task is active once its island is passed or its end timer runs.
    bool IsActive() const;
    bool IsComplete() const { return Status == STATUS_END; }
    bool IsIslandComplete() const { return IsActive() || IsComplete(); }
    bool IsCanComplete() const { return IsEnabled() && IsActive() && !IsComplete(); }
    // The HUD's drop animation shows the reward building, when there is one.
    void ShowDropRewardEntity() const;
    // The shop opens on the reward building, when there is one.
    void OpenShopOnEntity() const;

protected:
    // Loads the offer's picture "poster_" and the task id into the image; a
    // poster without art shows a stand-in labelled with the name.
    engine::Promise<void> LoadPoster(const UserStoryOffer& offer, engine::Image& image, const std::string& name) const;
    // The rules the kinds share, read against the owning offer's current task:
    // enabled once reached and not past the current task (or, with
    // `enabledWithoutCurrent`, when there is none), last by count, current by id.
    bool IsEnabledIn(const UserStoryOffer& offer, bool enabledWithoutCurrent) const;
    bool IsLastIn(const UserStoryOffer& offer) const;
    bool IsCurrentIn(const UserStoryOffer& offer) const;
};
