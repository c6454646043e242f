#pragma once
// Which JSON keys a record has. Declare it once, next to the record:
//
//   template <> struct engine::json::Mapping<ServerReward> {
//       static constexpr auto Fields = std::make_tuple(
//           engine::json::Field("id", &ServerReward::Id),
//           engine::json::Field("code", &ServerReward::Code).OmitDefault(),
//           engine::json::Field("flag", &ServerReward::Flag).AsFlag());
//   };
//
// Inside the specialisation the engine::json names can also be written
// unqualified (Field(...)). Fields are written in this order, and two fields
// may not share a key. A derived record can start from its base's fields:
// std::tuple_cat(Mapping<Base>::Fields, std::make_tuple(...)).

namespace engine::json {

template <class T>
struct Mapping;

template <class T>
concept Record = requires { Mapping<T>::Fields; };

} // namespace engine::json
