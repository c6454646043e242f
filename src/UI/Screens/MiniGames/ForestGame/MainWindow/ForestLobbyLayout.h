#pragma once
// Binds the forest lobby's template ("Windows/ForestMainWindow") to the
// lobby's and its tabs' fields, node by node after the fields' names, and
// builds the board under the game tab.

class ForestMainWindow;
class MiniGameBookmarkClip;

class ForestLobbyLayout {
public:
    ForestLobbyLayout() = delete;

    static void Bind(ForestMainWindow& lobby);
    // A further tab beside the model, for a layout with fewer tabs than pages.
    static MiniGameBookmarkClip& CopyBookmark(MiniGameBookmarkClip& model);
};
