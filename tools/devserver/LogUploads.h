#pragma once
// "gamelog.php" and "crash_log.php": gzip-compressed log texts, unsigned.
// Each upload is stored as "logs/<kind>-<n>.log" in the data folder under a
// name the server makes, whatever the query says.

#include "tools/devserver/JsonFields.h"

#include <filesystem>
#include <string_view>
#include <vector>

namespace devserver {

class LogUploads {
public:
    static constexpr std::size_t MaxLogBytes = 32 * 1024 * 1024;

    explicit LogUploads(std::filesystem::path folder);

    std::vector<Json> Store(std::string_view kind, std::string_view gzipBody);

private:
    std::filesystem::path FreeName(std::string_view kind) const;

    std::filesystem::path _folder;
};

} // namespace devserver
