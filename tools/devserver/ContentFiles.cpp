/*
 * Turns a request path under the prefix into a file below the folder and returns its bytes with a
 * content type. Answer checks the method first, then the path's form and the file's existence, and
 * reads the whole file into memory before replying. Nothing is cached between requests, so a
 * changed file is served on the next GET.
 */
#include "tools/devserver/ContentFiles.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace devserver {

HttpReply ContentFiles::Answer(const RequestTarget& target, bool isGet) const
{
    if (!isGet) {
        return {405, "{\"error\":\"content files take GET\"}\n"};
    }
    const std::string_view relative = std::string_view(target.Path).substr(Prefix.size());
    std::error_code error;
    const std::filesystem::path file = _folder / relative;
    // The form is checked before the disk is asked: joining a path that starts with a slash would
    // replace the folder instead of extending it. A folder is no regular file and gets 404 too.
    if (!IsPlainRelative(relative) || !std::filesystem::is_regular_file(file, error)) {
        return {404, "{\"error\":\"no such content file\"}\n"};
    }
    std::ifstream in(file, std::ios::binary);
    std::string body((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        return {500, "{\"error\":\"the content file could not be read\"}\n"};
    }
    return {200, std::move(body), ContentTypeOf(file)};
}

// Segments of names only: no empty segment, no "." or "..", no backslash.
bool ContentFiles::IsPlainRelative(std::string_view path)
{
    if (path.empty() || path.find('\\') != std::string_view::npos) {
        return false;
    }
    std::size_t start = 0;
    // Running up to and including size() catches a trailing slash: for "a/" the second round
    // starts at 2, finds an empty segment and refuses.
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view segment = path.substr(start, end - start);
        if (segment.empty() || segment == "." || segment == "..") {
            return false;
        }
        start = end + 1;
    }
    return true;
}

const char* ContentFiles::ContentTypeOf(const std::filesystem::path& file)
{
    const std::string extension = file.extension().string();
    if (extension == ".json") {
        return "application/json";
    }
    if (extension == ".hash") {
        return "text/plain";
    }
    if (extension == ".png") {
        return "image/png";
    }
    if (extension == ".wav") {
        return "audio/wav";
    }
    return "application/octet-stream";
}

} // namespace devserver
