#pragma once
// Reading JSON that comes from outside: a member of the wrong type reads as
// absent instead of throwing, and text that would nest deeper than the server
// ever needs is refused before it can exhaust the stack on writing.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace devserver {

using Json = nlohmann::ordered_json;

// An object, or nothing for invalid JSON, a non-object or too deep nesting.
std::optional<Json> ParseObject(std::string_view text);
// The same, also taking an array (catalogue files such as "searchcar.json").
std::optional<Json> ParseDocument(std::string_view text);

std::string TextField(const Json& object, std::string_view key);
std::optional<std::int64_t> IntegerField(const Json& object, std::string_view key);
bool BoolField(const Json& object, std::string_view key);
// The member when it is an array; else an empty array.
const Json& ArrayField(const Json& object, std::string_view key);
// The member when it is an object; else none.
const Json* ObjectField(const Json& object, std::string_view key);

// Compact text; invalid UTF-8 in strings is replaced, never thrown on.
std::string Dump(const Json& value);

Json ErrorAnswer(std::string_view text);

} // namespace devserver
