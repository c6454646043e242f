#pragma once
// Reads catalogue files into records. Unlike a game answer, a catalogue file
// that does not convert fails as a whole: its problems go to the error log and
// the read throws StaticDataReadException, so a load never runs on a half-read
// catalogue. A record type with an OnDeserialized() member has it run once the
// record is read.

#include "Static/StaticDataReadException.h"

#include "engine/json/Mapper.h"
#include "engine/json/OrderedMap.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

class CatalogueReader {
public:
    template <class T>
    using RecordMap = engine::json::OrderedMap<int, std::shared_ptr<T>>;

    CatalogueReader() = delete;

    // `what` names the catalogue in the error.
    template <class T>
    static T Read(const engine::json::Node& tree, std::string_view what)
    {
        engine::json::Problems problems;
        engine::json::ReadContext context(&problems);
        T record{};
        engine::json::Codec<T>::Read(tree, record, context);
        ThrowIfAny(what, problems);
        Finish(record);
        return record;
    }

    template <class T>
    static T Read(const engine::json::Value& tree, std::string_view what)
    {
        return Read<T>(engine::json::Node(tree), what);
    }

    // A JSON object keyed by decimal ids, in document order; no tree (or null) gives an empty map.
    template <class T>
    static std::shared_ptr<RecordMap<T>> ReadMap(const engine::json::Value* tree, std::string_view what)
    {
        return ReadMap<T>(tree != nullptr ? std::optional(engine::json::Node(*tree)) : std::nullopt, what);
    }

    // The records may be kept as a base class of theirs (`Stored`), so that a
    // catalogue of many kinds needs no second map.
    template <class T, class Stored = T>
    static std::shared_ptr<RecordMap<Stored>> ReadMap(const std::optional<engine::json::Node>& tree, std::string_view what)
    {
        auto records = std::make_shared<RecordMap<Stored>>();
        if (!tree || tree->IsNull()) {
            return records;
        }
        engine::json::Problems problems;
        engine::json::ReadContext context(&problems);
        const auto& root = *tree;
        if (!root.IsObject()) {
            context.ReportWrongType("object", root);
        } else {
            records->reserve(root.Size());
            root.ForEachMember([&](std::string_view key, const engine::json::Node& member) {
                auto step = context.Enter(key);
                auto id = ParseId(key);
                if (!id) {
                    context.Report("key is not an integer in range");
                    return;
                }
                auto record = std::make_shared<T>();
                engine::json::Codec<T>::Read(member, *record, context);
                Finish(*record);
                records->insert_or_assign(*id, std::move(record));
            });
        }
        ThrowIfAny(what, problems);
        return records;
    }

    static std::optional<int> ParseId(std::string_view key);

    // Logs the problems and throws; nothing when there are none.
    static void ThrowIfAny(std::string_view what, const engine::json::Problems& problems);

private:
    template <class T>
    static void Finish(T& record)
    {
        if constexpr (requires { record.OnDeserialized(); }) {
            record.OnDeserialized();
        }
    }
};
