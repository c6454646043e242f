#pragma once
// The window component of a registered class whose own component is not built
// yet: its template opens and closes like any window and reports the
// registered class name, so watches on that class already work.

#include "UI/WindowsSystem/Components/AbstractWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

#include "engine/core/Disposable.h"

#include <string>

class RegisteredWindow : public AbstractWindow {
public:
    // Adds a stand-in that answers to `className`.
    static WindowsController::Attach AttacherFor(std::string className);
    // Opens the stand-in of `className` above the top window, which stays open;
    // resolved when it closes, or at once when it did not open.
    static engine::Promise<void> OpenUntilClosed(const std::string& className);
    // A window of `className` is open.
    static bool IsOpen(const std::string& className);

    std::string ClassName() const override { return _className; }

protected:
    // A "closeButton" in the template closes the stand-in.
    void OnAwake() override;
    void OnDestroy() override;

private:
    std::string _className;
    engine::CompositeDisposable _clicks;
};
