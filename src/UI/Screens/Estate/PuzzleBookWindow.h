#pragma once
// The estate's puzzle book. Least form: it opens from its template and shows
// nothing of the book yet.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include <string>

class MapObjectEstateBubbleComponent;

class PuzzleBookWindow : public AbstractWindow {
public:
    // Opens the book at large; null when there is no window controller or the window is refused.
    static PuzzleBookWindow* Of();
    // Opens the book at the puzzle of a locked bubble.
    static PuzzleBookWindow* Of(MapObjectEstateBubbleComponent* bubble);

    // The bookmark the book opens at next; -1 for its first.
    static inline int LastActiveBookmark = -1;

    MapObjectEstateBubbleComponent* Bubble = nullptr;

    std::string ClassName() const override { return "PuzzleBookWindow"; }
};
