#pragma once
// How a catalogue file of an answer part joins the catalogue held: read,
// merged into what is held, and logged. For the catalogue loader's sources.

#include "Network/Queries/ServerObjects/StaticData/StaticDataFiles.h"
#include "Static/CatalogueReader.h"
#include "Utils/MergeUtil/MergeUtil.h"
#include "Utils/TypeName.h"

#include "engine/core/Log.h"

#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace catalogue_apply {

using Json = StaticDataFiles::Json;

// The file's data, or none when the part does not carry the file.
template <class T>
const T* DataOf(const StaticDataFiles::Entry<T>& entry)
{
    return entry && entry->Data ? &*entry->Data : nullptr;
}

inline void Parsed(std::string_view line)
{
    engine::Log::Write(engine::LogLevel::Debug, line);
}

template <class C>
void MergeInto(std::shared_ptr<C>& held, std::shared_ptr<C> fresh)
{
    held = MergeUtil::Merge(held, std::move(fresh));
}

// A catalogue read from its part of the answer where it reads from a node or
// takes a map of its records, else from a copy of that part: the copy into a
// JSON value costs more than parsing the part did.
template <class C>
std::shared_ptr<C> Build(const Json& data)
{
    if constexpr (std::is_constructible_v<C, const Json*>) {
        return std::make_shared<C>(&data);
    } else if constexpr (requires { typename C::Map; }) {
        using Record = typename C::Map::mapped_type::element_type;
        return std::make_shared<C>(
            CatalogueReader::ReadMap<Record>(std::optional(data.Root()), ShortTypeName(typeid(Record))));
    } else {
        return std::make_shared<C>(&data.AsValue());
    }
}

// For the files that are a map of id to record.
template <class C>
void ApplyCollection(std::shared_ptr<C>& held, const StaticDataFiles::Entry<Json>& entry, std::string_view line)
{
    if (const auto* data = DataOf(entry)) {
        MergeInto(held, Build<C>(*data));
        Parsed(line);
    }
}

// For the maps whose catalogue ties its records together anew once merged.
template <class C>
void ApplyCollectionThenTie(std::shared_ptr<C>& held, const StaticDataFiles::Entry<Json>& entry, std::string_view line)
{
    if (const auto* data = DataOf(entry)) {
        MergeInto(held, Build<C>(*data));
        held->AfterMerge();
        Parsed(line);
    }
}

// For the files that are one record, merged as read.
template <class C>
void ApplyRecord(std::shared_ptr<C>& held, const StaticDataFiles::Entry<Json>& entry, std::string_view line)
{
    if (const auto* data = DataOf(entry)) {
        MergeInto(held, std::make_shared<C>(CatalogueReader::Read<C>(data->Root(), ShortTypeName(typeid(C)))));
        Parsed(line);
    }
}

} // namespace catalogue_apply
