#pragma once
// A moment in the sample data written relative to the server's start: the text
// "now+SECONDS" or "now-SECONDS" in place of a Unix time, so that what the
// sample player sees running ends hours or days ahead whenever the server
// runs. Records stored by the server, and the wire, keep plain Unix times.

#include "tools/devserver/JsonFields.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace devserver {

class RelativeTime {
public:
    // The Unix time the text names at `now`; none for any other text.
    static std::optional<std::int64_t> Parse(std::string_view text, std::int64_t now);
    // Puts the Unix time in place of every such text in the document, at any
    // depth; whether there was one.
    static bool Resolve(Json& document, std::int64_t now);
};

} // namespace devserver
