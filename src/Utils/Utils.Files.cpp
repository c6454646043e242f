/*
 * Reads and writes files in one data folder and fetches short texts over HTTP. Local access goes
 * through DataFile, which checks the name and joins it to the shared folder, so SetDataFolder has
 * to run first. A missing file or a failed download gives no value, while a failed write throws.
 */
#include "Utils/Utils.h"

#include "engine/core/Log.h"
#include "engine/io/Http.h"

#include <cerrno>
#include <fstream>
#include <iterator>
#include <system_error>

namespace {

// Keeps names to a single path component. The length 3 is spelled out because the set ends in a
// NUL character, which a plain C string would lose.
bool IsPlainFileName(std::string_view name)
{
    return !name.empty() && name != "." && name != ".." && name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

// Takes the reason from errno, so call it right after the failing stream operation.
[[noreturn]] void ThrowWriteError(const std::filesystem::path& path)
{
    throw std::filesystem::filesystem_error("Can't write file", path, std::error_code(errno, std::generic_category()));
}

// GetFileWWW fetches short texts (a catalogue's hash), and no text lets the caller go on.
constexpr int WWW_FILE_TIMEOUT_SECONDS = 10;

} // namespace

void Utils::SetDataFolder(std::filesystem::path folder)
{
    _dataFolder = std::move(folder);
}

bool Utils::IsFileExists(std::string_view name)
{
    // With an error code the check gives false instead of throwing; a bad name still throws in
    // DataFile.
    std::error_code error;
    return std::filesystem::is_regular_file(DataFile(name), error);
}

std::filesystem::path Utils::DataFile(std::string_view name)
{
    if (!IsPlainFileName(name)) {
        throw std::invalid_argument("[Utils] Not a plain file name: \"" + std::string(name) + "\"");
    }
    if (!_dataFolder) {
        throw std::logic_error("[Utils] The data folder has not been set");
    }
    return *_dataFolder / std::string(name);
}

void Utils::WriteDataFile(std::string_view name, const std::string& text)
{
    auto path = DataFile(name);
    engine::Log::Write(engine::LogLevel::Info, "Save file " + path.string());
    std::error_code ignored;
    // Errors are ignored because the file may not exist yet; a real obstacle shows when the file
    // is opened.
    std::filesystem::remove(path, ignored);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) {
        ThrowWriteError(path);
    }
    file.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Closing flushes buffered bytes, so a full disk may show only now. The check after it covers
    // both the write and the flush.
    file.close();
    if (!file) {
        ThrowWriteError(path);
    }
}

std::optional<std::string> Utils::ReadDataFile(std::string_view name)
{
    auto path = DataFile(name);
    engine::Log::Write(engine::LogLevel::Info, "Read file " + path.string());
    if (!IsFileExists(name)) {
        engine::Log::Write(engine::LogLevel::Warning, "[ReadFile] " + std::string(name) + " not found");
        return std::nullopt;
    }
    // Binary mode keeps line endings as stored. An empty file gives empty text, distinct from the
    // missing file's no value.
    std::ifstream file(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad()) {
        throw std::runtime_error("[ReadFile] " + std::string(name) + " can't be read");
    }
    return text;
}

engine::Promise<std::optional<std::string>> Utils::GetFileWWW(engine::Http& http, std::string url)
{
    using Text = std::optional<std::string>;
    // An error status and a failed request both end as no value, so the caller has one case to
    // handle.
    return http.Get(std::move(url), WWW_FILE_TIMEOUT_SECONDS).Then(
        [](const engine::HttpResponse& response) { return response.IsOk() ? Text(response.Text()) : Text(); },
        [](const std::exception_ptr&) { return Text(); });
}
