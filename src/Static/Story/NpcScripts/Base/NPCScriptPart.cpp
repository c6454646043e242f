/*
 * Reads a script part's parameters, name and object id from JSON, finds its scene object on demand
 * and writes the part back as JSON. Only the id is stored, so each lookup asks the map that is
 * current at that moment. Writing fills in missing defaults first, so it changes the part too.
 */
#include "Static/Story/NpcScripts/Base/NPCScriptPart.h"

#include "Game.h"
#include "Map/MapBase.h"
#include "Static/Story/Quests/ActionType.h"
#include "Static/Story/Quests/StoryNodeReading.h"

#include "engine/json/Node.h"
#include "engine/json/Value.h"

#include <charconv>

std::string NPCScriptPart::Name() const { return _name.empty() ? GeneratedName() : _name; }

std::string NPCScriptPart::GeneratedName() const { return std::string(Type().EditorName); }

std::string NPCScriptPart::StringParam(int i) const { return StoryParams::StringParam(_params, ParamValues(), i); }

void NPCScriptPart::SetParam(int i, float value)
{
    // Holds the shortest text that reads back as the same float, whatever the locale: 0.5f gives
    // "0.5".
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    SetParam(i, error == std::errc() ? std::string(buffer, end) : std::string("0"));
}

::MapObject* NPCScriptPart::MapObject() const
{
    const MapBase* map = Game::Map();
    return map != nullptr ? map->GetById(_objectId) : nullptr;
}

void NPCScriptPart::ParseData(const engine::json::Node& data)
{
    if (auto params = data.Find("params"); params && params->IsArray()) {
        _params = StoryParams::Read(*params);
    }
    if (auto name = data.Find("name"); name && name->IsString()) {
        _name = std::string(name->GetString());
    }
    if (auto object = data.Find("obj")) {
        if (const std::optional<int> id = StoryNodeReading::IntOf(*object)) {
            // Goes through the virtual setter, so an override also sees ids that come from data.
            SetObjectId(*id);
        }
    }
}

engine::json::Value NPCScriptPart::SerializePart(bool withName, bool withObject)
{
    engine::json::Value node = engine::json::Value::object();
    node["type"] = Type().Type;
    if (withName) {
        node["name"] = Name();
    }
    // Must precede the emptiness test, as defaults can turn an unset list into one worth writing.
    SetParamsDefValues();
    if (_params && !_params->empty()) {
        engine::json::Value& params = node["params"] = engine::json::Value::array();
        for (const auto& param : *_params) {
            // An unset entry becomes null, which keeps later entries at their positions.
            params.push_back(param ? engine::json::Value(*param) : engine::json::Value());
        }
    }
    if (withObject && _objectId != 0) {
        node["obj"] = _objectId;
    }
    return node;
}
