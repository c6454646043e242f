/*
 * Copies given settings key by key into the record's "flash" object; a nested object is replaced
 * whole.
 */
#include "tools/devserver/PlayerSettings.h"

namespace devserver {

void PlayerSettings::Merge(Json& record, const Json& settings)
{
    Json& stored = record["flash"];
    if (!stored.is_object()) {
        stored = Json::object();
    }
    for (const auto& [key, value] : settings.items()) {
        stored[key] = value;
    }
}

} // namespace devserver
