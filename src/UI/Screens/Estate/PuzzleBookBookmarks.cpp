/*
 * Keeps a row of tabs in step with one selected room: a tap or a direct call runs OnClickBookmark,
 * which asks the condition, sets the looks and then reports the room.
 */
#include "UI/Screens/Estate/PuzzleBookBookmarks.h"

#include "UI/Screens/Estate/PuzzleBookBookmark.h"

#include <utility>

PuzzleBookBookmarks::PuzzleBookBookmarks(std::function<int()> lastOpenedRegion)
    : _lastOpenedRegion(std::move(lastOpenedRegion))
{
}

void PuzzleBookBookmarks::Init(std::vector<PuzzleBookBookmark*> bookmarks, int selectedBm,
    std::function<void(int)> onBookmarkChange, std::function<bool()> canBookmarkClick)
{
    Bookmarks.clear();
    for (PuzzleBookBookmark* bookmark : bookmarks) {
        Bookmarks.emplace_back(bookmark);
    }
    _onBookmarkChange = std::move(onBookmarkChange);
    // Cleared first, so a condition left from an earlier Init cannot refuse the selection below.
    _canBookmarkClick = nullptr;
    for (const auto& bookmark : Bookmarks) {
        if (bookmark) {
            bookmark->Init([this](int bmId) { OnClickBookmark(bmId); });
        }
    }
    OnClickBookmark(selectedBm);
    _canBookmarkClick = std::move(canBookmarkClick);
}

void PuzzleBookBookmarks::OnClickBookmark(int bmId)
{
    if (_canBookmarkClick && !_canBookmarkClick()) {
        return;
    }
    const int lastOpened = _lastOpenedRegion ? _lastOpenedRegion() : 0;
    for (const auto& bookmark : Bookmarks) {
        if (!bookmark) {
            continue;
        }
        const bool selected = bookmark->RoomId() == bmId;
        // The shown room decides the lock: with room 3 opened last, a tab that opens 2 but shows 4
        // is locked.
        const bool open = bookmark->ShowRoomId() <= lastOpened;
        bookmark->SetState(open ? (selected ? BookBookmarkState::Active : BookBookmarkState::Inactive)
                                : (selected ? BookBookmarkState::LockActive : BookBookmarkState::LockInactive));
    }
    // Reported after the looks are set, even when that room was already selected.
    if (_onBookmarkChange) {
        _onBookmarkChange(bmId);
    }
}
