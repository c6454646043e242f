#pragma once
// The party main guest's full picture, opened from its HUD icon and by the party tutorial.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <string>

namespace engine {
class Image;
} // namespace engine

class PartyMainGuestWindow : public AbstractWindow {
public:
    // Null when there is no window controller or the window is refused.
    static PartyMainGuestWindow* Of();

    std::string ClassName() const override { return "PartyMainGuestWindow"; }

    // Loads the running party's main guest picture; nothing without one.
    void Init();

    engine::Handle<engine::Image> pers;

protected:
    void OnAwake() override;

private:
    engine::CompositeDisposable _clicks;
};
