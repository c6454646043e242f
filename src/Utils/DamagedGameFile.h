#pragma once
// One of the game's own files (a scene or a template in the read-only data
// folder) is there but cannot be read. A reload cannot mend it, so the load
// stops on it and tells the player which file it is.

#include <filesystem>
#include <stdexcept>

class DamagedGameFile : public std::runtime_error {
public:
    explicit DamagedGameFile(std::filesystem::path file);

    const std::filesystem::path& File() const { return _file; }

private:
    std::filesystem::path _file;
};
