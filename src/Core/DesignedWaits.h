#pragma once
// The waits of the start that the game's design asks for: the splash's and
// the preloader's fades and the frames the load and its completion wait. A
// timing run switches them off to see what the client itself takes; a
// player's run always has them.

class DesignedWaits {
public:
    static void SetSkipped(bool skipped) { _skipped = skipped; }
    static bool Skipped() { return _skipped; }
    // The frames to wait: `frames`, or none while the waits are skipped.
    static int Frames(int frames) { return _skipped ? 0 : frames; }

private:
    static inline bool _skipped = false;
};
