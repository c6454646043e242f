/*
 * Works out from the location's quests which regions are still locked and how far the regions go.
 * The locked set and the highest region are lazy caches tied to the quest list they were read
 * from, and each public method first drops them if that list was replaced. UnlockRegionByAction
 * then edits the cached set directly, without reading the quests again, and raises the event.
 */
#include "User/Estate/UserMapLevelComponent.h"

#include "Static/Story/Actions/EstateActions/UnlockUpdateRegionAction.h"
#include "Static/Story/Quests/LocationQuest.h"
#include "User/Estate/UserMapEstateEventsComponent.h"
#include "User/Map/UserMap.h"
#include "User/Quests/UserMapQuestComponent.h"
#include "User/Quests/UserQuestLocation.h"
#include "User/Quests/UserQuestsLocation.h"

#include <algorithm>
#include <utility>

std::shared_ptr<const UserQuestsLocation> UserMapLevelComponent::Quests() const
{
    const auto* questComponent = UserMap() != nullptr ? UserMap()->GetUserMapComponent<UserMapQuestComponent>() : nullptr;
    return questComponent != nullptr ? questComponent->UserQuests : nullptr;
}

std::optional<std::vector<const UnlockUpdateRegionAction*>> UserMapLevelComponent::RegionActions(bool onlyNotRewarded) const
{
    const std::shared_ptr<const UserQuestsLocation> questList = Quests();
    if (questList == nullptr) {
        // No quest list is kept apart from a list without actions: MaxRegionToUnlock caches the 0
        // of the second but not the -1 of the first.
        return std::nullopt;
    }
    std::vector<const UserQuestLocation*> quests;
    for (const auto& quest : questList->AllQuests) {
        if (quest != nullptr && quest->QuestStatic != nullptr && !(onlyNotRewarded && quest->GotReward())) {
            quests.push_back(quest.get());
        }
    }
    std::ranges::stable_sort(quests, {}, [](const UserQuestLocation* quest) { return quest->Id(); });
    std::vector<const UnlockUpdateRegionAction*> actions;
    for (const UserQuestLocation* quest : quests) {
        for (const UnlockUpdateRegionAction* action : quest->QuestStatic->GetActionsByType<UnlockUpdateRegionAction>()) {
            actions.push_back(action);
        }
    }
    return actions;
}

void UserMapLevelComponent::ForgetWhatOtherQuestsGave() const
{
    // The list is compared by identity, so quests changing inside the same list do not empty the
    // caches. A set read while there was no list holds an empty weak pointer: it matches while
    // there is still none, and is dropped once a list appears.
    if (_readFrom && _readFrom->lock() != Quests()) {
        LockedRegions.reset();
        _maxRegionToUnlock = -1;
        _readFrom.reset();
    }
}

int UserMapLevelComponent::MaxRegionToUnlock() const
{
    ForgetWhatOtherQuestsGave();
    if (_maxRegionToUnlock != -1) {
        return _maxRegionToUnlock;
    }
    const auto actions = RegionActions(false);
    if (!actions) {
        return -1;
    }
    // Starting at 0 also makes an action with a negative region count for nothing.
    int highest = 0;
    for (const UnlockUpdateRegionAction* action : *actions) {
        highest = std::max(highest, action->Region());
    }
    _maxRegionToUnlock = highest;
    _readFrom = Quests();
    return highest;
}

void UserMapLevelComponent::RefreshLockedRegions() const
{
    ForgetWhatOtherQuestsGave();
    std::set<int> regions;
    // Without a quest list this stores an empty set, which reads as nothing locked.
    for (const UnlockUpdateRegionAction* action : RegionActions(true).value_or(std::vector<const UnlockUpdateRegionAction*>{})) {
        // An action whose object has no region point opens no region.
        if (const int region = action->Region(); region >= 0) {
            regions.insert(region);
        }
    }
    LockedRegions = std::move(regions);
    _readFrom = Quests();
}

int UserMapLevelComponent::GetLastOpenedRegion() const
{
    ForgetWhatOtherQuestsGave();
    if (!LockedRegions) {
        RefreshLockedRegions();
    }
    // The set is ordered, so its first element is the smallest: {3, 5} gives 2. An empty set with
    // a highest region of 6 gives 6. A locked region 0, or a map without quests, gives -1, which
    // the next line raises to 0.
    const int last = LockedRegions->empty() ? MaxRegionToUnlock() : *LockedRegions->begin() - 1;
    return std::max(0, last);
}

void UserMapLevelComponent::UnlockRegionByAction(int region)
{
    ForgetWhatOtherQuestsGave();
    if (!LockedRegions) {
        RefreshLockedRegions();
    }
    // The region leaves the set before the event is raised, so a listener that asks for the last
    // opened region gets the new answer. A repeated action erases nothing and raises no second
    // event.
    if (LockedRegions->erase(region) == 0 || UserMap() == nullptr) {
        return;
    }
    if (const auto* events = UserMap()->GetUserMapComponent<UserMapEstateEventsComponent>()) {
        events->EstateNewRegion(region);
    }
}
