#pragma once
// The client configures its device store at start-up, before any player
// exists; a benchmark that makes players does the same, once, in a folder of
// its own that goes when the program ends.

#include "engine/io/Settings.h"

#include <filesystem>
#include <random>
#include <string>
#include <system_error>

namespace bench {

inline void UseDeviceStore()
{
    struct Store {
        Store()
            : Folder(std::filesystem::temp_directory_path()
                  / ("bench-device-store-" + std::to_string(std::random_device{}())))
        {
            std::filesystem::create_directories(Folder);
            engine::Settings::Configure(Folder);
        }
        ~Store()
        {
            std::error_code ignored;
            std::filesystem::remove_all(Folder, ignored);
        }
        std::filesystem::path Folder;
    };
    static const Store store;
}

} // namespace bench
