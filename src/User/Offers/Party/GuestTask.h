#pragma once
// One task of a party guest, also the record in which the server sends it:
// bring a dish, a drink or a spa care item, or dress the guest in a piece of
// clothing. The party completes it; its promise resolves once when it is done.

#include "Static/Items/ItemCount.h"

#include "engine/core/Promise.h"
#include "engine/json/Mapper.h"
#include "engine/json/OrderedMap.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class Item;
class PartyGuest;
class UserStoryOfferParty;

class GuestTask : public std::enable_shared_from_this<GuestTask> {
public:
    // Also keys the premium productions of the party.
    enum TaskType : std::uint8_t { Food = 1, Coctail = 2, Spa = 3, Clothes = 4 };
    using ClothesMap = engine::json::OrderedMap<std::string, std::string>;

    virtual ~GuestTask() = default;

    // The index in its guest's tasks, set by Init.
    int Id = 0;
    // A clothes task's one pair of category and item.
    ClothesMap TaskClothes;
    // What the task takes; the first entry is the task's item.
    std::vector<ItemCount> Price;
    int Stars = 0;
    bool IsCompleted = false;
    TaskType Type = TaskType{0};
    // The guest who asks; it outlives its tasks.
    const ::PartyGuest* PartyGuest = nullptr;
    engine::Promise<void> CompletePromise;

    // Binds the task to its guest with a fresh pending promise.
    void Init(const ::PartyGuest* partyGuest);
    UserStoryOfferParty* Party() const;
    int StarsCount() const { return Stars; }
    // An empty pair without clothes.
    std::pair<std::string, std::string> ClothesData() const;
    bool IsClothesTask() const { return !ClothesData().first.empty(); }
    // None without a price or for an unknown item.
    std::shared_ptr<::Item> TaskItem() const;
    std::string TaskIcon() const;
    // A dish, drink or care task needs one of its item on the farm, whatever its price asks.
    bool CanComplete() const;
    // The ingredients of the task's item in the party's shop tab are held.
    bool EnoughIngredients() const;
    // The same, counting what is still flying in.
    bool EnoughIngredientsWithDrop() const;
    // A clothes task opens the dressing window; any other is completed by the party when it can be.
    virtual void TryComplete();
    void SetCompleted();

private:
    template <class Enough>
    bool IngredientsHeld(Enough enough) const;
};

ENGINE_JSON_RECORD(GuestTask);
