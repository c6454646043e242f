#pragma once
// The estate's puzzle book. Least form: it opens from its template and shows
// nothing of the book yet.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include <string>

class PuzzleBookWindow : public AbstractWindow {
public:
    // Opens the book at large; null when there is no window controller or the window is refused.
    static PuzzleBookWindow* Of();

    std::string ClassName() const override { return "PuzzleBookWindow"; }
};
