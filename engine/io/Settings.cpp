/*
 * Keeps named int, float and text values in memory and stores them as one JSON object on disk.
 * Configure() must run before Instance(). The constructor loads the store, the setters and deletes
 * change memory only, and Save() writes everything out. A write goes to a temporary file that is
 * synced and then renamed over its target, first for the store and then for the last good copy. On
 * loading, a damaged store is set aside and the copy is read instead; if that fails too, the
 * settings start empty.
 */
#include "engine/io/Settings.h"

#include "engine/core/Log.h"
#include "engine/json/Mapper.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

void LogError(std::string_view text)
{
    Log::Write(LogLevel::Error, "[Settings] " + std::string(text));
}

// Reads errno, so it must be called before anything else that may change it.
std::string SystemError()
{
    return std::strerror(errno);
}

bool WriteAll(int descriptor, std::string_view text)
{
    while (!text.empty()) {
        auto written = ::write(descriptor, text.data(), text.size());
        if (written < 0) {
            // A signal came before any byte was written, so the same text is tried again.
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        // write() may take only a part: when 4 of 10 bytes went out, the view moves on to the last
        // 6 and the loop runs again.
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Writes, syncs and closes a new file readable by its owner only.
bool WriteFileSynced(const std::filesystem::path& path, std::string_view text)
{
    int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0) {
        return false;
    }
    // Without the fsync, the later rename could reach the disk before the data does.
    bool written = WriteAll(descriptor, text) && ::fsync(descriptor) == 0;
    // close() may overwrite errno, which the caller logs, so the code of the first failure is
    // kept.
    int savedError = errno;
    bool closed = ::close(descriptor) == 0;
    if (!written) {
        errno = savedError;
    }
    return written && closed;
}

// Makes the rename itself survive a power cut; failing here loses nothing already written.
void SyncFolder(const std::filesystem::path& folder)
{
    int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

template <class T>
std::optional<Settings::Entry> ReadAs(const json::Node& node, json::ReadContext& context)
{
    T value{};
    if (!json::Codec<T>::Read(node, value, context)) {
        return std::nullopt;
    }
    return value;
}

// A stored value's type is the kind of its JSON: integer, real number or text.
std::optional<Settings::Entry> ToEntry(const json::Node& node, json::ReadContext& context)
{
    switch (node.Kind()) {
    case json::NodeKind::Integer:
    case json::NodeKind::Unsigned: return ReadAs<int>(node, context);
    case json::NodeKind::Float: return ReadAs<float>(node, context);
    case json::NodeKind::String: return std::string(node.GetString());
    default: context.Report("not an int, a float or text"); return std::nullopt;
    }
}

// A parser's message without the input it quotes ("last read: '{"auth_key": "..."),
// which would put the stored keys in the log.
std::string WithoutQuotedInput(std::string_view message)
{
    // A search without a match gives npos, the largest value, so min picks the earlier cut or
    // keeps the whole message. "bad value: 'x'" is cut to "bad value: " and then trimmed to "bad
    // value".
    message = message.substr(0, std::min(message.find("; last read"), message.find_first_of("'\"`")));
    while (!message.empty() && (message.back() == ' ' || message.back() == ':' || message.back() == ';')) {
        message.remove_suffix(1);
    }
    return std::string(message);
}

// An empty file gives empty text, not nullopt, and is left for the parser to judge.
std::optional<std::string> ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        return std::nullopt;
    }
    return text;
}

} // namespace

Settings::Settings(std::filesystem::path folder) : _file(std::move(folder) / FileName)
{
    Load();
}

void Settings::Configure(std::filesystem::path folder)
{
    // The new object is loaded before the old one is destroyed. A second call leaves references
    // from an earlier Instance() dangling.
    Process() = std::make_unique<Settings>(std::move(folder));
}

Settings& Settings::Instance()
{
    if (!Process()) {
        throw std::logic_error("Settings::Instance called before Settings::Configure");
    }
    return *Process();
}

std::unique_ptr<Settings>& Settings::Process()
{
    static std::unique_ptr<Settings> instance;
    return instance;
}

bool Settings::HasKey(std::string_view key) const
{
    // True for a value of any type, so a getter of another type can still return its default.
    return _entries.contains(key);
}

template <class T>
T Settings::Get(std::string_view key, T defaultValue) const
{
    auto found = _entries.find(key);
    // The type must match exactly: an int 3 asked for through GetFloat gives the default, not 3.0.
    if (found == _entries.end() || !std::holds_alternative<T>(found->second)) {
        return defaultValue;
    }
    return std::get<T>(found->second);
}

int Settings::GetInt(std::string_view key, int defaultValue) const
{
    return Get<int>(key, defaultValue);
}

float Settings::GetFloat(std::string_view key, float defaultValue) const
{
    return Get<float>(key, defaultValue);
}

std::string Settings::GetString(std::string_view key, std::string_view defaultValue) const
{
    return Get<std::string>(key, std::string(defaultValue));
}

void Settings::SetInt(std::string_view key, int value)
{
    // Also replaces a value of another type: if the key held text, GetString returns its default
    // from now on.
    _entries.insert_or_assign(std::string(key), value);
}

void Settings::SetFloat(std::string_view key, float value)
{
    _entries.insert_or_assign(std::string(key), value);
}

void Settings::SetString(std::string_view key, std::string_view value)
{
    _entries.insert_or_assign(std::string(key), std::string(value));
}

void Settings::DeleteKey(std::string_view key)
{
    auto found = _entries.find(key);
    if (found != _entries.end()) {
        _entries.erase(found);
    }
}

void Settings::DeleteAll()
{
    _entries.clear();
}

bool Settings::Save() const
{
    const std::string text = ToText();
    // The copy is touched only after the store was replaced, so a failed first write leaves the
    // earlier copy as it was. False can also mean that the store is new and only the copy failed.
    return ReplaceFile(_file, text) && ReplaceFile(LastGoodCopy(), text);
}

std::filesystem::path Settings::LastGoodCopy() const
{
    auto copy = _file;
    copy += LastGoodSuffix;
    return copy;
}

bool Settings::ReplaceFile(const std::filesystem::path& target, std::string_view text)
{
    auto folder = target.parent_path();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // Lies in the target's own folder, so that the rename stays within one filesystem and swaps
    // the file in one step: a reader finds the old text or the new one, not a part.
    auto temporary = target;
    temporary += ".tmp";
    if (!WriteFileSynced(temporary, text)) {
        LogError("cannot write " + temporary.string() + ": " + SystemError());
        std::filesystem::remove(temporary, error);
        return false;
    }
    std::filesystem::rename(temporary, target, error);
    if (error) {
        // Logged before the remove, which overwrites the error.
        LogError("cannot replace " + target.string() + ": " + error.message());
        std::filesystem::remove(temporary, error);
        return false;
    }
    SyncFolder(folder);
    return true;
}

std::string Settings::ToText() const
{
    json::Value document = json::Value::object();
    for (const auto& [key, entry] : _entries) {
        // The type held decides the kind of JSON, from which ToEntry picks the type again on
        // loading.
        document[key] = std::visit([](const auto& value) { return json::ToJson(value); }, entry);
    }
    return json::ToText(document, json::Indent::Indented);
}

void Settings::Load()
{
    std::error_code error;
    // Without a store the settings start empty, and the last good copy is not looked for.
    if (!std::filesystem::exists(_file, error)) {
        return;
    }
    auto problem = ReadStore(_file);
    if (!problem) {
        return;
    }
    // Setting the file aside comes before the Save() below, whose rename would otherwise replace
    // it.
    const std::string report = _file.string() + " " + *problem + "; " + SetAside(_file);
    const bool copyExists = std::filesystem::exists(LastGoodCopy(), error);
    auto copyProblem = copyExists ? ReadStore(LastGoodCopy()) : std::optional<std::string>("is missing");
    if (copyProblem) {
        const std::string copyReport = copyExists ? " and " + SetAside(LastGoodCopy()) : std::string();
        // Lists the files that SetAside managed to rename.
        _lostStoreCopies = _keptAside;
        LogError(report + "; the last good copy " + *copyProblem + copyReport + "; starting empty");
        return;
    }
    LogError(report + "; starting from the last good copy " + LastGoodCopy().string());
    // The store is whole again at once, not only after the game's next save.
    Save();
}

// Empty when the file's entries were read; otherwise what is wrong with it.
std::optional<std::string> Settings::ReadStore(const std::filesystem::path& file)
{
    auto text = ReadFile(file);
    if (!text) {
        return "cannot be read";
    }
    json::Problems problems;
    auto document = json::Parse(*text, &problems);
    if (!document || !document->is_object()) {
        return document ? "is not a JSON object" : "cannot be parsed: " + WithoutQuotedInput(problems.front().Message);
    }
    // Reached only once the whole file has parsed to an object, so a damaged store leaves no
    // entries behind to mix with those of the copy.
    ReadEntries(file, *document);
    return std::nullopt;
}

// Values of another kind are dropped and logged; the rest of the file is kept.
void Settings::ReadEntries(const std::filesystem::path& file, const json::Value& document)
{
    json::Problems problems;
    json::ReadContext context(&problems);
    json::Node(document).ForEachMember([&](std::string_view key, const json::Node& value) {
        auto step = context.Enter(key);
        if (auto entry = ToEntry(value, context)) {
            _entries.insert_or_assign(std::string(key), std::move(*entry));
        }
    });
    // Only the key: the reader's message may quote the value.
    for (const auto& problem : problems) {
        LogError("dropping the value of \"" + problem.Path + "\" in " + file.string() + ": not a 32-bit int, a float or text");
    }
}

// Under the first free name, so that an earlier set-aside file is never replaced.
std::string Settings::SetAside(const std::filesystem::path& file)
{
    auto aside = file;
    aside += ".bad";
    std::error_code error;
    // Tries .bad, then .bad.1, .bad.2 and so on: with the first two taken, the loop ends at
    // .bad.2.
    for (int number = 1; std::filesystem::exists(aside, error); ++number) {
        aside = file;
        aside += ".bad." + std::to_string(number);
    }
    std::filesystem::rename(file, aside, error);
    if (error) {
        return "it cannot be kept aside: " + error.message();
    }
    _keptAside.push_back(aside);
    return "kept as " + aside.string();
}

} // namespace engine
