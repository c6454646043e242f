/*
 * Holds the registered toggles as handles and switches them through their own setters, which call
 * back into the group. A toggle turning on calls NotifyToggleOn, and each other one then checks
 * AnyTogglesOn before it stays off.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/ui/Toggle.h"

#include <algorithm>

namespace engine {

void ToggleGroup::RegisterToggle(Toggle& toggle)
{
    Handle<Toggle> handle(&toggle);
    if (std::find(_toggles.begin(), _toggles.end(), handle) == _toggles.end()) {
        _toggles.push_back(handle);
    }
}

void ToggleGroup::UnregisterToggle(Toggle& toggle)
{
    std::erase(_toggles, Handle<Toggle>(&toggle));
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool sendCallback)
{
    for (Toggle* other : Toggles()) {
        if (other == &toggle) {
            continue;
        }
        if (sendCallback) {
            other->SetIsOn(false);
        } else {
            other->SetIsOnWithoutNotify(false);
        }
    }
}

bool ToggleGroup::AnyTogglesOn() const
{
    return !ActiveToggles().empty();
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const
{
    std::vector<Toggle*> on = Toggles();
    std::erase_if(on, [](const Toggle* toggle) { return !toggle->IsOn(); });
    return on;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback)
{
    bool allowed = _allowSwitchOff;
    // Without this, the last toggle to go off would find no other on and turn itself back on.
    _allowSwitchOff = true;
    for (Toggle* toggle : Toggles()) {
        if (sendCallback) {
            toggle->SetIsOn(false);
        } else {
            toggle->SetIsOnWithoutNotify(false);
        }
    }
    _allowSwitchOff = allowed;
}

void ToggleGroup::EnsureValidState()
{
    std::vector<Toggle*> toggles = Toggles();
    // The first toggle is the earliest registered one whose handle still resolves.
    if (!_allowSwitchOff && !toggles.empty() && !AnyTogglesOn()) {
        toggles.front()->SetIsOn(true);
    }
}

// Returns a fresh list without dead handles, so callbacks that register or unregister toggles do
// not disturb a loop over it.
std::vector<Toggle*> ToggleGroup::Toggles() const
{
    std::vector<Toggle*> toggles;
    for (const Handle<Toggle>& handle : _toggles) {
        if (Toggle* toggle = handle.Get()) {
            toggles.push_back(toggle);
        }
    }
    return toggles;
}

} // namespace engine
