#pragma once
// The information about flower tasks, opened over the racing window, with the
// player's avatar beside it.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
}
class WindowsController;

class RacingInfoScreen : public AbstractWindow {
public:
    engine::Handle<engine::GameObject> Pers;

    // Opens over the current windows, leaving the one below as it is; resolves when it closes.
    static engine::Promise<void> Of();
    static engine::Promise<void> Of(WindowsController* windows);

    std::string ClassName() const override { return "RacingInfoScreen"; }

    void Init();
    void Close() override;

protected:
    void OnAwake() override;
};
