#pragma once
// A cached copy that the server called current could not be used.

#include <stdexcept>
#include <string>

class Crc32LoadFileException : public std::runtime_error {
public:
    explicit Crc32LoadFileException(const std::string& fileName)
        : std::runtime_error("Load file " + fileName + " by crc32 failed. Local data is invalid.")
    {
    }
};
