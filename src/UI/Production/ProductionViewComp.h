#pragma once
// The production panel of a map object whose production is one of its
// components, among them the story buildings: the cells of the production
// view, but only unlocked contracts, a stock limit on story contracts, the
// story's missing-items window, and never the remove button or the
// extra-slots offer.

#include "UI/Production/ProductionView.h"

class MapObjectProductionAbstractComponent;
class UserMapObjectProductionComponent;

class ProductionViewComp : public ProductionView {
public:
    engine::GameObject& Init(::MapObject* obj) override;
    // It has no pages to open on: the first one is shown.
    engine::GameObject& Init(::MapObject* obj, int page) override;

    MapObjectProductionAbstractComponent* Component() const;
    // The component's model record; none once the object is gone.
    UserMapObjectProductionComponent* ComponentModel() const;
    ContractList GetAllContractsToDisplay() const override;
    void TryRunContract(std::shared_ptr<::Contract> contract) override;
    void AddSlot() override;
    void SpeedUpContract() override;
    std::shared_ptr<UserMapObjectSpeedUpHouse> SpeedUpHouse() override;
    bool NeedHideDiamond() override;
    bool NeedHideRemoveButton() const override { return true; }
    void MoveToObject() override;
    void RebuildSlots() override;

protected:
    bool IsGreen(const ::Contract& contract) const override;
    UserEntityStars* StarsRecord() const override;
    bool SpeedupByBoost() override;
    bool HasCompletedContract() const override;
    const UserMapObject* StarsOwner() const override;
    bool BoostFollowsTutor() const override { return false; }

private:
    // A story contract whose stock the object already holds in full.
    bool IsAtMaxCount(const ::Contract& contract) const;
    bool HasFreeSlot() const;

    engine::Handle<::MapObject> _owner;
};
