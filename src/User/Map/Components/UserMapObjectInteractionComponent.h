#pragma once
// The scripts a map object runs when tapped or walked through, and the object
// a tap sends the character to. Only -1 means no script: a fresh component
// names the script 0.

#include "User/Map/Components/UserMapObjectAbstractComponent.h"

#include <memory>

class NPCScript;

class UserMapObjectInteractionComponent : public UserMapObjectAbstractComponent {
public:
    static constexpr int DEF_SCRIPT = -1;

    // Each of "on_click", "on_walk_throw" and "obj" that is not 0 replaces its value.
    void Update(const ServerUserMapObject& objData) override;
    // Writes back each value that is not 0.
    void ToObject(ServerUserMapObject& objData) const override;

    // None for -1, or when the map's scripts lack the id.
    std::shared_ptr<NPCScript> ClickScript() const { return ScriptOf(_clickId); }
    std::shared_ptr<NPCScript> WalkThrowScript() const { return ScriptOf(_walkThroughId); }
    int ClickNpcObjectId() const { return _clickNpcObject; }
    // None clears the script.
    void SetClickScript(const NPCScript* script) { _clickId = IdOf(script); }
    void SetThrowScript(const NPCScript* script) { _walkThroughId = IdOf(script); }

private:
    static int IdOf(const NPCScript* script);
    std::shared_ptr<NPCScript> ScriptOf(int id) const;

    int _clickId = 0;
    int _walkThroughId = 0;
    int _clickNpcObject = 0;
};
