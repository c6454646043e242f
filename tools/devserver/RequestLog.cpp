/*
 * Builds one JSON entry per request for tests to read back. Parts flattens a request into its
 * commands, and the helpers that list commands, asked files and behaviour logs walk that same
 * list, so their order follows the request. FilesWithData first reduces the answer to a set of
 * file names, which Entry then matches against the names asked for. The Add methods append to one
 * shared array, which grows until Clear.
 */
#include "tools/devserver/RequestLog.h"

#include <set>

namespace devserver {

namespace {

constexpr const char* BatchAction = "requests";
constexpr const char* FilesAction = "getfiles";
constexpr const char* LogAction = "fllogs";

// The request itself, or the inner requests of a batch.
std::vector<const Json*> Parts(const Json& request)
{
    // The pointers lead into the request, so it must outlive the result. A batch gives only its
    // inner parts, without the outer object, and nothing when its list is missing or no array; a
    // batch inside a batch is not opened further.
    std::vector<const Json*> parts;
    if (TextField(request, "action") != BatchAction) {
        parts.push_back(&request);
        return parts;
    }
    const auto inner = request.find(BatchAction);
    if (inner != request.end() && inner->is_array()) {
        for (const auto& part : *inner) {
            parts.push_back(&part);
        }
    }
    return parts;
}

void AddFilesWithData(const Json& line, std::set<std::string>& names)
{
    const auto files = line.is_object() ? line.find("files") : line.end();
    if (files == line.end() || !files->is_object()) {
        return;
    }
    for (const auto& [name, file] : files->items()) {
        // The presence of the key counts, whatever its value, even null.
        if (file.is_object() && file.contains("data")) {
            names.insert(name);
        }
    }
}

// The files some line of the answer, or of a batch's "responses", carried data for.
std::set<std::string> FilesWithData(const std::vector<Json>& answer)
{
    std::set<std::string> names;
    for (const auto& line : answer) {
        AddFilesWithData(line, names);
        const auto responses = line.is_object() ? line.find("responses") : line.end();
        if (responses != line.end() && responses->is_array()) {
            for (const auto& response : *responses) {
                AddFilesWithData(response, names);
            }
        }
    }
    return names;
}

// Gives one row per asked file, repeats included. The answer's names form one set for the whole
// request, so two parts asking for the same file get the same "data" flag.
Json AskedFiles(const Json& request, const std::set<std::string>& withData)
{
    Json files = Json::array();
    for (const Json* part : Parts(request)) {
        const auto wanted = TextField(*part, "action") == FilesAction ? part->find("files") : part->end();
        if (wanted == part->end() || !wanted->is_array()) {
            continue;
        }
        for (const auto& file : *wanted) {
            const std::string name = TextField(file, "name");
            const auto crc = file.is_object() ? file.find("crc32") : file.end();
            // A file asked for without a checksum is noted with a null "crc32", so the key is
            // there either way.
            files.push_back({{"name", name}, {"crc32", crc != file.end() ? *crc : Json()},
                {"data", withData.contains(name)}});
        }
    }
    return files;
}

// The "act" of each behaviour log of the request, in order.
Json LogActs(const Json& request)
{
    Json acts = Json::array();
    for (const Json* part : Parts(request)) {
        if (TextField(*part, "action") == LogAction) {
            acts.push_back(TextField(*part, "act"));
        }
    }
    return acts;
}

// Each behaviour log of the request, in order, with the "data" it carried.
Json LogEntries(const Json& request)
{
    Json logs = Json::array();
    for (const Json* part : Parts(request)) {
        if (TextField(*part, "action") != LogAction) {
            continue;
        }
        Json log = {{"act", TextField(*part, "act")}};
        // When ObjectField finds nothing, the key is left out rather than set to null.
        if (const Json* data = ObjectField(*part, "data")) {
            log["data"] = *data;
        }
        logs.push_back(std::move(log));
    }
    return logs;
}

// Each command of the request with its own keys, without the envelope that
// names the player and the session.
Json SentCommands(const Json& request)
{
    static const std::set<std::string> envelope{"uid", "auth_key", "sn", "ver", "seq"};
    Json sent = Json::array();
    for (const Json* part : Parts(request)) {
        // items() below needs an object, and skipping parts without an action, as Commands does,
        // keeps both lists in step.
        if (!part->is_object() || TextField(*part, "action").empty()) {
            continue;
        }
        Json command = Json::object();
        for (const auto& [key, value] : part->items()) {
            // For example {"action":"buy","uid":7,"id":5} is kept as {"action":"buy","id":5}.
            if (!envelope.contains(key)) {
                command[key] = value;
            }
        }
        sent.push_back(std::move(command));
    }
    return sent;
}

Json Entry(std::string_view file, const Json& request, const std::set<std::string>& withData)
{
    Json entry = {{"file", file}, {"commands", RequestLog::Commands(request)}, {"sent", SentCommands(request)}};
    Json files = AskedFiles(request, withData);
    // "files", "acts" and "logs" are left out when there is nothing to list, so a reader must test
    // for the key first.
    if (!files.empty()) {
        entry["files"] = std::move(files);
    }
    Json acts = LogActs(request);
    if (!acts.empty()) {
        entry["acts"] = std::move(acts);
        entry["logs"] = LogEntries(request);
    }
    return entry;
}

} // namespace

std::vector<std::string> RequestLog::Commands(const Json& request)
{
    std::vector<std::string> commands;
    for (const Json* part : Parts(request)) {
        const std::string action = TextField(*part, "action");
        if (!action.empty()) {
            commands.push_back(action);
        }
    }
    return commands;
}

void RequestLog::Add(std::string_view file, const Json& request, const std::vector<Json>& answer)
{
    _entries.push_back(Entry(file, request, FilesWithData(answer)));
}

void RequestLog::AddForm(std::string_view file, const Json& form)
{
    // The empty lists keep "commands" and "sent" present in form entries too.
    _entries.push_back({{"file", file}, {"commands", Json::array()}, {"sent", Json::array()}, {"form", form}});
}

void RequestLog::AddUnanswered(std::string_view file, const Json& request, std::string_view fault)
{
    // No answer went out, so the empty set marks each asked file with "data" false.
    Json entry = Entry(file, request, {});
    entry["fault"] = fault;
    _entries.push_back(std::move(entry));
}

} // namespace devserver
