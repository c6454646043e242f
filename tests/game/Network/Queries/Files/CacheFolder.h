#pragma once
// A fresh cache folder for FileLoader, removed with the object.

#include "Network/Queries/Files/FileLoader.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

class CacheFolder {
public:
    CacheFolder()
        : Path(std::filesystem::temp_directory_path() / ("file-cache-" + std::to_string(std::random_device{}())))
    {
        std::filesystem::create_directories(Path / "cache");
        FileLoader::Free();
        FileLoader::Init(Path / "cache");
    }
    ~CacheFolder()
    {
        FileLoader::Free();
        std::error_code ignored;
        std::filesystem::remove_all(Path, ignored);
    }
    CacheFolder(const CacheFolder&) = delete;
    CacheFolder& operator=(const CacheFolder&) = delete;

    std::filesystem::path File(const std::string& name) const { return Path / "cache" / name; }
    bool Exists(const std::string& name) const { return std::filesystem::exists(File(name)); }
    std::string Read(const std::string& name) const
    {
        std::ifstream file(File(name), std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    }
    void Write(const std::string& name, const std::string& text) const
    {
        std::ofstream(File(name), std::ios::binary | std::ios::trunc) << text;
    }
    // Forgets the numbers in memory, as a new start of the game does.
    void Restart() const
    {
        FileLoader::Free();
        FileLoader::Init(Path / "cache");
    }

    // The temporary folder; the cache is its "cache" subfolder.
    std::filesystem::path Path;
};
