#pragma once
// The farm contract catalogue ("contr.json", Game.Static.Contracts) and its
// lookups by result item, input item, id and building. Every contract works
// out its results from the drops when the catalogue is built, and again when
// a newer file has been merged into the catalogue held, so a merge never
// leaves results that no longer match the contract's drops.

#include "Static/Contracts/DynamicContract.h"
#include "Static/Contracts/FarmContract.h"
#include "Static/StaticCollection.h"

#include "engine/json/Value.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Entity;
class Item;

class Contracts : public StaticCollection<FarmContract> {
public:
    using Checker = std::function<bool(const FarmContract&)>;

    Contracts() = default;
    explicit Contracts(std::shared_ptr<Map> all);
    explicit Contracts(const engine::json::Value* tree);

    // Run by the catalogue root on the catalogue held once a newer file has been merged into it.
    void AfterMerge();

    // The farm contracts in catalogue order, then the current player's dynamic
    // ones; every lookup below but the animal houses' walks them in this order.
    std::vector<std::shared_ptr<FarmContract>> AllWithDynamic() const;

    // None for no item or no match.
    std::shared_ptr<FarmContract> GetFirstByResultItem(const Item* item, const Checker& additionalChecker = {}) const;
    std::vector<std::shared_ptr<FarmContract>> GetAllByResultItem(const Item* item) const;
    std::shared_ptr<FarmContract> GetFirstByInItem(const Item* item) const;
    // The contracts of animal houses that take the item in; none for no item.
    std::optional<std::vector<std::shared_ptr<FarmContract>>> GetCoteContractsByInItem(const Item* item) const;
    std::shared_ptr<FarmContract> GetById(int id) const { return Get(id); }
    // The current player's dynamic contract with that id; none without one.
    std::shared_ptr<DynamicContract> GetById(const std::string& id) const;
    // The first contract whose building is that very entity.
    std::shared_ptr<FarmContract> GetFirstByProductionBaseEntity(const Entity* entity) const;

private:
    void InitializeAll();
};

template <>
struct MergeMembers<Contracts> {
    static constexpr std::string_view Name = "Contracts";
    static constexpr auto Members = MergeMembers<StaticCollection<FarmContract>>::Members;
};
