#pragma once
// A contract of the catalogue ("contr.json"). Its results are worked out from
// its drops when it is read (drops.json is applied first), and again whenever
// a newer copy of the file is merged into it. The buildings that list it set
// themselves as its production entity once the entities are initialised.

#include "Static/Contracts/Contract.h"
#include "Utils/BoolConverter.h"

#include "engine/json/Mapper.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class EntityProduction;

class FarmContract : public Contract {
public:
    // Derives the experience and the results from the drops, else from the
    // input items; what an earlier run derived is forgotten first.
    void StaticInitialization();

    // The localised "contr_desc" when there is one, else the result item's name.
    std::string Name() const override;
    // The drops' experience; with `withBonus`, the academy's count for the contract in its place when it gives one.
    int GetExp(bool withBonus) const override;

    // `Time` scaled by the building's current star and, when `checkBuff`, by
    // the running VIP offer, the first buff that applies and the academy's
    // speed bonuses; `Time` itself without a building.
    int GetTime(bool checkBuff, const UserMapObject* userMapObject) const override;

    // The building that runs it: the last one initialised that lists it. None
    // once that building is gone.
    virtual std::shared_ptr<EntityProduction> ProductionEntity() const { return _productionEntity.lock(); }
    virtual void SetProductionEntity(const std::shared_ptr<EntityProduction>& entity) { _productionEntity = entity; }
    // Every building that lists it, each once.
    std::vector<std::shared_ptr<EntityProduction>> ProductionEntities() const;
    // Nothing for a building already listed, so initialising again adds no copy.
    void AddProductionEntity(const std::shared_ptr<EntityProduction>& entity);

private:
    friend struct engine::json::Mapping<FarmContract>;
    friend struct MergeMembers<FarmContract>;
    template <class T>
    friend struct FarmContractKeys;

    std::weak_ptr<EntityProduction> _productionEntity;
    std::vector<std::weak_ptr<EntityProduction>> _productionEntities;
    int _dropMainId = 0;
    int _dropStartId = 0;
    int _dropMainShowId = 0;
    std::string _contrDescKey;
    int _exp = 0;
};

// The keys of a farm contract but its time, which the dynamic kind reads from another key.
template <class T>
struct FarmContractKeys {
    static constexpr auto Fields = std::make_tuple(
        engine::json::Field("slevel", &T::MinPlayerLevel),
        engine::json::Field("elevel", &T::MaxPlayerLevel),
        engine::json::Field("chcontr", &T::NeedServerAnswer).With(BoolConverter{}),
        engine::json::Field("hint_no_items", &T::HintNoItems),
        engine::json::Field("force_it", &T::SpeedUpPrice),
        engine::json::Field("in_it", &T::InItems),
        engine::json::Field("icon", &T::IconName),
        engine::json::Field("icon2", &T::Icon2Name),
        engine::json::Field("tutor", &T::IsTutor).With(BoolConverter{}),
        engine::json::Field("side_view", &T::SidePanel).With(BoolConverter{}),
        engine::json::Field("sort", &T::Sort),
        engine::json::Field("dropmain", &T::_dropMainId),
        engine::json::Field("start_drop", &T::_dropStartId),
        engine::json::Field("dropmain_show", &T::_dropMainShowId),
        engine::json::Field("contr_desc", &T::_contrDescKey));
};

ENGINE_JSON_RECORD(FarmContract);

template <>
struct MergeMembers<FarmContract> {
    using T = FarmContract;
    static constexpr std::string_view Name = "FarmContract";
    static constexpr auto Members = std::tuple_cat(MergeMembers<StaticCollectionItem>::Members,
        std::make_tuple(
            ParamDecorator("MinPlayerLevel", &T::MinPlayerLevel, MergeType::REWRITE),
            ParamDecorator("MaxPlayerLevel", &T::MaxPlayerLevel, MergeType::REWRITE),
            ParamDecorator("Time", &T::Time, MergeType::REWRITE),
            ParamDecorator("NeedServerAnswer", &T::NeedServerAnswer, MergeType::REWRITE),
            ParamDecorator("HintNoItems", &T::HintNoItems, MergeType::REWRITE),
            ParamDecorator("SpeedUpPrice", &T::SpeedUpPrice, MergeType::REWRITE),
            ParamDecorator("InItems", &T::InItems, MergeType::REWRITE),
            ParamDecorator("IconName", &T::IconName, MergeType::REWRITE),
            ParamDecorator("Icon2Name", &T::Icon2Name, MergeType::REWRITE),
            ParamDecorator("IsTutor", &T::IsTutor, MergeType::REWRITE),
            ParamDecorator("SidePanel", &T::SidePanel, MergeType::REWRITE),
            ParamDecorator("Sort", &T::Sort, MergeType::REWRITE),
            ParamDecorator("dropMainId", &T::_dropMainId, MergeType::REWRITE),
            ParamDecorator("dropStartId", &T::_dropStartId, MergeType::REWRITE),
            ParamDecorator("dropMainShow", &T::_dropMainShowId, MergeType::REWRITE),
            ParamDecorator("contrDescKey", &T::_contrDescKey, MergeType::REWRITE)));
};
