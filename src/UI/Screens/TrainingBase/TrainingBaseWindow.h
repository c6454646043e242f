#pragma once
// The animal upgrader's training base window. Least form: it opens from its
// template, and its own tutorial parts (the base part and the clothing-bonus
// part) are not built yet, so its tutorial promise resolves as it sets itself up.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Promise.h"

#include <string>

class TrainingBaseWindow : public AbstractWindow {
public:
    // Opens it, closing all other windows; null when there is no window
    // controller or the window is refused.
    static TrainingBaseWindow* OfWindow();

    std::string ClassName() const override { return "TrainingBaseWindow"; }

    // Resolved once the window's own tutorial parts have ended.
    engine::Promise<void> TutorPromise;

protected:
    void OnAwake() override;
};
