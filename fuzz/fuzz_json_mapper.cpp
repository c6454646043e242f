// Arbitrary bytes through the parser and into a nested record of every member
// kind (as a list of records, else as one). Whatever was read must write out
// and read back, without problems, to the same text.

#include "engine/json/Mapper.h"
#include "engine/json/RecordCodec.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

enum class FuzzKind { Unknown, Plain, Rare };

// FuzzNode holds this record in a list, as a map value and as an optional, so one input can reach
// it by three routes.
struct FuzzLeaf {
    int Id = 0;
    std::uint8_t Small = 0;
    float Ratio = 0;
    bool Flag = false;
    std::optional<FuzzKind> Kind;
};

struct FuzzNode {
    long long Big = 0;
    std::uint64_t Wide = 0;
    double Real = 0;
    bool Enabled = false;
    std::string Name = "node";
    FuzzKind Kind = FuzzKind::Plain;
    std::vector<FuzzLeaf> Leaves;
    std::map<std::string, int> Counters;
    engine::json::OrderedMap<int, FuzzLeaf> Slots;
    std::map<std::int16_t, std::string> Labels;
    std::optional<FuzzLeaf> Extra;
    std::vector<std::optional<double>> Gaps;
    engine::json::Value Raw;
};

} // namespace

// The unnamed namespace is closed before this point because a specialization of an engine::json
// template cannot be declared inside it. It must also come before the first use that would
// instantiate the template for FuzzKind.
template <>
struct engine::json::EnumNames<FuzzKind> {
    static constexpr std::array<EnumName<FuzzKind>, 3> Names{{
        {FuzzKind::Unknown, "unknown"}, {FuzzKind::Plain, "plain"}, {FuzzKind::Rare, "rare"}}};
};

template <>
struct engine::json::Mapping<FuzzLeaf> {
    static constexpr auto Fields = std::make_tuple(
        Field("id", &FuzzLeaf::Id),
        Field("u8", &FuzzLeaf::Small).OmitDefault(),
        Field("r", &FuzzLeaf::Ratio),
        Field("f", &FuzzLeaf::Flag).AsFlag(),
        Field("k", &FuzzLeaf::Kind).AsEnumName());
};

template <>
struct engine::json::Mapping<FuzzNode> {
    static constexpr auto Fields = std::make_tuple(
        Field("big", &FuzzNode::Big),
        Field("wide", &FuzzNode::Wide).OmitDefault(),
        Field("real", &FuzzNode::Real),
        Field("on", &FuzzNode::Enabled),
        Field("name", &FuzzNode::Name).OmitDefault(),
        Field("kind", &FuzzNode::Kind).AsEnumName(),
        Field("leaves", &FuzzNode::Leaves),
        Field("counters", &FuzzNode::Counters),
        Field("slots", &FuzzNode::Slots),
        Field("labels", &FuzzNode::Labels),
        Field("extra", &FuzzNode::Extra),
        Field("gaps", &FuzzNode::Gaps),
        Field("raw", &FuzzNode::Raw).OmitDefault());
};

namespace {

// Each node on its own, so the written text is never nested deeper than the input.
void CheckRoundTrip(const FuzzNode& node)
{
    // The reference is the text written from the record, not the fuzzer's input, so spacing or
    // unknown members in the input cannot cause a mismatch by themselves.
    auto written = engine::json::ToText(node);
    // A fresh list, so problems found in the raw input are not counted against the reread.
    engine::json::Problems problems;
    auto reread = engine::json::FromText<FuzzNode>(written, &problems);
    // The null test comes first because the last operand dereferences the result. Comparing texts
    // spares the records an equality operator and avoids NaN, which never equals itself.
    if (!reread || !problems.empty() || engine::json::ToText(*reread) != written) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view text(reinterpret_cast<const char*>(data), size);
    // Filled by both attempts below and never checked, since arbitrary input may well have
    // problems.
    engine::json::Problems problems;
    if (auto nodes = engine::json::FromText<std::vector<FuzzNode>>(text, &problems)) {
        for (const auto& node : *nodes) {
            CheckRoundTrip(node);
        }
    } else if (auto node = engine::json::FromText<FuzzNode>(text, &problems)) {
        // Reached only when the list read gave no result, so an input is checked as a list or as
        // one record, never both.
        CheckRoundTrip(*node);
    }
    return 0;
}
