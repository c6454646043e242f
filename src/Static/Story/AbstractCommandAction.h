#pragma once
// What one command of a character script does. The story subsystem gives the
// commands their kinds and their run.

class AbstractCommandAction {
public:
    virtual ~AbstractCommandAction() = default;
};
