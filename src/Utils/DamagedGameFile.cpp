/*
 * Builds the message before the path is moved, since the base class is initialised before the
 * member.
 */
#include "Utils/DamagedGameFile.h"

#include <string>
#include <utility>

DamagedGameFile::DamagedGameFile(std::filesystem::path file)
    : std::runtime_error("The game's file " + file.string() + " is damaged and cannot be read"), _file(std::move(file))
{
}
