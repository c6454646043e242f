#pragma once
// The puzzle book's row of room bookmarks: selecting a room sets every
// bookmark's look (selected or not, open or beyond the last opened room) and
// tells the book, unless the book refuses the change at the moment.

#include "engine/scene/Handle.h"

#include <functional>
#include <vector>

class PuzzleBookBookmark;

class PuzzleBookBookmarks {
public:
    // `lastOpenedRegion` gives the estate's last opened room at each selection.
    explicit PuzzleBookBookmarks(std::function<int()> lastOpenedRegion);

    // The first selection is never refused; the condition applies from then on.
    void Init(std::vector<PuzzleBookBookmark*> bookmarks, int selectedBm, std::function<void(int)> onBookmarkChange,
        std::function<bool()> canBookmarkClick);
    // Nothing while the condition refuses.
    void OnClickBookmark(int bmId);

    std::vector<engine::Handle<PuzzleBookBookmark>> Bookmarks;

private:
    std::function<int()> _lastOpenedRegion;
    std::function<void(int)> _onBookmarkChange;
    std::function<bool()> _canBookmarkClick;
};
