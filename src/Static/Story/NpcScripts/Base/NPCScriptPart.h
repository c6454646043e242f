#pragma once
// What script conditions and script commands share: an editor name, the
// positional parameters with the kind's defaults, and the map object they
// name; read from and written back to their JSON objects.

#include "IsoEngine/IsoCell.h"
#include "Static/Story/Actions/IBase/IAbstractAction.h"
#include "Static/Story/Quests/ParamValue.h"
#include "Static/Story/Quests/StoryParams.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <vector>

namespace engine::json {
class Node;
} // namespace engine::json

class MapObject;

class NPCScriptPart : public IAbstractAction {
public:
    // The stored name, or the kind's editor name when none is stored.
    std::string Name() const override;
    void SetName(std::string name) { _name = std::move(name); }
    bool IsDefaultName() const { return _name.empty() || _name == GeneratedName(); }

    const std::optional<StoryParams::List>& Params() const { return _params; }
    void SetParams(std::optional<StoryParams::List> params) { _params = std::move(params); }
    int ObjectId() const { return _objectId; }
    virtual void SetObjectId(int id) { _objectId = id; }

    // Descriptors whose defaults stand in for missing entries; none by default.
    virtual const std::vector<ParamValue>* ParamValues() const { return nullptr; }
    std::string StringParam(int i) const;
    void SetParam(int i, std::string text) { StoryParams::SetParam(_params, i, std::move(text)); }
    void SetParam(int i, int value) { SetParam(i, std::to_string(value)); }
    void SetParam(int i, float value);
    void SetParam(int i, int j, IsoCell cell) { StoryParams::SetParam(_params, i, j, cell); }
    void SetParamsDefValues() { StoryParams::SetParamsDefValues(_params, ParamValues()); }

    // The current map's scene object with ObjectId, or none.
    virtual ::MapObject* MapObject() const;

    // "params", "name" and "obj" when present; absent keys change nothing.
    virtual void ParseData(const engine::json::Node& data);

protected:
    std::string GeneratedName() const;
    // "type", "name" when asked, "params" (defaults filled in) when there is
    // at least one, and "obj" when asked and not 0.
    nlohmann::ordered_json SerializePart(bool withName, bool withObject);

private:
    std::string _name;
    std::optional<StoryParams::List> _params;
    int _objectId = 0;
};
