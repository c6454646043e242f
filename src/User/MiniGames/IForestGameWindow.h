#pragma once
// The window that hosts a forest board (the forest lobby's game tab, the
// party forest): whether the board is on screen and whether moves are allowed.

class IForestGameWindow {
public:
    virtual ~IForestGameWindow() = default;

    virtual bool IsGameShow() const = 0;
    virtual bool IsCanPlay() const = 0;
};
