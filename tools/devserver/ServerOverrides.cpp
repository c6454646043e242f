/*
 * Keeps a checked set of values and writes them over the server's answer. Set looks up each name
 * of the request in the Keys table and tests the value against the kind listed there; a request is
 * stored whole or not at all. ApplyTo copies the stored pairs without checking again, so a new key
 * needs a row in Keys with the right kind before a test can set it.
 */
#include "tools/devserver/ServerOverrides.h"

#include <cstdint>
#include <limits>
#include <string_view>

namespace devserver {

namespace {

// Integer must fit 32 bits, Number takes fractions too, and Record is a JSON object whose members
// are not checked.
enum class Kind { Text, Integer, Number, Boolean, Record, TextList };

struct Key {
    std::string_view Name;
    Kind Type;
};

// Every key the client reads from the answer, with the type it reads.
constexpr Key Keys[] = {
    {"server", Kind::Text},
    {"timeout", Kind::Integer},
    {"attempts_timeout", Kind::Number},
    {"attempts", Kind::Integer},
    {"crashlog_tm", Kind::Integer},
    {"max_crash_for_session", Kind::Integer},
    {"crash_url", Kind::Text},
    {"partsurl", Kind::Text},
    {"addressables", Kind::Text},
    {"preload_catalogs", Kind::TextList},
    {"msrv", Kind::Record},
    {"wss", Kind::Record},
    {"socket_type", Kind::Integer},
    {"ping_int", Kind::Integer},
    {"fps", Kind::Integer},
    {"load_map_target_fps", Kind::Integer},
    {"tablet_scale", Kind::Number},
    {"pc_scale", Kind::Number},
    {"fast_load_2", Kind::Boolean},
    {"parse_server_resp_tm", Kind::Number},
    {"show_uid", Kind::Boolean},
    {"consent", Kind::Boolean},
    {"is_test_suite", Kind::Boolean},
    {"advert_start_show", Kind::Boolean},
    {"simple_animation", Kind::Integer},
    {"new_touch", Kind::Integer},
    {"prod_load", Kind::Integer},
    {"sub_renew", Kind::Integer},
    {"del_cach", Kind::Boolean},
    {"new_map", Kind::Integer},
    {"intro", Kind::Integer},
    {"native_quit", Kind::Boolean},
    {"fb_og_url", Kind::Text},
    {"fb_invite_url", Kind::Text},
};

// The pointer leads into the constant table, so it stays valid; null means an unknown key.
const Key* FindKey(std::string_view name)
{
    for (const auto& key : Keys) {
        if (key.Name == name) {
            return &key;
        }
    }
    return nullptr;
}

// 2147483647 passes and 2147483648 does not, although both fit the 64-bit value read here.
bool IsInt32(const Json& object, std::string_view name)
{
    const auto value = IntegerField(object, name);
    return value && *value >= std::numeric_limits<std::int32_t>::min()
        && *value <= std::numeric_limits<std::int32_t>::max();
}

// An empty list passes.
bool IsTextList(const Json& value)
{
    if (!value.is_array()) {
        return false;
    }
    for (const auto& element : value) {
        if (!element.is_string()) {
            return false;
        }
    }
    return true;
}

bool HasType(const Json& object, const Key& key)
{
    // The key must be present, as operator[] on a const object is undefined for a missing one. Set
    // meets this by passing names taken from the same object.
    const Json& value = object[std::string(key.Name)];
    switch (key.Type) {
    case Kind::Text:
        return value.is_string();
    case Kind::Integer:
        return IsInt32(object, key.Name);
    case Kind::Number:
        return value.is_number();
    case Kind::Boolean:
        return value.is_boolean();
    case Kind::Record:
        return value.is_object();
    case Kind::TextList:
        return IsTextList(value);
    }
    // The switch has no default, so a Kind added without a case ends here and its values are
    // refused.
    return false;
}

// Completes the sentence "<key> must be ...", as in "fps must be a 32-bit integer".
std::string_view TypeName(Kind type)
{
    switch (type) {
    case Kind::Text:
        return "text";
    case Kind::Integer:
        return "a 32-bit integer";
    case Kind::Number:
        return "a number";
    case Kind::Boolean:
        return "true or false";
    case Kind::Record:
        return "an object";
    case Kind::TextList:
        return "a list of texts";
    }
    return "";
}

} // namespace

bool ServerOverrides::Set(const Json& request, std::string& error)
{
    for (const auto& [name, value] : request.items()) {
        const Key* key = FindKey(name);
        if (key == nullptr) {
            error = "the server answer has no key \"" + name + "\"";
            return false;
        }
        if (!HasType(request, *key)) {
            error = name + " must be " + std::string(TypeName(key->Type));
            return false;
        }
    }
    // Reached only when every pair has passed, so a refused request leaves the former set in
    // force.
    _keys = request;
    return true;
}

// Values are replaced, not merged: an override for "wss" drops the members the answer had there.
void ServerOverrides::ApplyTo(Json& answer) const
{
    for (const auto& [name, value] : _keys.items()) {
        answer[name] = value;
    }
}

} // namespace devserver
