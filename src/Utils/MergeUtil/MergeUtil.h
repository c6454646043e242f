#pragma once
// Merges a freshly parsed catalogue record into the live one, member by member,
// so that records referenced from everywhere keep their identity and take the
// new values. Which members take part, and how, is declared per record with
// MergeMembers (see MergeMembers.h). Lists are matched by position, maps by key.
//
// Every public merge is all or nothing: it first runs on a copy of the live
// value, and only when that succeeds on the live value itself, so a failing
// merge leaves the live value as it was and reports a MergeException. A
// property's setter therefore also runs on the copy: keep setters free of
// effects outside their record.

#include "Utils/MergeUtil/MergeException.h"
#include "Utils/MergeUtil/MergeMembers.h"
#include "Utils/MergeUtil/MergeType.h"
#include "Utils/MergeUtil/ParamDecorator.h"

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace detail::merge {

template <typename T>
struct IsSharedPtr : std::false_type {};
template <typename T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <typename T>
struct IsVector : std::false_type {};
template <typename T, typename A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <typename T>
concept SharedPtr = IsSharedPtr<T>::value;
template <typename T>
concept Optional = IsOptional<T>::value;
template <typename T>
concept List = IsVector<T>::value;
template <typename T>
concept Map = requires(T map, const typename T::key_type& key, const typename T::mapped_type& value) {
    map.find(key);
    map.erase(key);
    map.insert_or_assign(key, value);
};
template <typename T>
concept Text = std::same_as<T, std::string>;
// Taken whole by the update rule (strings and primitives, not enumerations).
template <typename T>
concept Primitive = Text<T> || std::is_arithmetic_v<T>;
// Elements a list or map rule always replaces.
template <typename T>
concept Plain = Primitive<T> || std::is_enum_v<T>;

template <typename T>
concept HasSubclasses = requires { typename MergeMembers<T>::Subclasses; };
template <typename T>
concept HasName = requires { MergeMembers<T>::Name; };

} // namespace detail::merge

class MergeUtil {
public:
    MergeUtil() = delete;

    // The live object, merged; the fresh one when there is no live object.
    template <typename T>
    static std::shared_ptr<T> Merge(std::shared_ptr<T> live, std::shared_ptr<T> fresh)
    {
        if (!live) {
            return fresh;
        }
        if (!fresh) {
            throw std::invalid_argument("MergeUtil.Merge: no fresh object to merge into " + ClassName<T>());
        }
        Merge(*live, *fresh);
        return live;
    }

    // Defined after the class, not inline: a catalogue that declares its merge
    // compiled elsewhere (extern template) then costs its includer nothing,
    // where an inline body is instantiated anyway for the optimiser.
    template <typename T>
    static T& Merge(T& live, const T& fresh);

    // Position by position: the live list is cut or extended to the fresh one's
    // length, and the elements both have are merged.
    template <typename E, typename A>
    static void MergeAsLists(std::vector<E, A>& live, const std::vector<E, A>& fresh)
    {
        auto trial = live;
        DetachValue(trial);
        ListRule(trial, fresh);
        ListRule(live, fresh);
    }

    // Keys the fresh map lacks are removed, new keys added, shared keys merged.
    template <detail::merge::Map M>
    static void MergeAsDictionaries(M& live, const M& fresh)
    {
        auto trial = live;
        DetachValue(trial);
        MapRule(trial, fresh);
        MapRule(live, fresh);
    }

    [[noreturn]] static void ThrowIfWasNotMerge(std::string_view className);

    // An update keeps the old value when the fresh one is the default: no object,
    // or a number, flag or enumeration equal to its zero. Texts, lists, maps and
    // records are never the default.
    template <typename V>
    static bool IsDefault(const V& value)
    {
        using namespace detail::merge;
        if constexpr (SharedPtr<V> || std::is_pointer_v<V>) {
            return value == nullptr;
        } else if constexpr (Optional<V>) {
            return !value || IsDefault(*value);
        } else if constexpr (std::is_arithmetic_v<V> || std::is_enum_v<V>) {
            return value == V{};
        } else if constexpr (Text<V> || List<V> || Map<V> || MergeDescribed<V>) {
            return false;
        } else if constexpr (std::equality_comparable<V> && std::default_initializable<V>) {
            return value == V{};
        } else {
            return false;
        }
    }

    template <typename T>
    static std::string ClassName()
    {
        if constexpr (detail::merge::HasName<T>) {
            return std::string(MergeMembers<T>::Name);
        } else {
            return DemangledName(typeid(T));
        }
    }

private:
    // The type's name without its namespace, as a record's class name.
    static std::string DemangledName(const std::type_info& type);

    // --- Records

    template <typename T>
    static void MergeRecord(T& live, const T& fresh)
    {
        if constexpr (detail::merge::HasSubclasses<T>) {
            if (MergeAsSubclass(live, fresh, static_cast<typename MergeMembers<T>::Subclasses*>(nullptr))) {
                return;
            }
        }
        MergeMembersOf(live, fresh);
    }

    template <typename T, typename... S>
    static bool MergeAsSubclass(T& live, const T& fresh, std::tuple<S...>*)
    {
        return (TryMergeAs<S>(live, fresh) || ...);
    }

    template <typename S, typename T>
    static bool TryMergeAs(T& live, const T& fresh)
    {
        auto* derived = dynamic_cast<S*>(&live);
        if (!derived) {
            return false;
        }
        auto* freshDerived = dynamic_cast<const S*>(&fresh);
        if (!freshDerived) {
            throw MergeException("Can't merge " + ClassName<T>() + " into " + ClassName<S>() + ": the fresh record is not a "
                + ClassName<S>());
        }
        MergeRecord(*derived, *freshDerived);
        return true;
    }

    template <typename T>
    static void MergeMembersOf(T& live, const T& fresh)
    {
        if constexpr (!MergeDescribed<T>) {
            ThrowIfWasNotMerge(ClassName<T>());
        } else if constexpr (std::tuple_size_v<std::remove_cvref_t<decltype(MergeMembers<T>::Members)>> == 0) {
            ThrowIfWasNotMerge(ClassName<T>());
        } else {
            MergeEachMember(live, fresh, MemberIndices<T>());
        }
    }

    template <typename T>
    static constexpr auto MemberIndices()
    {
        return std::make_index_sequence<std::tuple_size_v<std::remove_cvref_t<decltype(MergeMembers<T>::Members)>>>();
    }

    // A member's mark is known when compiling: a REWRITE member compiles no
    // merge of what it holds.
    template <typename T, std::size_t... I>
    static void MergeEachMember(T& live, const T& fresh, std::index_sequence<I...>)
    {
        (MergeMember<T, std::get<I>(MergeMembers<T>::Members).Mark().Type>(std::get<I>(MergeMembers<T>::Members), live,
             fresh),
            ...);
    }

    template <typename T, MergeType Type, typename C, typename V>
    static void MergeMember(const ParamDecorator<C, V>& member, T& live, const T& fresh)
    {
        if constexpr (Type == MergeType::REWRITE) {
            SetMember<T>(member, live, member.Get(fresh));
        } else if constexpr (Type == MergeType::UPDATE) {
            UpdateMember<T>(member, live, fresh);
        } else {
            throw MergeException("Unknown MergeType: " + std::to_string(static_cast<int>(Type)) + " for "
                + ClassName<T>() + "." + std::string(member.Name()));
        }
    }

    template <typename T, typename C, typename V>
    static void UpdateMember(const ParamDecorator<C, V>& member, T& live, const T& fresh)
    {
        if (member.IsField()) {
            UpdateValue(member.Field(live), member.Field(fresh));
            return;
        }
        V freshValue = member.Get(fresh);
        if (IsDefault(freshValue)) {
            return;
        }
        V value = member.Get(live);
        UpdateValue(value, freshValue);
        SetMember<T>(member, live, std::move(value));
    }

    template <typename T, typename C, typename V>
    static void SetMember(const ParamDecorator<C, V>& member, T& live, V value)
    {
        try {
            member.Set(live, std::move(value));
        } catch (const std::exception& error) {
            throw MergeException("Can't set parameter: " + ClassName<T>() + "." + std::string(member.Name()) + ". "
                + error.what());
        }
    }

    // --- The update rule of one member

    template <typename V>
    static void UpdateValue(V& live, const V& fresh)
    {
        using namespace detail::merge;
        if (IsDefault(fresh)) {
            return;
        }
        if (IsDefault(live)) {
            live = fresh;
            return;
        }
        if constexpr (SharedPtr<V>) {
            if (live != fresh) {
                UpdateContent(live, fresh, *live, *fresh);
            }
        } else if constexpr (Optional<V>) {
            UpdateContent(live, fresh, *live, *fresh);
        } else {
            UpdateContent(live, fresh, live, fresh);
        }
    }

    // `holder` is the member itself, `content` what it holds (the same for plain members).
    template <typename H, typename X>
    static void UpdateContent(H& holder, const H& freshHolder, X& content, const X& freshContent)
    {
        using namespace detail::merge;
        if constexpr (List<X>) {
            ListRule(content, freshContent);
        } else if constexpr (Map<X>) {
            MapRule(content, freshContent);
        } else if constexpr (Primitive<X>) {
            holder = freshHolder;
        } else {
            MergeRecord(content, freshContent);
        }
    }

    // --- The list and map rules

    template <typename E, typename A>
    static void ListRule(std::vector<E, A>& live, const std::vector<E, A>& fresh)
    {
        if (&live == &fresh) {
            return;
        }
        std::size_t oldCount = live.size();
        std::size_t count = fresh.size();
        if (oldCount > count) {
            live.erase(live.begin() + static_cast<std::ptrdiff_t>(count), live.end());
        } else {
            live.insert(live.end(), fresh.begin() + static_cast<std::ptrdiff_t>(oldCount), fresh.end());
        }
        for (std::size_t i = 0; i < std::min(oldCount, count); ++i) {
            if constexpr (detail::merge::Plain<E>) {
                live[i] = fresh[i];
            } else {
                MergeElement(live[i], fresh[i]);
            }
        }
    }

    template <typename M>
    static void MapRule(M& live, const M& fresh)
    {
        if (&live == &fresh) {
            return;
        }
        // In one pass: an ordered map's erase moves every later entry.
        erase_if(live, [&fresh](const auto& entry) { return fresh.find(entry.first) == fresh.end(); });
        for (const auto& [key, value] : fresh) {
            auto found = live.find(key);
            if (found == live.end()) {
                live.insert_or_assign(key, value);
            } else {
                MergeElement(found->second, value);
            }
        }
    }

    // Records, lists and maps are merged into the old element; anything else,
    // and any element where one side holds nothing, is replaced.
    template <typename E>
    static void MergeElement(E& live, const E& fresh)
    {
        using namespace detail::merge;
        if constexpr (SharedPtr<E>) {
            using X = typename E::element_type;
            if constexpr (List<X> || Map<X> || (std::is_class_v<X> && !Text<X>)) {
                if (live && fresh) {
                    if (live != fresh) {
                        MergeContent(*live, *fresh);
                    }
                    return;
                }
            }
            live = fresh;
        } else if constexpr (Optional<E>) {
            using X = typename E::value_type;
            if constexpr (List<X> || Map<X> || MergeDescribed<X>) {
                if (live && fresh) {
                    MergeContent(*live, *fresh);
                    return;
                }
            }
            live = fresh;
        } else if constexpr (List<E> || Map<E> || MergeDescribed<E>) {
            MergeContent(live, fresh);
        } else {
            live = fresh;
        }
    }

    template <typename X>
    static void MergeContent(X& live, const X& fresh)
    {
        using namespace detail::merge;
        if constexpr (List<X>) {
            ListRule(live, fresh);
        } else if constexpr (Map<X>) {
            MapRule(live, fresh);
        } else {
            MergeRecord(live, fresh);
        }
    }

    // --- Copies for the trial run. A copy shares nothing the merge could change
    // with the live value: every record, list and map reached through an UPDATE
    // member is copied too. REWRITE members are only ever replaced, so they may share.

    template <typename T>
    static std::shared_ptr<T> CloneRecord(const T& record)
    {
        if constexpr (detail::merge::HasSubclasses<T>) {
            std::shared_ptr<T> copy;
            if (CloneAsSubclass(record, copy, static_cast<typename MergeMembers<T>::Subclasses*>(nullptr))) {
                return copy;
            }
        }
        if constexpr (std::is_abstract_v<T>) {
            throw std::logic_error("MergeUtil: " + ClassName<T>() + " is abstract and matches none of its subclasses");
        } else {
            auto copy = std::make_shared<T>(record);
            DetachMembers(*copy);
            return copy;
        }
    }

    template <typename T, typename... S>
    static bool CloneAsSubclass(const T& record, std::shared_ptr<T>& copy, std::tuple<S...>*)
    {
        return (TryCloneAs<S>(record, copy) || ...);
    }

    template <typename S, typename T>
    static bool TryCloneAs(const T& record, std::shared_ptr<T>& copy)
    {
        auto* derived = dynamic_cast<const S*>(&record);
        if (!derived) {
            return false;
        }
        copy = CloneRecord(*derived);
        return true;
    }

    template <typename T>
    static void DetachMembers(T& copy)
    {
        if constexpr (MergeDescribed<T>) {
            DetachEachMember(copy, MemberIndices<T>());
        }
    }

    template <typename T, std::size_t... I>
    static void DetachEachMember(T& copy, std::index_sequence<I...>)
    {
        (DetachMember<T, std::get<I>(MergeMembers<T>::Members).Mark().Type>(std::get<I>(MergeMembers<T>::Members), copy),
            ...);
    }

    template <typename T, MergeType Type, typename C, typename V>
    static void DetachMember(const ParamDecorator<C, V>& member, T& copy)
    {
        if constexpr (Type == MergeType::UPDATE) {
            if (member.IsField()) {
                DetachValue(member.Field(copy));
                return;
            }
            V value = member.Get(copy);
            DetachValue(value);
            SetMember<T>(member, copy, std::move(value));
        }
    }

    template <typename V>
    static void DetachValue(V& value)
    {
        using namespace detail::merge;
        if constexpr (SharedPtr<V>) {
            using X = typename V::element_type;
            if (!value) {
                return;
            }
            if constexpr (List<X> || Map<X>) {
                auto copy = std::make_shared<X>(*value);
                DetachValue(*copy);
                value = std::move(copy);
            } else if constexpr (MergeDescribed<X>) {
                value = CloneRecord(*value);
            }
        } else if constexpr (Optional<V>) {
            if (value) {
                DetachValue(*value);
            }
        } else if constexpr (List<V>) {
            if constexpr (!Plain<typename V::value_type>) {
                for (auto& element : value) {
                    DetachValue(element);
                }
            }
        } else if constexpr (Map<V>) {
            for (auto& entry : value) {
                DetachValue(entry.second);
            }
        } else if constexpr (MergeDescribed<V>) {
            DetachMembers(value);
        }
    }
};

template <typename T>
T& MergeUtil::Merge(T& live, const T& fresh)
{
    auto trial = CloneRecord(live);
    MergeRecord(*trial, fresh);
    MergeRecord(live, fresh);
    return live;
}

