#pragma once
// The common base of the per-game static records that MiniGamesData keeps by
// game type; it lets one map hold the submarine and forest records alike.

class IMiniGameStatic {
public:
    virtual ~IMiniGameStatic() = default;
};
