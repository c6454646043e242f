#pragma once
// A sound clip as the audio output plays it: the file it is read from, its
// length in seconds and its name.

#include <string>

namespace engine {

struct AudioClip {
    std::string Path;
    double Length = 0;
    std::string Name;
};

} // namespace engine
