/*
 * Validates the whole profile command first and writes to the record only after the last check, so
 * a refusal leaves no half-made change. What it stores is merged into "info", which then goes back
 * as the answer.
 */
#include "tools/devserver/UserNameRules.h"

#include "tools/devserver/RecordLookups.h"

#include <string>

namespace devserver {

namespace {

// Characters, not bytes: a UTF-8 continuation byte starts no character.
std::size_t CharacterCount(const std::string& text)
{
    // Counts the bytes whose top two bits aren't 10. "é" is the bytes C3 A9: C3 counts and A9
    // doesn't, giving 1, so that name alone is too short.
    std::size_t count = 0;
    for (const char byte : text) {
        if ((static_cast<unsigned char>(byte) & 0xC0) != 0x80) {
            ++count;
        }
    }
    return count;
}

bool IsOutfit(const Json& clothes)
{
    if (!clothes.is_object()) {
        return false;
    }
    for (const auto& [sex, pack] : clothes.items()) {
        if ((sex != "guy" && sex != "girl") || !pack.is_object()) {
            return false;
        }
        for (const auto& [group, value] : pack.items()) {
            if (!value.is_number_integer()) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

Json UserNameRules::Save(Json& record, const Json& request) const
{
    // An empty name is no name: the profile's other keys come without one.
    const std::string name = TextField(request, "fn");
    if (!name.empty() && CharacterCount(name) < MinNameLength) {
        return ErrorAnswer("uname: the name needs at least two characters");
    }
    const std::optional<std::int64_t> pers = IntegerField(request, "pers");
    // 0 is accepted here but not stored further down, so it leaves the chosen character as it is.
    if (pers && *pers != 0 && *pers != 1 && *pers != 2) {
        return ErrorAnswer("uname: no character " + std::to_string(*pers));
    }
    if (request.contains("clothes") && !IsOutfit(request["clothes"])) {
        return ErrorAnswer("uname: \"clothes\" is not a pack of numbers per gender");
    }
    if (!record["info"].is_object()) {
        record["info"] = Json::object();
    }
    Json& info = record["info"];
    if (!name.empty()) {
        info["fn"] = name;
    }
    for (const char* key : {"ln", "avatar"}) {
        // A value that isn't text is passed over without an error; an empty text is stored, unlike
        // an empty first name.
        if (request.contains(key) && request[key].is_string()) {
            info[key] = request[key];
        }
    }
    if (pers && *pers != 0) {
        info["pers"] = *pers;
    }
    if (request.contains("clothes")) {
        if (!info["clothes"].is_object()) {
            info["clothes"] = Json::object();
        }
        for (const auto& [sex, pack] : request["clothes"].items()) {
            // Replaces the whole pack: groups the request leaves out of it are gone, while a
            // gender it doesn't name keeps its pack.
            info["clothes"][sex] = pack;
        }
    }
    return RecordLookups::ChangedSections(record, {"info"});
}

} // namespace devserver
