#pragma once
// A guest of a party: its model, clothes and tasks, as the party record sends
// them; the main guest has a negative id and comes only for its stage.

#include "User/Offers/Party/GuestTask.h"

#include <memory>
#include <string>
#include <vector>

struct ServerStoryOfferPartyTask;
class UserStoryOfferParty;

class PartyGuest : public std::enable_shared_from_this<PartyGuest> {
public:
    using ClothesMap = GuestTask::ClothesMap;

    PartyGuest() = default;
    PartyGuest(int id, UserStoryOfferParty* party) : Id(id), Party(party), IsMainGuest(id < 0) {}

    int Id = 0;
    // The party the guest came to; it outlives its guests.
    UserStoryOfferParty* Party = nullptr;
    int IslandId = 0;
    // Names the guest's art.
    std::string ModelId;
    // The behaviour script of its figure; none bound while negative.
    int ScriptId = -1;
    // Clothing category to clothing item, in the server's order.
    ClothesMap Clothes;
    std::vector<std::shared_ptr<GuestTask>> SubTasks;
    bool IsMainGuest = false;
    // Seconds the main guest's stage lasts.
    int MainGuestTime = 0;

    // A changed model raises PartyEvents.NewGuest once the record is applied.
    void Update(const ServerStoryOfferPartyTask* data);
    // The first open task; none when all are done.
    std::shared_ptr<GuestTask> ActiveTask() const;
    // True for a guest without tasks.
    bool IsAllCompleted() const;
    std::string Icon() const { return "img/Party/faces/" + ModelId; }
    std::string IconBig() const { return "img/Party/full/" + ModelId; }
    std::string Spine() const { return "img/Party/guests/spine/" + ModelId; }
    // Puts on a clothes task's piece; none, and nothing changed, for any other task.
    const ClothesMap* ApplyTaskClothes(const GuestTask& task);
};
