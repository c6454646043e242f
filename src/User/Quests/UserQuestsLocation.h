#pragma once
// The player's side of a location map's quests: one UserQuestLocation per
// catalogue quest, in the catalogue's order. It starts the quests whose
// prerequisites are done and raises the completion events that the map's
// quest component reports to the server.

#include "User/Quests/UserQuestLocation.h"
#include "User/Quests/UserQuestsAbstract.h"

#include "Static/Items/ItemCount.h"

#include "engine/core/Event.h"
#include "engine/core/Promise.h"

#include <memory>
#include <vector>

class LocationQuest;
class LocationQuests;
class UserMap;
class UserStoryCollectItemsQuest;

class UserQuestsLocation : public UserQuestsAbstract {
public:
    // Hold the set in a shared pointer: its runs and windows outlive a call.
    UserQuestsLocation(std::shared_ptr<LocationQuests> questsStatic, const ::UserMap* userMap);
    ~UserQuestsLocation() override;

    // None for a quest the location lacks.
    UserQuestLocation* operator[](int questId) const;
    UserQuestLocation* operator[](const LocationQuest& quest) const;

    // Tries to start every quest, after the map's advert balloon has arrived.
    void TryRunNext();
    void CompleteQuest(UserQuestLocation& quest);
    void CompleteTask(UserTaskLocation& task);
    // Completes every quest whose reward waits, first to last again after each;
    // their rewards merged. The player's items stay as they are.
    engine::Promise<std::vector<ItemCount>> TryEndAllQuests();

    // The open default quests whose prerequisites are done.
    std::vector<UserQuestAbstract*> QuestsToShow() const override;
    bool HasQuestsToShow() const override;
    bool HasQuestsDone() const override;
    // The nearest prerequisite of `quest` that the player can work on, depth first; none without one.
    std::shared_ptr<UserQuestLocation> GetPrevAvailableQuest(const LocationQuest& quest) const;
    // A prerequisite of `quest` has not given its reward or names no quest here.
    bool HasOpenPrevQuest(const LocationQuest& quest) const;

    // Once: takes the icons off the HUD and disposes every quest.
    void Dispose();

    const ::UserMap* UserMap() const { return _userMap; }
    const std::shared_ptr<::UserStoryCollectItemsQuest>& UserStoryCollectItemsQuest() const { return _collectItemsQuest; }

    std::shared_ptr<LocationQuests> QuestsStatic;
    // In the catalogue's order.
    std::vector<std::shared_ptr<UserQuestLocation>> AllQuests;
    engine::Event<UserQuestLocation&> OnQuestComplete;
    engine::Event<UserTaskLocation&> OnTaskComplete;

protected:
    // The story panel on the left.
    OffersPanelType IconPanelType() const override { return OffersPanelType::StoryLeft; }

private:
    std::shared_ptr<UserQuestLocation> Find(int questId) const;

    const ::UserMap* _userMap;
    std::shared_ptr<::UserStoryCollectItemsQuest> _collectItemsQuest;
    bool _isDisposed = false;
};
