#pragma once
// Enumerations sent by name. Declare the names once per enumeration:
//
//   template <> struct engine::json::EnumNames<Weather> {
//       static constexpr std::array<engine::json::EnumName<Weather>, 3> Names{{
//           {Weather::Unknown, "Unknown"}, {Weather::Sun, "sun"}, {Weather::Rain, "rain"}}};
//   };
//
// and mark the field with .AsEnumName(). Reading never fails: a name (compared
// without regard to ASCII case) or the integer value of a listed member gives
// that member; anything else is reported and gives the member named "Unknown",
// else the member with the lowest value (an optional member stays empty).
// Writing gives the name; a value missing from the table is written as its integer.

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

namespace engine::json {

template <class E>
struct EnumName {
    E Member;
    std::string_view Name;
};

template <class E>
struct EnumNames;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires { EnumNames<E>::Names; };

namespace detail {

bool EqualsIgnoringCase(std::string_view left, std::string_view right);

} // namespace detail

struct EnumNameConverter {
    template <NamedEnum E>
    bool Read(const Node& node, E& out, ReadContext& context) const
    {
        if (auto member = Match<E>(node)) {
            out = *member;
            return true;
        }
        out = Fallback<E>();
        context.Report("unknown enumeration value " + node.Excerpt());
        return false;
    }

    template <NamedEnum E>
    void Write(const E& value, Value& out) const
    {
        for (const auto& entry : EnumNames<E>::Names) {
            if (entry.Member == value) {
                detail::SetString(out, entry.Name);
                return;
            }
        }
        Codec<E>::Write(value, out);
    }

private:
    template <class E>
    static std::int64_t Number(E member)
    {
        return static_cast<std::int64_t>(static_cast<std::underlying_type_t<E>>(member));
    }

    template <class E>
    static std::optional<E> Match(const Node& node)
    {
        std::optional<std::int64_t> number;
        if (node.Kind() == NodeKind::Integer) {
            number = node.GetInteger();
        } else if (node.Kind() == NodeKind::Unsigned && node.GetUnsigned() <= std::numeric_limits<std::int32_t>::max()) {
            number = static_cast<std::int64_t>(node.GetUnsigned());
        }
        bool isName = node.IsString() && !node.GetString().empty();
        for (const auto& entry : EnumNames<E>::Names) {
            bool sameName = isName && detail::EqualsIgnoringCase(entry.Name, node.GetString());
            bool sameNumber = number && *number >= std::numeric_limits<std::int32_t>::min()
                && *number <= std::numeric_limits<std::int32_t>::max() && Number(entry.Member) == *number;
            if (sameName || sameNumber) {
                return entry.Member;
            }
        }
        return std::nullopt;
    }

    template <class E>
    static E Fallback()
    {
        static_assert(!EnumNames<E>::Names.empty(), "an enumeration name table needs at least one member");
        const auto* lowest = &EnumNames<E>::Names.front();
        for (const auto& entry : EnumNames<E>::Names) {
            if (detail::EqualsIgnoringCase(entry.Name, "Unknown")) {
                return entry.Member;
            }
            if (Number(entry.Member) < Number(lowest->Member)) {
                lowest = &entry;
            }
        }
        return lowest->Member;
    }
};

} // namespace engine::json
