#pragma once
// The grill bar's window. Least form: it opens from its template and knows
// its cook's picture; the orders, the board and the bubble are not built yet.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/scene/Handle.h"

#include <string>

namespace engine {
class GameObject;
} // namespace engine

class GrillBarWindow : public AbstractWindow {
public:
    // Null when there is no window controller or the window is refused.
    static GrillBarWindow* Of();

    std::string ClassName() const override { return "GrillBarWindow"; }

    // The cook's picture, the template's node "povar"; none without it.
    engine::Handle<engine::GameObject> povar;

protected:
    void OnAwake() override;
};
