/*
 * Checks a requested set of faults, stores it and hands it out to game requests. Set replaces the
 * faults, the sticky flag and the command filter together, and only after the whole request has
 * passed its checks. Take is meant to be called once per game request, because without sticky it
 * uses the stored set up.
 */
#include "tools/devserver/FaultSwitches.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace devserver {

namespace {

// The error text in CheckRanges spells this limit out, so change both together.
constexpr int MaxDelayMs = 60'000;
// A new switch needs its key here as well as in Set, or CheckKeys refuses it.
constexpr std::array<std::string_view, 9> KnownKeys = {"delayMs", "drop", "status", "malformed", "sequenceError",
    "wrongSessionKey", "requiredVersion", "sticky", "command"};

bool CheckKeys(const Json& request, std::string& error)
{
    for (const auto& [key, value] : request.items()) {
        bool known = false;
        for (const auto knownKey : KnownKeys) {
            known = known || key == knownKey;
        }
        if (!known) {
            error = "unknown fault \"" + key + "\"";
            return false;
        }
    }
    return true;
}

bool CheckRanges(const Json& request, std::string& error)
{
    const auto delay = IntegerField(request, "delayMs");
    // Presence is tested apart from the value, so "delayMs": "5" is refused instead of passing for
    // a missing key. Both 0 and 60000 are accepted.
    if (request.contains("delayMs") && (!delay || *delay < 0 || *delay > MaxDelayMs)) {
        error = "delayMs must be an integer from 0 to 60000";
        return false;
    }
    const auto status = IntegerField(request, "status");
    if (request.contains("status") && (!status || *status < 100 || *status > 599)) {
        error = "status must be an HTTP status from 100 to 599";
        return false;
    }
    if (request.contains("requiredVersion") && !request["requiredVersion"].is_string()) {
        error = "requiredVersion must be text";
        return false;
    }
    // An empty name must not get through, since Take reads an empty command as every request.
    if (request.contains("command") && TextField(request, "command").empty()) {
        error = "command must be a command name";
        return false;
    }
    // Flags must be real booleans: "sticky": 1 is an error.
    for (const auto key : {"drop", "malformed", "sequenceError", "wrongSessionKey", "sticky"}) {
        if (request.contains(key) && !request[key].is_boolean()) {
            error = std::string(key) + " must be true or false";
            return false;
        }
    }
    return true;
}

} // namespace

bool FaultSwitches::Set(const Json& request, std::string& error)
{
    if (!CheckKeys(request, error) || !CheckRanges(request, error)) {
        return false;
    }
    Faults faults;
    // Keys left out fall back to no fault, which is how an empty object clears everything. The
    // casts lose nothing, as the ranges were checked above.
    faults.DelayMs = static_cast<int>(IntegerField(request, "delayMs").value_or(0));
    faults.Drop = BoolField(request, "drop");
    faults.Status = static_cast<unsigned>(IntegerField(request, "status").value_or(0));
    faults.Malformed = BoolField(request, "malformed");
    faults.SequenceError = BoolField(request, "sequenceError");
    faults.WrongSessionKey = BoolField(request, "wrongSessionKey");
    faults.RequiredVersion = TextField(request, "requiredVersion");
    _faults = faults;
    _sticky = BoolField(request, "sticky");
    _command = TextField(request, "command");
    return true;
}

Faults FaultSwitches::Take(const std::vector<std::string>& commands)
{
    // A request without the command leaves the set in place, so it still waits for the first one
    // that carries it.
    if (!_command.empty() && std::find(commands.begin(), commands.end(), _command) == commands.end()) {
        return Faults();
    }
    Faults faults = _faults;
    if (!_sticky) {
        // Copied out above before this reset; the next request then gets the defaults.
        _faults = Faults();
        _command.clear();
    }
    return faults;
}

} // namespace devserver
