#pragma once
// The task a party guest asks the player to do at one of the party's stations.
// The party subsystem completes tasks; until it is built a task completes nothing.

#include <memory>
#include <optional>
#include <string>
#include <utility>

class Item;
class PartyGuest;

class GuestTask {
public:
    enum TaskType { Food = 1, Coctail = 2, Spa = 3, Clothes = 4 };

    virtual ~GuestTask() = default;

    int Type = 0;
    // The guest who asks; it outlives its tasks.
    const ::PartyGuest* PartyGuest = nullptr;
    // Stars the party gets for the task.
    int Stars = 0;
    bool IsCompleted = false;
    // The player holds what the task takes.
    bool CanComplete = false;
    // A clothes task's first slot and value.
    std::optional<std::pair<std::string, std::string>> ClothesData;
    // The item of the task's first price entry; none for a clothes task.
    std::shared_ptr<const ::Item> TaskItem;

    bool IsClothesTask() const { return Type == Clothes; }
    // A clothes task opens the dressing window; an item task is completed by the party when it can be.
    virtual void TryComplete() {}
};
