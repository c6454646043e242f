/*
 * Gives the mapper tests plain structs and, beside them, the specializations that tie their
 * members to JSON keys. A Mapping holds a constexpr tuple of Field entries, each pairing a key
 * with a member pointer, and EnumNames holds the wire names of an enum. HoursToSeconds is a custom
 * converter attached to one field of Farm. The specializations have to be visible before code that
 * uses the mapper on these types, so they live in the same header as the structs.
 */
#pragma once
// Records shared by the mapper tests: one of every member kind the mapper handles.

#include "engine/json/Mapper.h"
#include "engine/json/RecordCodec.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace maptest {

enum class Weather { Unknown, Sun, Rain };
// The values run against the declaration order and leave out 0, so neither a position in the name
// table nor a zeroed value can stand for an enumerator.
enum class Size { Big = 2, Small = 1 };
// Has no EnumNames table, and its field is mapped without AsEnumName, unlike the other two enums.
enum class Mode : std::uint8_t { Off, On };

struct Item {
    int Id = 0;
    int Count = 0;
    bool operator==(const Item&) const = default;
};

// Hours on the wire, seconds in memory.
struct HoursToSeconds {
    // Leaves out untouched when the node is not read as an int; otherwise 2 hours become 7200
    // seconds.
    bool Read(const engine::json::Node& node, int& out, engine::json::ReadContext& context) const
    {
        int hours = 0;
        if (!engine::json::Codec<int>::Read(node, hours, context)) {
            return false;
        }
        out = hours * 3600;
        return true;
    }
    // Integer division drops part hours: 5400 seconds are written as 1 and read back as 3600. Only
    // whole hours survive a round trip.
    engine::json::Value Write(int seconds) const { return seconds / 3600; }
};

// Several defaults differ from the zero of their type (Name, Level, Sky, Lot, Speed), so a default
// member can be told from a zeroed one. The defaulted comparison covers all members, which is why
// Item needs its own operator==.
struct Farm {
    int Id = 0;
    std::string Name = "farm";
    int Level = 1;
    std::vector<Item> Items;
    std::optional<long long> Time;
    bool Tester = false;
    std::optional<bool> Gdpr;
    Weather Sky = Weather::Sun;
    std::optional<Size> Plot;
    Size Lot = Size::Big;
    Mode Power = Mode::Off;
    float Speed = 0.5f;
    double Ratio = 0;
    std::uint8_t Small = 0;
    std::map<std::string, int> Counters;
    engine::json::OrderedMap<int, Item> Slots;
    std::unordered_map<int, std::string> Names;
    engine::json::OrderedMap<std::string, int> Tags;
    // Holds a JSON subtree as it is, with no record type behind it.
    engine::json::Value Extra;
    std::optional<Item> Bonus;
    int Duration = 0;
    bool operator==(const Farm&) const = default;
};

struct Request {
    int Seq = 0;
    std::string Command;
};

struct BuyRequest : Request {
    int ItemId = 0;
};

} // namespace maptest

template <>
struct engine::json::EnumNames<maptest::Weather> {
    static constexpr std::array<EnumName<maptest::Weather>, 3> Names{{
        {maptest::Weather::Unknown, "Unknown"},
        {maptest::Weather::Sun, "sun"},
        {maptest::Weather::Rain, "rain"},
    }};
};

// Big comes first here although its value is the larger, so the table is not sorted by value.
template <>
struct engine::json::EnumNames<maptest::Size> {
    static constexpr std::array<EnumName<maptest::Size>, 2> Names{{
        {maptest::Size::Big, "big"},
        {maptest::Size::Small, "small"},
    }};
};

template <>
struct engine::json::Mapping<maptest::Item> {
    static constexpr auto Fields = std::make_tuple(
        Field("id", &maptest::Item::Id),
        Field("cnt", &maptest::Item::Count).OmitDefault());
};

template <>
struct engine::json::Mapping<maptest::Farm> {
    using F = maptest::Farm;
    static constexpr auto Fields = std::make_tuple(
        Field("id", &F::Id),
        Field("name", &F::Name).OmitDefault(),
        Field("lvl", &F::Level).OmitDefault(),
        Field("items", &F::Items).OmitDefault(),
        Field("t", &F::Time),
        Field("tester", &F::Tester).AsFlag(),
        Field("gdpr", &F::Gdpr).AsFlag(),
        Field("sky", &F::Sky).AsEnumName(),
        Field("plot", &F::Plot).AsEnumName(),
        Field("size", &F::Lot).AsEnumName(),
        Field("power", &F::Power),
        Field("speed", &F::Speed),
        Field("ratio", &F::Ratio).OmitDefault(),
        Field("u8", &F::Small).OmitDefault(),
        Field("counters", &F::Counters).OmitDefault(),
        Field("slots", &F::Slots).OmitDefault(),
        Field("names", &F::Names).OmitDefault(),
        Field("tags", &F::Tags).OmitDefault(),
        Field("extra", &F::Extra).OmitDefault(),
        Field("bonus", &F::Bonus),
        Field("hours", &F::Duration).With(maptest::HoursToSeconds{}).OmitDefault());
};

template <>
struct engine::json::Mapping<maptest::Request> {
    static constexpr auto Fields = std::make_tuple(
        Field("seq", &maptest::Request::Seq),
        Field("cmd", &maptest::Request::Command));
};

// Joins the base record's fields with its own, giving seq, cmd, item in that order. Member
// pointers of Request also work on a BuyRequest. Mapping<Request> must be defined above, because
// its Fields are read in this initializer.
template <>
struct engine::json::Mapping<maptest::BuyRequest> {
    static constexpr auto Fields = std::tuple_cat(
        Mapping<maptest::Request>::Fields,
        std::make_tuple(Field("item", &maptest::BuyRequest::ItemId)));
};
