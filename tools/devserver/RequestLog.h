#pragma once
// The game requests received so far, in order, for tests that check what the
// client asked and what it got back: the file, the commands (a batch's inner
// commands in order) and each of them with its keys, for "getfiles" each file
// with the "crc32" the request carried and whether the answer carried its
// "data", the "act" of each behaviour log ("fllogs") and each log with its
// "data", and the fault that kept the answer back.

#include "tools/devserver/JsonFields.h"

#include <string>
#include <string_view>
#include <vector>

namespace devserver {

class RequestLog {
public:
    // The commands of a request: its "action", or a batch's inner actions.
    static std::vector<std::string> Commands(const Json& request);

    void Add(std::string_view file, const Json& request, const std::vector<Json>& answer);
    // A form posted to a page rather than a command: its fields under "form".
    void AddForm(std::string_view file, const Json& form);
    // A request that got no answer: "drop" or "status".
    void AddUnanswered(std::string_view file, const Json& request, std::string_view fault);

    const Json& Entries() const { return _entries; }
    void Clear() { _entries = Json::array(); }

private:
    Json _entries = Json::array();
};

} // namespace devserver
