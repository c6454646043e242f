#pragma once
// One quest of a story location as its quest file describes it: tasks that
// run together, prerequisite quests, a reward, post-actions that run one
// after another once every task is done, texts and ordering data.

#include "Static/Items/SubjectCount.h"
#include "Static/Story/Quests/AbstractAction.h"

#include "engine/core/Promise.h"
#include "engine/json/Value.h"

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine::json {
class Node;
} // namespace engine::json

class ItemGroupModel;
class LocationQuests;

class LocationQuest {
public:
    enum QuestTypes { Default = 0, Tutor = 1, TasksCollectItems = 4 };

    // Reads a quest record and builds its tasks, reward and post-actions.
    void Read(const engine::json::Node& record);
    engine::json::Value Serialize() const;

    bool isDefault() const { return Type == Default; }
    bool isTutor() const { return Type == Tutor; }
    bool isCollectItemsTask() const { return Type == TasksCollectItems && _prevQuestsIds.empty(); }
    bool isCollectItemsReward() const { return Type == TasksCollectItems && !_prevQuestsIds.empty(); }

    // Resolved in Parent on first use; a null entry for an id that names no quest.
    const std::vector<LocationQuest*>& PrevQuests() const;
    // Only as the story editor edits prerequisites.
    void SetPrevQuests(std::vector<LocationQuest*> quests);
    void RemovePrevQuest(const LocationQuest* quest);

    const ItemGroupModel* ItemGroup() const;
    int RewardGroupId() const { return _rewardGroupId; }
    void SetRewardGroupId(int id);
    // The item group's list in the farm editor when it has the group; the read reward otherwise.
    AbstractAction::SubjectList Reward() const;

    // The stored name, or a prefix by type followed by the id.
    std::string Name() const;
    void SetName(std::string name) { _name = std::move(name); }
    bool IsDefaultName() const { return Name() == GeneratedName(); }
    std::string LocaliseName() const;

    // Every post-action has been disposed (true without post-actions).
    bool PostActionsComplete() const;
    // Each post-action's Run in turn, each after the map's balloon gate.
    engine::Promise<void> RunPostActions() const;

    // Each task's subtree, then each post-action's.
    std::vector<AbstractAction*> GetAllActions() const;
    std::vector<AbstractAction*> GetAllPostActions() const;
    template <class T>
    std::vector<T*> GetActionsByType() const
    {
        std::vector<T*> found;
        for (AbstractAction* action : GetAllActions()) {
            if (auto* kind = dynamic_cast<T*>(action)) {
                found.push_back(kind);
            }
        }
        return found;
    }

    // Whether `quest` is this one or one of its prerequisites, however deep.
    bool IsPrev(const LocationQuest& quest) const;
    // 0 without prerequisites, else one more than the deepest prerequisite.
    int GetOrderId() const;

    // Story editor: a new node of an action or task kind with a fresh id, not inserted.
    std::shared_ptr<AbstractAction> CreateAction(std::string_view type) const;
    std::shared_ptr<LocationTask> AddTask(std::string_view type) const;
    // Story editor: previews the post-actions one after another until they end or the preview is stopped.
    void EditorStartPostActions();
    // Stops the previewable actions and puts their objects back as the model has them.
    void EditorStopPostActions();

    int Id = 0;
    int Type = Default;
    std::vector<std::shared_ptr<AbstractAction>> Tasks;
    std::string Desc;
    std::string Head;
    std::vector<std::shared_ptr<AbstractAction>> PostActions;
    // Position in the location's quest order.
    int SortedId = 0;
    // Order among the quests that share a prerequisite.
    int OrderId = 0;
    // In the game cleared on load; set when the server reports the quest done.
    bool EndFlag = false;
    // Editor data, written back unchanged.
    std::optional<engine::json::Value> Bookmark;
    std::optional<engine::json::Value> AdditionalData;
    const LocationQuests* Parent = nullptr;
    // Set by the server's "rwrds"; none while it set nothing.
    std::optional<std::vector<SubjectCount>> DynamicReward;

private:
    std::string GeneratedName() const;
    int OrderDepth(std::unordered_map<const LocationQuest*, int>& depths) const;

    // Kept after resolving, so an id that names no quest is written back as read.
    std::vector<int> _prevQuestsIds;
    mutable std::optional<std::vector<LocationQuest*>> _prevQuests;
    int _rewardGroupId = 0;
    AbstractAction::SubjectList _reward;
    std::string _name;
    // Pending while a post-action preview runs.
    std::optional<engine::Promise<void>> _editorEndPostActionPromise;
};
