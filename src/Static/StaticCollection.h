#pragma once
// A catalogue: records by integer id, in the order of their file. Lookup by id
// is one hash lookup; an unknown id answers no record, silently. Merging a
// newer catalogue over this one updates the map in place, so the records that
// other parts hold keep their identity.

#include "Static/CatalogueReader.h"
#include "Utils/MergeUtil/MergeMembers.h"
#include "Utils/TypeName.h"

#include "engine/json/OrderedMap.h"
#include "engine/json/Subtree.h"
#include "engine/json/Value.h"

#include <memory>
#include <optional>
#include <typeinfo>
#include <utility>

template <class T>
class StaticCollection {
public:
    using Map = CatalogueReader::RecordMap<T>;

    StaticCollection() : All(std::make_shared<Map>()) {}
    // Shares the map: records added to it later are seen here.
    explicit StaticCollection(std::shared_ptr<Map> all) : All(all ? std::move(all) : std::make_shared<Map>()) {}
    // No tree gives an empty catalogue; a tree that does not convert is logged and thrown.
    explicit StaticCollection(const engine::json::Value* tree)
        : All(CatalogueReader::ReadMap<T>(tree, ShortTypeName(typeid(T))))
    {
    }
    explicit StaticCollection(const engine::json::Subtree* tree)
        : All(CatalogueReader::ReadMap<T>(
            tree != nullptr ? std::optional(tree->Root()) : std::nullopt, ShortTypeName(typeid(T))))
    {
    }

    std::shared_ptr<T> Get(int id) const
    {
        auto found = All->find(id);
        return found == All->end() ? nullptr : found->second;
    }
    std::shared_ptr<T> operator[](int id) const { return Get(id); }

    // Never null.
    std::shared_ptr<Map> All;
};

template <class T>
struct MergeMembers<StaticCollection<T>> {
    static constexpr auto Members = std::make_tuple(ParamDecorator("All", &StaticCollection<T>::All, MergeType::UPDATE));
};
