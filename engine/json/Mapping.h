#pragma once
// Which JSON keys a record has. The record's header declares it a record, and
// its source file says which keys it has and compiles its codec (RecordCodec.h):
//
//   ServerReward.h:    ENGINE_JSON_RECORD(ServerReward);
//
//   ServerReward.cpp:
//   template <> struct engine::json::Mapping<ServerReward> {
//       static constexpr auto Fields = std::make_tuple(
//           engine::json::Field("id", &ServerReward::Id),
//           engine::json::Field("code", &ServerReward::Code).OmitDefault(),
//           engine::json::Field("flag", &ServerReward::Flag).AsFlag());
//   };
//   template struct engine::json::RecordCodec<ServerReward>;
//
// A mapping that other mappings build on stays in the header, after which
// ENGINE_JSON_RECORD still follows; a record that is a template, or is used in
// one file only, declares its mapping in sight and includes RecordCodec.h.
// Inside the specialisation the engine::json names can also be written
// unqualified (Field(...)). Fields are written in this order, and two fields
// may not share a key. A derived record can start from its base's fields:
// std::tuple_cat(Mapping<Base>::Fields, std::make_tuple(...)).

namespace engine::json {

template <class T>
struct Mapping;

// Set by ENGINE_JSON_RECORD (Codec.h) for a record whose mapping lives in its source file.
template <class T>
inline constexpr bool IsRecord = false;

// A record declared with ENGINE_JSON_RECORD, or one whose mapping is in sight.
template <class T>
concept Record = IsRecord<T> || requires { Mapping<T>::Fields; };

} // namespace engine::json
