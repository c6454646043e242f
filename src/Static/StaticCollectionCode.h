#pragma once
// A catalogue whose records also have a text code. Lookup by code walks the
// records in order and answers the first match (exact, case-sensitive); there
// is no index by code, so catalogues asked for one code often cache the answer.

#include "Static/StaticCollection.h"

#include <memory>
#include <string_view>

template <class T>
class StaticCollectionCode : public StaticCollection<T> {
public:
    using StaticCollection<T>::StaticCollection;
    using StaticCollection<T>::Get;
    using StaticCollection<T>::operator[];

    std::shared_ptr<T> Get(std::string_view code) const
    {
        for (const auto& [id, record] : *this->All) {
            if (record && record->ModelId == code) {
                return record;
            }
        }
        return nullptr;
    }
    std::shared_ptr<T> operator[](std::string_view code) const { return Get(code); }
};

template <class T>
struct MergeMembers<StaticCollectionCode<T>> {
    static constexpr auto Members = MergeMembers<StaticCollection<T>>::Members;
};
