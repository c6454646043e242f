#pragma once
// The player's quest log, with two faces: the list of quest cards and the
// details of one quest, between whose neighbours the player swipes. It shows
// the location quests of the open map when it has them, else the main quests.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/scene/Handle.h"

#include <memory>
#include <optional>
#include <vector>

class QuestInfoPart;
class QuestListPart;
class TaskView;
class UserQuestAbstract;
class WindowsController;

class QuestsScreen : public AbstractWindow {
public:
    using QuestsList = std::vector<std::shared_ptr<UserQuestAbstract>>;

    // All other windows closed, the top one minimised, on the list face; none when refused.
    static QuestsScreen* Of(WindowsController& windows);
    // The same, on the details of the quest.
    static QuestsScreen* OfQuestInfo(WindowsController& windows, std::shared_ptr<UserQuestAbstract> quest);
    // The quests whose reward is not taken, by their order; equal orders keep the source's.
    static QuestsList GetQuestsList();
    // Kept while the game runs, never saved.
    static void SetLastFocusQuest(std::shared_ptr<UserQuestAbstract> quest);

    // On `focus`, or on the quest last looked at without one.
    void InitAsQuestsList(std::shared_ptr<UserQuestAbstract> focus);
    void InitAsQuestInfo(std::shared_ptr<UserQuestAbstract> quest);
    // -1 when absent or before the list is built.
    int IndexOfCurrent(const UserQuestAbstract* quest) const;
    int QuestsCount() const;
    // None outside the list.
    std::shared_ptr<UserQuestAbstract> GetQuest(int index) const;
    // The first row of the details whose task is open, for the tutorial's hand.
    TaskView* GetTutorFirstTaskPlashka() const;
    // From the details back to the list, on that quest; from the list, closes.
    void Back() override;

    engine::Handle<QuestListPart> questListPart;
    engine::Handle<QuestInfoPart> questInfoPart;

protected:
    void OnAwake() override;
    void OnShowPlaySound() override;

private:
    std::optional<QuestsList> lastQuestsList;
};
