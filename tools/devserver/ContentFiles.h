#pragma once
// The content server: GET /addressables/<path> answers the file at <path>
// under DIR/addressables (content catalogues, their ".hash" files and the
// assets they list). Only plain relative paths inside that folder are served.

#include "tools/devserver/HttpReply.h"
#include "tools/devserver/RequestTarget.h"

#include <filesystem>
#include <string_view>

namespace devserver {

class ContentFiles {
public:
    static constexpr std::string_view Prefix = "/addressables/";
    static constexpr std::string_view FolderName = "addressables";

    explicit ContentFiles(std::filesystem::path folder) : _folder(std::move(folder)) {}

    static bool Serves(const RequestTarget& target) { return target.Path.starts_with(Prefix); }
    HttpReply Answer(const RequestTarget& target, bool isGet) const;

private:
    static bool IsPlainRelative(std::string_view path);
    static const char* ContentTypeOf(const std::filesystem::path& file);

    std::filesystem::path _folder;
};

} // namespace devserver
