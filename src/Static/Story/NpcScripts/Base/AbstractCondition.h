#pragma once
// One test on the current map that gates a character script. Parameters are
// read strictly: a set entry that is no number is an error.

#include "Static/Story/NpcScripts/Base/NPCScriptPart.h"

#include <memory>

class UserMapObject;

class AbstractCondition : public NPCScriptPart {
public:
    // Whether the condition holds now.
    virtual bool CanExecute() const = 0;

    // Parses the data when it is given.
    void Create(const engine::json::Node* data);
    // "type", "name" (the generated one when none is set), "params" and "obj".
    nlohmann::ordered_json Serialize();

    // 0 when empty; std::invalid_argument for text that is no integer.
    int IntParam(int i) const;
    // 0 when empty; std::invalid_argument for text that is no number.
    float FloatParam(int i) const;
    bool BoolParam(int i) const { return !StringParam(i).empty() && IntParam(i) == 1; }
    IsoCell Vector2Param(int i, int j) const { return {IntParam(i), IntParam(j)}; }

    // The current user map's object with ObjectId, or none.
    std::shared_ptr<::UserMapObject> UserMapObject() const;
};
