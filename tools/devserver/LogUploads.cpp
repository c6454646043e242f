/*
 * Unpacks an uploaded log and writes it to a new numbered file, answering with an empty object on
 * success and an error object otherwise.
 */
#include "tools/devserver/LogUploads.h"

#include "engine/core/Log.h"
#include "engine/io/Compression.h"

#include <fstream>
#include <string>

namespace devserver {

LogUploads::LogUploads(std::filesystem::path folder)
    : _folder(std::move(folder))
{
}

std::vector<Json> LogUploads::Store(std::string_view kind, std::string_view gzipBody)
{
    // The limit is on the unpacked text, because a small gzip body can expand to many times its
    // size.
    const engine::GunzipResult text = engine::GzipDecompress(gzipBody, MaxLogBytes);
    if (text.Status == engine::GunzipResult::Outcome::TooLarge) {
        return {ErrorAnswer("the log is larger than the server keeps")};
    }
    if (text.Status != engine::GunzipResult::Outcome::Ok) {
        return {ErrorAnswer("the log is not a gzip stream")};
    }
    std::error_code code;
    // With the error code this overload does not throw; a folder that could not be made shows up
    // as a failed write below.
    std::filesystem::create_directories(_folder, code);
    const auto path = FreeName(kind);
    std::ofstream out(path, std::ios::binary);
    out << text.Bytes;
    if (!out) {
        engine::Log::Write(engine::LogLevel::Error, "[devserver] cannot write " + path.string());
        return {ErrorAnswer("the server could not store the log")};
    }
    return {Json::object()};
}

// Takes the first unused number from 1 up: with 1 and 3 present it gives 2, so a deleted log's
// number is used again.
std::filesystem::path LogUploads::FreeName(std::string_view kind) const
{
    for (int number = 1;; ++number) {
        auto path = _folder / (std::string(kind) + "-" + std::to_string(number) + ".log");
        if (!std::filesystem::exists(path)) {
            return path;
        }
    }
}

} // namespace devserver
