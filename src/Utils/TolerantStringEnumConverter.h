#pragma once
// A JSON converter that reads enumerations without ever failing. A text gives
// the member whose name equals it without regard to ASCII case; an integer
// gives the member with that value; anything else gives none for an optional
// member, else the member named "Unknown" (any case) or the lowest member.
// Writing prefers a member's wire name, then its name, then its number as text.
// Declare the members once per enumeration:
//
//   template <> struct TolerantEnumMembers<Weather> {
//       static constexpr std::array<TolerantEnumMember<Weather>, 2> Members{{
//           {Weather::Sun, "Sun", "sun"}, {Weather::Rain, "Rain"}}};
//   };
//   engine::json::Field("w", &Forecast::Weather).With(TolerantStringEnumConverter{})

#include "engine/json/Codec.h"
#include "engine/json/Node.h"
#include "engine/json/ReadContext.h"
#include "engine/json/Value.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

template <typename E>
struct TolerantEnumMember {
    E Member;
    std::string_view Name;
    // The name written to JSON in place of Name; empty when the member has none.
    std::string_view WireName = {};
};

template <typename E>
struct TolerantEnumMembers;

template <typename E>
concept TolerantEnum = std::is_enum_v<E> && requires { TolerantEnumMembers<E>::Members; };

struct TolerantStringEnumConverter {
    // Enumerations and optional enumerations.
    template <typename T>
    static constexpr bool CanConvert()
    {
        if constexpr (requires { typename T::value_type; }) {
            return std::is_same_v<T, std::optional<typename T::value_type>> && TolerantEnum<typename T::value_type>;
        } else {
            return TolerantEnum<T>;
        }
    }

    template <TolerantEnum E>
    bool Read(const engine::json::Node& node, E& out, engine::json::ReadContext&) const
    {
        auto member = Match<E>(node);
        out = member ? *member : Fallback<E>();
        return true;
    }

    template <TolerantEnum E>
    bool Read(const engine::json::Node& node, std::optional<E>& out, engine::json::ReadContext&) const
    {
        out = Match<E>(node);
        return true;
    }

    // The name the enumeration is sent by.
    template <TolerantEnum E>
    std::string WireText(const E& value) const
    {
        for (const auto& entry : TolerantEnumMembers<E>::Members) {
            if (entry.Member == value) {
                return std::string(entry.WireName.empty() ? entry.Name : entry.WireName);
            }
        }
        return std::to_string(Number(value));
    }

    template <TolerantEnum E>
    void Write(const E& value, engine::json::Value& out) const
    {
        engine::json::detail::SetString(out, WireText(value));
    }

    template <TolerantEnum E>
    void Write(const std::optional<E>& value, engine::json::Value& out) const
    {
        if (value) {
            Write(*value, out);
        }
    }

private:
    template <typename E>
    static std::int64_t Number(E member)
    {
        return static_cast<std::int64_t>(static_cast<std::underlying_type_t<E>>(member));
    }

    static bool SameIgnoringCase(std::string_view left, std::string_view right)
    {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (left.size() != right.size()) {
            return false;
        }
        for (std::size_t i = 0; i < left.size(); ++i) {
            if (lower(left[i]) != lower(right[i])) {
                return false;
            }
        }
        return true;
    }

    // The token as a 32-bit integer; none for other tokens and out-of-range numbers.
    static std::optional<std::int32_t> Integer(const engine::json::Node& node)
    {
        using engine::json::NodeKind;
        constexpr auto min = std::numeric_limits<std::int32_t>::min();
        constexpr auto max = std::numeric_limits<std::int32_t>::max();
        if (node.Kind() == NodeKind::Integer && node.GetInteger() >= min && node.GetInteger() <= max) {
            return static_cast<std::int32_t>(node.GetInteger());
        }
        if (node.Kind() == NodeKind::Unsigned && node.GetUnsigned() <= static_cast<std::uint64_t>(max)) {
            return static_cast<std::int32_t>(node.GetUnsigned());
        }
        return std::nullopt;
    }

    template <typename E>
    static std::optional<E> Match(const engine::json::Node& node)
    {
        if (node.IsString() && !node.GetString().empty()) {
            for (const auto& entry : TolerantEnumMembers<E>::Members) {
                if (SameIgnoringCase(entry.Name, node.GetString())) {
                    return entry.Member;
                }
            }
        } else if (auto number = Integer(node)) {
            for (const auto& entry : TolerantEnumMembers<E>::Members) {
                if (Number(entry.Member) == *number) {
                    return entry.Member;
                }
            }
        }
        return std::nullopt;
    }

    template <typename E>
    static E Fallback()
    {
        static_assert(!TolerantEnumMembers<E>::Members.empty(), "an enumeration needs at least one member");
        const auto* lowest = &TolerantEnumMembers<E>::Members.front();
        for (const auto& entry : TolerantEnumMembers<E>::Members) {
            if (SameIgnoringCase(entry.Name, "Unknown")) {
                return entry.Member;
            }
            if (Number(entry.Member) < Number(lowest->Member)) {
                lowest = &entry;
            }
        }
        return lowest->Member;
    }
};
