/*
 * Builds a scenario's changes in two phases over the shared SampleData. Apply checks the name,
 * reads the JSON object, then makes patched copies in local variables and returns false with a
 * reason at the first failure. Only when all the copies exist are they moved into the data. The
 * helpers share one convention: the result leaves through a reference, the reason through `error`,
 * and the return value tells which of the two to read. The web farm's record starts from the
 * player record already patched, so the player patch has to run first.
 */
#include "tools/devserver/SampleScenario.h"

#include "tools/devserver/SampleData.h"

#include <fstream>
#include <iterator>
#include <map>
#include <utility>

namespace devserver {

namespace {

// Json::patch works on a copy and throws when an operation fails, for example on a path that does
// not exist; the exception becomes the reason and the target stays as it was. An empty list yields
// a plain copy, which is how a section the scenario leaves out passes through.
bool Patched(const Json& target, const Json& patch, const std::string& what, Json& result, std::string& error)
{
    if (!patch.is_array()) {
        error = what + ": the patch is not a list of operations";
        return false;
    }
    try {
        result = target.patch(patch);
    } catch (const Json::exception& failure) {
        error = what + ": " + failure.what();
        return false;
    }
    return true;
}

// The object under `key` patched by the scenario's list there; false, with the
// reason, for a patch that fails or leaves no object.
bool PatchedObject(const Json& target, const Json& scenario, const char* key, const char* what,
    const std::filesystem::path& path, Json& result, std::string& error)
{
    const std::string where = path.string() + " \"" + key + "\"";
    if (!Patched(target, scenario.value(key, Json::array()), where, result, error)) {
        return false;
    }
    // An operation on the root path "" can swap the whole document for a list or a number, so a
    // patch that succeeds still needs this test.
    if (!result.is_object()) {
        error = path.string() + ": \"" + key + "\" leaves " + what + " no object";
        return false;
    }
    return true;
}

// The web game's farm of "web_farm": the code its web game has shown, the
// network and the record, the new players' record with the farm's own patches.
bool WebFarmOf(const Json& scenario, const Json& playerTemplate, const std::string& where, Json& farm, std::string& error)
{
    // Null stands for a missing key as well as for a value of another type. Only the second is an
    // error; without the key, `farm` keeps what the caller put in it.
    const Json* found = ObjectField(scenario, "web_farm");
    if (found == nullptr) {
        if (scenario.contains("web_farm")) {
            error = where + ": \"web_farm\" is not an object";
            return false;
        }
        return true;
    }
    const std::string code = TextField(*found, "code");
    const std::string network = TextField(*found, "sn");
    if (code.empty() || network.empty()) {
        error = where + ": \"web_farm\" needs a \"code\" and an \"sn\"";
        return false;
    }
    Json record;
    if (!Patched(playerTemplate, found->value("player", Json::array()), where + " \"web_farm\"", record, error)) {
        return false;
    }
    farm = Json{{"code", code}, {"sn", network}, {"record", std::move(record)}};
    return true;
}

} // namespace

bool SampleScenario::IsValidName(std::string_view name)
{
    // front() and back() are undefined on an empty view, so the empty test has to come first.
    if (name.empty() || name.front() == '-' || name.back() == '-') {
        return false;
    }
    for (const char c : name) {
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-')) {
            return false;
        }
    }
    return true;
}

bool SampleScenario::Apply(SampleData& data, const std::filesystem::path& folder, std::string_view name, std::string& error)
{
    // The name comes from the command line and becomes a file name: nothing but words.
    if (!IsValidName(name)) {
        error = "the scenario name \"" + std::string(name) + "\" is not lower-case words joined by \"-\"";
        return false;
    }
    const std::filesystem::path path = folder / FolderName / (std::string(name) + ".json");
    std::ifstream in(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Reading through the stream buffer sets no flags on the stream, so `in` is false here only
    // when the file could not be opened.
    const auto scenario = in ? ParseObject(bytes) : std::nullopt;
    if (!scenario) {
        error = "no sample scenario \"" + std::string(name) + "\": cannot read a JSON object from " + path.string();
        return false;
    }
    // Every patch is tried before any lands, so a bad one changes nothing.
    Json player;
    if (!Patched(data.PlayerTemplate(), scenario->value("player", Json::array()), path.string() + " \"player\"", player, error)) {
        return false;
    }
    Json neighbours;
    Json communities;
    Json newspaper;
    Json server;
    if (!PatchedObject(data.Neighbours(), *scenario, "neighbours", "the neighbours", path, neighbours, error)
        || !PatchedObject(data.Communities(), *scenario, "communities", "the communities", path, communities, error)
        || !PatchedObject(data.Newspaper(), *scenario, "newspaper", "the newspaper", path, newspaper, error)
        || !PatchedObject(data.ServerSettings(), *scenario, "server", "the settings", path, server, error)) {
        return false;
    }
    // Kept in a named local because items() refers to the object it walks.
    const Json statics = scenario->value("static", Json::object());
    if (!statics.is_object()) {
        error = path.string() + ": \"static\" is not an object of patches by file name";
        return false;
    }
    std::map<std::string, Json> files;
    for (const auto& [file, patch] : statics.items()) {
        const StaticFile* found = data.FindFile(file);
        if (found == nullptr) {
            error = path.string() + ": no static file \"" + file + "\"";
            return false;
        }
        // files[file] creates the slot that Patched fills; on a failure the whole map is dropped
        // with the function.
        if (!Patched(found->Data, patch, path.string() + " \"" + file + "\"", files[file], error)) {
            return false;
        }
    }
    // Without a "web_farm" this empty object replaces the farm the data held before.
    Json webFarm = Json::object();
    if (!WebFarmOf(*scenario, player, path.string(), webFarm, error)) {
        return false;
    }
    data.PlayerTemplate() = std::move(player);
    data.WebFarm() = std::move(webFarm);
    data.Neighbours() = std::move(neighbours);
    data.Communities() = std::move(communities);
    data.Newspaper() = std::move(newspaper);
    data.ServerSettings() = std::move(server);
    for (auto& [file, patched] : files) {
        data.ReplaceFile(file, std::move(patched));
    }
    return true;
}

} // namespace devserver
