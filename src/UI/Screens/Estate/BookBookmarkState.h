#pragma once
// How a puzzle book bookmark shows: selected or not, and whether its room is
// still beyond the last opened one.

enum class BookBookmarkState { None = 0, Active = 1, Inactive = 2, LockActive = 3, LockInactive = 4 };
