#pragma once
// An action that plays a sound the story editor can name.

#include <string>

class ISoundAction {
public:
    virtual ~ISoundAction() = default;

    virtual std::string Sound() const = 0;
    // The asset the sound is fetched from when it plays, so a map can load it beforehand.
    virtual std::string SoundPath() const = 0;
};
