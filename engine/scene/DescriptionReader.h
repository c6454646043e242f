#pragma once
// Tolerant reading of the small JSON descriptions of animations (animator
// state machines, skeleton data). A missing member keeps its default; a member
// of the wrong type, or a number that is not finite, keeps its default and is
// logged with the description's name, never thrown.

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class DescriptionReader {
public:
    using Json = nlohmann::ordered_json;

    // Lengths and places of a layout (sizes, positions, offsets): beyond this a
    // value is a mistake in the file, and sums of such values could overflow.
    static constexpr float MaxCoordinate = 100000;

    // `source` names the description in log lines.
    explicit DescriptionReader(std::string source) : _source(std::move(source)) {}

    // The parsed document when it is a JSON object; else logs and gives none.
    std::optional<Json> ParseObject(std::string_view text) const;

    std::string String(const Json& object, const char* key, std::string fallback = {}) const;
    float Number(const Json& object, const char* key, float fallback = 0) const;
    // As Number; a value outside low..high keeps the fallback and is logged.
    float Number(const Json& object, const char* key, float fallback, float low, float high) const;
    // An element of the member `key` as a number within low..high; none (logged) otherwise.
    std::optional<float> Bounded(const Json& value, const char* key, float low, float high) const;
    int Integer(const Json& object, const char* key, int fallback = 0) const;
    bool Flag(const Json& object, const char* key, bool fallback = false) const;
    // The objects of the member `key` when it is an array (else none), in
    // place: a template reads its children each time it is made.
    std::vector<std::reference_wrapper<const Json>> Objects(const Json& object, const char* key) const;

    void Warn(const std::string& problem) const;

private:
    const Json* Member(const Json& object, const char* key) const;
    void WrongType(const char* key, const char* expected) const;

    std::string _source;
};

} // namespace engine
