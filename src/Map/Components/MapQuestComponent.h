#pragma once
// Brings a location map's objects into the state its quests imply when the
// map opens: which objects carry a removal task, which story objects are
// shown, and where the characters stand. Later progress is the story
// actions' own work. The quests end with the map.

#include "Map/Components/MapAbstractComponent.h"

#include <memory>
#include <unordered_set>
#include <vector>

class AbstractAction;
class UserMapQuestComponent;
class UserQuestLocation;
class UserQuestsLocation;

class MapQuestComponent : public MapAbstractComponent {
public:
    void Create() override;
    void Destroy() override;

    void AddRemoveTaskComponents();
    // The last completed show or hide of an object wins; without one, its
    // first pending one decides, inverted.
    void HideQuestsObjects();
    // A character stands where the latest completed script left it.
    void SetPositionQuestsObjects();

private:
    struct ActionLists {
        std::vector<AbstractAction*> Completed;
        std::vector<AbstractAction*> Processing;
    };

    UserMapQuestComponent* QuestComponent() const;
    std::vector<UserQuestLocation*> QuestsByOrder() const;
    ActionLists CollectActions() const;
    // Sets the object's IsShowed when no earlier action set it; false when skipped.
    bool SetShowed(const AbstractAction& action, bool show, std::unordered_set<int>& set) const;
    void ApplyCompleted(const std::vector<AbstractAction*>& actions, std::unordered_set<int>& set) const;
    void ApplyProcessing(const std::vector<AbstractAction*>& actions, std::unordered_set<int>& set) const;
    void CloseQuestScreens() const;

    // The quests this map opened with. A location loaded again before this
    // map goes has quests of its own already, which stay.
    std::weak_ptr<UserQuestsLocation> _quests;
};
