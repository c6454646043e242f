#pragma once
// The data-protection consent window, opened in front of the others.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Promise.h"

class GDPRWindow : public AbstractWindow {
public:
    // Resolved when the window's flow ends (it closes).
    static engine::Promise<void> Of();

    std::string ClassName() const override { return "GDPRWindow"; }
};
