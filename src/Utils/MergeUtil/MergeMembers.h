#pragma once
// Which members of a record take part in a merge, declared once per record:
//
//   template <> struct MergeMembers<Expedition> {
//       static constexpr std::string_view Name = "Expedition";   // optional
//       static constexpr auto Members = std::make_tuple(
//           ParamDecorator("Id", &Expedition::Id, MergeType::REWRITE),
//           ParamDecorator("Bombs", &Expedition::Bombs, MergeType::UPDATE));
//       using Subclasses = std::tuple<ExpeditionStory>;           // optional
//   };
//
// Members are merged in the order listed; a derived record lists its base's
// members too (std::tuple_cat of the base's Members works). A record reached
// through a pointer to its base is merged as its actual class when the base
// names its direct subclasses.

#include "Utils/MergeUtil/ParamDecorator.h"

template <typename T>
struct MergeMembers;

template <typename T>
concept MergeDescribed = requires { MergeMembers<T>::Members; };
