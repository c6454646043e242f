#pragma once
// Keeps at most one of its toggles on; unless switching off is allowed, the
// one that is on stays on when clicked, and the first toggle is turned on when
// none is.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <vector>

namespace engine {

class Toggle;

class ToggleGroup : public Component {
public:
    bool AllowSwitchOff() const { return _allowSwitchOff; }
    void SetAllowSwitchOff(bool value) { _allowSwitchOff = value; }

    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);
    // Turns the other toggles off after `toggle` was turned on.
    void NotifyToggleOn(Toggle& toggle, bool sendCallback = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool sendCallback = true);
    // Turns the first toggle on when none is and switching off is not allowed.
    void EnsureValidState();

protected:
    void Start() override { EnsureValidState(); }

private:
    std::vector<Toggle*> Toggles() const;

    bool _allowSwitchOff = false;
    std::vector<Handle<Toggle>> _toggles;
};

} // namespace engine
