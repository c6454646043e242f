#pragma once
// A story object that a quest task asks the player to clear. While the task
// still waits behind earlier quests, a tap explains that it is not available
// yet and goes no further; roads, dynamite, automatic taps and hints ask it
// whether the object may be cleared now.

#include "Map/Components/MapObjectAbstractComponent.h"

#include <memory>
#include <utility>

class IAvailableQuest;
class INotAvailableStoryWindow;
class IRemoveObjectTask;

class MapObjectRemoveTaskComponent : public MapObjectAbstractComponent {
public:
    // Opened by a tap on an object whose task waits; the windows side sets it.
    static inline std::shared_ptr<INotAvailableStoryWindow> NotAvailableStoryWindow;

    std::shared_ptr<IRemoveObjectTask> RemoveObjectTask;

    void Init(std::shared_ptr<IRemoveObjectTask> task) { RemoveObjectTask = std::move(task); }
    // True without a task, else unless the task waits in the queue.
    bool CanRemove() const;
    std::shared_ptr<IAvailableQuest> GetPrevAvailableQuest() const;

    // A waiting task consumes the tap and explains why.
    bool OnClick() override;
};
