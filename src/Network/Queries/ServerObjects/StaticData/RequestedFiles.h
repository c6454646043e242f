#pragma once
// The names of a file answer are the server's text. Only entries under names
// the request asked for are kept, so no other name ever reaches the cache.

#include "Network/Queries/Files/FileLoader.h"

#include "engine/core/Log.h"
#include "engine/json/OrderedMap.h"

#include <algorithm>
#include <string>
#include <vector>

template <class Entry>
void KeepRequestedFiles(engine::json::OrderedMap<std::string, Entry>& files, const std::vector<std::string>& requested)
{
    std::vector<std::string> refused;
    for (const auto& entry : files) {
        if (std::find(requested.begin(), requested.end(), entry.first) == requested.end()) {
            refused.push_back(entry.first);
        }
    }
    for (const auto& name : refused) {
        files.erase(name);
        engine::Log::Write(engine::LogLevel::Warning,
            std::string(FileLoader::TAG) + " \"" + name + "\" was not requested and is ignored");
    }
}
