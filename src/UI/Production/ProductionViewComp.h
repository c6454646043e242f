#pragma once
// The production panel of a map object whose production is one of its
// components, among them the story buildings: the cells of the production
// view, but only unlocked contracts, a stock limit on story contracts, and
// never the remove button or the extra-slots offer.

#include "UI/Production/ProductionView.h"

class MapObjectProductionAbstractComponent;

class ProductionViewComp : public ProductionView {
public:
    engine::GameObject& Init(::MapObject* obj) override;
    // It has no pages to open on: the first one is shown.
    engine::GameObject& Init(::MapObject* obj, int page) override;

    MapObjectProductionAbstractComponent* Component() const;
    ContractList GetAllContractsToDisplay() const override;
    void TryRunContract(std::shared_ptr<::Contract> contract) override;
    void AddSlot() override;
    void SpeedUpContract() override;
    bool NeedHideRemoveButton() const override { return true; }
    void MoveToObject() override;

protected:
    UserMapObjectProduction* Model() const override;
    bool IsGreen(const ::Contract& contract) const override;
    UserEntityStars* StarsRecord() const override;

private:
    // A story contract whose stock the building already holds in full.
    bool IsAtMaxCount(const ::Contract& contract) const;

    engine::Handle<::MapObject> _owner;
};
