/*
 * Applies a guest's record member by member, keeping what the record leaves out, and answers
 * questions about the guest's tasks in their list order. Null tasks are dropped on arrival, which
 * is why the later searches can read each task without a check.
 */
#include "User/Offers/Party/PartyGuest.h"

#include "Events/EventController.h"
#include "Events/PartyEvents.h"
#include "Network/Queries/ServerObjects/Offers/Party/ServerStoryOfferPartyTask.h"

#include <algorithm>

void PartyGuest::Update(const ServerStoryOfferPartyTask* data)
{
    if (data == nullptr) {
        return;
    }
    // The island lies outside the guest data, so it is taken even when that data is absent.
    IslandId = data->Island.value_or(IslandId);
    if (!data->Data) {
        return;
    }
    const ServerPartyGuestData& guest = *data->Data;
    bool isNew = false;
    if (guest.GuestId) {
        // The comparison has to come before the assignment, or a new model could not be noticed.
        isNew = *guest.GuestId != ModelId;
        ModelId = *guest.GuestId;
    }
    ScriptId = guest.Script.value_or(ScriptId);
    if (guest.Clothes) {
        Clothes = *guest.Clothes;
    }
    MainGuestTime = guest.Time.value_or(MainGuestTime);
    if (guest.SubTasks) {
        SubTasks = *guest.SubTasks;
        std::erase(SubTasks, nullptr);
        for (const auto& task : SubTasks) {
            task->Init(this);
        }
    }
    // Raised last, so that listeners find the new clothes and tasks in place. The event carries
    // null if no shared_ptr owns the guest.
    if (isNew && EventController::Instance() != nullptr) {
        EventController::TriggerEvent(PartyEvents::NewGuest(weak_from_this().lock()));
    }
}

std::shared_ptr<GuestTask> PartyGuest::ActiveTask() const
{
    const auto open = std::find_if(SubTasks.begin(), SubTasks.end(), [](const auto& task) { return !task->IsCompleted; });
    return open != SubTasks.end() ? *open : nullptr;
}

bool PartyGuest::IsAllCompleted() const
{
    return std::all_of(SubTasks.begin(), SubTasks.end(), [](const auto& task) { return task->IsCompleted; });
}

const PartyGuest::ClothesMap* PartyGuest::ApplyTaskClothes(const GuestTask& task)
{
    if (!task.IsClothesTask()) {
        return nullptr;
    }
    const auto [category, item] = task.ClothesData();
    // A piece already worn in the category is replaced, so each category keeps one item.
    Clothes.insert_or_assign(category, item);
    return &Clothes;
}
