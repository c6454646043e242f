#pragma once
// The step one node of a character script performs. Run normally it builds
// the role-play command the character's controller queues and waits for, or
// changes the character at once and builds none. While the player skips a
// quest's cut scene, a script that ends applies each step's end state at once
// instead (the forced variant), so the characters stand where the script
// would have left them. Integers are read leniently, flags and floats strictly.

#include "Static/Story/NpcScripts/Base/NPCScriptPart.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class BaseCommandController;
class MapObjectPersComponent;
class NPCCommandBase;
class ScriptCommand;

class AbstractCommand : public NPCScriptPart, public std::enable_shared_from_this<AbstractCommand> {
public:
    // Binds the node, then parses the data when it is given.
    std::shared_ptr<AbstractCommand> Create(::ScriptCommand* node, const engine::json::Node* data);
    // "type", "name" when it is not the generated one, "params", and "obj"
    // unless it is the map's player.
    virtual nlohmann::ordered_json Serialize();

    // The forced variant while a cut scene is skipped and the script ends,
    // else the normal run. None is a step already over; a parameter that does
    // not parse is logged and makes none.
    std::shared_ptr<NPCCommandBase> getCommand(BaseCommandController& controller);

    // The current map's object with ObjectId, only when it is a location object.
    ::MapObject* MapObject() const override;

    int IntParam(int i) const { return StoryParams::LenientInt(StringParam(i)); }
    // std::invalid_argument for set text that is no integer.
    bool BoolParam(int i) const;
    // 0 when empty; std::invalid_argument for text that is no number.
    float FloatParam(int i) const { return StoryParams::StrictFloat(StringParam(i), i); }
    IsoCell Vector2Param(int i, int j) const { return {IntParam(i), IntParam(j)}; }

    // The node that owns the command; none for one made on its own.
    ::ScriptCommand* ScriptCommand = nullptr;

protected:
    virtual std::shared_ptr<NPCCommandBase> forceCommandFactory(BaseCommandController& /*controller*/) { return nullptr; }
    virtual std::shared_ptr<NPCCommandBase> commandFactory(BaseCommandController& /*controller*/) { return nullptr; }

    // The controller's character, or none.
    static MapObjectPersComponent* Walker(const BaseCommandController& controller);
    // The walker's scene object, or none.
    static ::MapObject* WalkerObject(const BaseCommandController& controller);
    // Puts the walker on the cell, moving its container and rendering.
    static void PutWalker(const BaseCommandController& controller, IsoCell cell);
    // On the last cell of the path; nothing without one or for an empty one.
    static void PutWalkerAtPathEnd(const BaseCommandController& controller, const std::optional<std::vector<IsoCell>>& path);
    static void PutWalkerOnPathTo(const BaseCommandController& controller, const ::MapObject& target);

    // The editor's animation lists: MapObject, else the map's player object.
    ::MapObject* AnimationTarget() const;
    static std::vector<std::pair<std::string, std::string>> AnimationChoices(const ::MapObject* target);
    // Queued once, forced, idle afterwards.
    static void PreviewAnimation(::MapObject* target, const std::string& name);
};
