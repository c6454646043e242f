#pragma once
// The Hawaii party beauty salon. Least form: it opens from its template and shows nothing of the party yet.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include <string>

class BeautySalonWindow : public AbstractWindow {
public:
    // Null when there is no window controller or the window is refused.
    static BeautySalonWindow* Of();

    std::string ClassName() const override { return "BeautySalonWindow"; }
};
