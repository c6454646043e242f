/*
 * Maps one production slot between its JSON record and ServerSlot, and answers questions about the
 * contract in it. Three fields map directly, while "cid" goes through ContractIdConverter, because
 * one key carries either a number or a text. WholeInt decides which numbers pass, and StaticId and
 * TimeLeft then work on the members that were read.
 */
#include "Network/Queries/ServerObjects/Map/ServerSlot.h"

#include "engine/json/RecordCodec.h"

#include "Core/GameTime.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <limits>

using engine::json::NodeKind;

namespace {

constexpr auto IntMin = std::numeric_limits<std::int32_t>::min();
constexpr auto IntMax = std::numeric_limits<std::int32_t>::max();

// Whole numbers in the 32-bit range, however the parser holds them (12.0 included).
std::optional<int> WholeInt(const engine::json::Node& node)
{
    switch (node.Kind()) {
    case NodeKind::Integer:
        if (node.GetInteger() >= IntMin && node.GetInteger() <= IntMax) {
            return static_cast<int>(node.GetInteger());
        }
        return std::nullopt;
    case NodeKind::Unsigned:
        if (node.GetUnsigned() <= static_cast<std::uint64_t>(IntMax)) {
            return static_cast<int>(node.GetUnsigned());
        }
        return std::nullopt;
    case NodeKind::Float: {
        double value = node.GetFloat();
        // NaN fails the trunc comparison and infinities fail the range test, so the cast only sees
        // values an int can hold: 12.0 gives 12, 12.5 gives nothing.
        if (std::trunc(value) == value && value >= IntMin && value <= IntMax) {
            return static_cast<int>(value);
        }
        return std::nullopt;
    }
    default: return std::nullopt;
    }
}

} // namespace

bool ServerSlot::ContractIdConverter::Read(
    const engine::json::Node& node, ContractRef& out, engine::json::ReadContext& context) const
{
    if (node.IsString()) {
        // Both members are set together, so no earlier id survives. A text such as "12" stays a
        // dynamic id and is not turned into a number.
        out = {0, std::string(node.GetString())};
        return true;
    }
    if (auto id = WholeInt(node)) {
        out = {*id, {}};
        return true;
    }
    context.Report("contract id must be a text or a 32-bit whole number, got " + node.Excerpt());
    return false;
}

engine::json::Value ServerSlot::ContractIdConverter::Write(const ContractRef& contract) const
{
    // The text wins when present; a default ContractRef is written as the number 0.
    if (!contract.DynamicId.empty()) {
        return contract.DynamicId;
    }
    return contract.CatalogueId;
}

std::int64_t ServerSlot::TimeLeft() const
{
    // With Time 100 and a clock at 130 the difference is -30, which is raised to 0.
    return std::max<std::int64_t>(Time - GameTime::Now(), 0);
}

int ServerSlot::StaticId() const
{
    // The warning does not stop the call: the catalogue id is still returned, which Read set to 0
    // for a text id.
    if (IsDynamic()) {
        engine::Log::Write(engine::LogLevel::Warning, "trying to get static id from dynamic static contract");
    }
    return ContractId.CatalogueId;
}

template <>
struct engine::json::Mapping<ServerSlot> {
    using T = ServerSlot;
    static constexpr auto Fields = std::make_tuple(
        Field("cid", &T::ContractId).With(ServerSlot::ContractIdConverter{}),
        Field("data", &T::DynamicContract).OmitDefault(),
        Field("id", &T::Id),
        Field("tm", &T::Time));
};

template struct engine::json::RecordCodec<ServerSlot>;
