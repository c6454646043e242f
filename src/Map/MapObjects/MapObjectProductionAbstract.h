#pragma once
// The scene base of production objects: runs and collects contracts through
// its model and shows the result: the spent items leaving the object and the
// collected ones flying to the HUD.

#include "Map/MapObject.h"
#include "Static/Items/ItemCount.h"

#include "engine/core/Vector.h"

#include <memory>
#include <optional>
#include <vector>

class Contract;
class Item;
class UserMapObjectProduction;
class UserOfferBuyAnimalFood;
class UserMapObjectSlot;

class MapObjectProductionAbstract : public MapObject {
public:
    using SlotList = std::vector<std::shared_ptr<UserMapObjectSlot>>;

    // The model as a production; none for another kind.
    UserMapObjectProduction* ProductionModel() const;
    // The scene's loader sign, while the art reloads.
    engine::GameObject* OnReloadContent() override;

    virtual bool IsTutor() const { return false; }
    // The model runs the contract; the object's state is shown again either way.
    virtual bool RunContract(std::shared_ptr<::Contract> contract, UserMapObjectSlot* slot);
    virtual bool SpeedUpContract(UserMapObjectSlot* slot, const std::optional<ItemCount>& ticketItem);
    // The slot's contract (none: the first completed one) flies to the HUD;
    // false, with nothing flying, when there is none or the model refuses.
    virtual bool CollectContract(UserMapObjectSlot* slot);
    virtual bool BuySlot();
    virtual std::shared_ptr<const ::Contract> GetFirstCompletedContract() const;
    virtual SlotList GetFreeSlots() const;
    virtual UserMapObjectSlot* GetActiveOrCompletedSlot() const;
    // The object's entity lists the contract.
    virtual bool HasContract(const ::Contract* contract) const;

    bool RemoveContract(UserMapObjectSlot* slot);
    // Collects without the flight; none when the model refuses.
    std::optional<std::vector<ItemCount>> CollectContractAndGetDrop(UserMapObjectSlot* slot);
    // Collects the ready ones among the slots; false when that yields nothing.
    bool CollectContract(const SlotList& slots);
    // A skin whose first listed item has a "score" buff raises every count.
    void AddSkinBonusToDrop(std::vector<ItemCount>& drop) const;

protected:
    // The first of the player's animal-food offers that sells the item.
    static std::shared_ptr<UserOfferBuyAnimalFood> OfferSelling(const Item& item);
    static bool IsStillAvailable(const std::shared_ptr<UserOfferBuyAnimalFood>& offer);
    // The player's own hold of an offer an update names; none when the player has no such offer.
    static std::shared_ptr<UserOfferBuyAnimalFood> HeldOffer(const UserOfferBuyAnimalFood* offer);
    // The speed-up item of the model's speed-up house; none without one.
    std::shared_ptr<Item> SpeedUpHouseItem() const;
    // Keeps a running `offer`; otherwise, on the player's own map, the first
    // offer that sells the speed-up item takes its place.
    void CheckSpeedUpOffer(std::shared_ptr<UserOfferBuyAnimalFood>& offer, bool ownMap) const;
    // An updated offer that sells the speed-up item replaces `offer` once that has ended.
    void TakeUpdatedSpeedUpOffer(
        std::shared_ptr<UserOfferBuyAnimalFood>& offer, const UserOfferBuyAnimalFood* updated, bool ownMap) const;

private:
    // The slot's contract, else the first completed one.
    std::shared_ptr<const ::Contract> ContractToCollect(const UserMapObjectSlot* slot) const;
    void FlyToHud(const std::vector<ItemCount>& drop) const;
};
