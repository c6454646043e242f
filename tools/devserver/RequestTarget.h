#pragma once
// The path and the query pairs of a request target such as
// "/api.php?rnd=12&uid=100001", with percent escapes decoded.

#include <map>
#include <string>
#include <string_view>

namespace devserver {

struct RequestTarget {
    std::string Path;
    std::map<std::string, std::string, std::less<>> Query;

    static RequestTarget Parse(std::string_view target);

    // The last path segment: "api.php" for "/api.php" and for "/game/api.php".
    std::string_view File() const;
};

std::string PercentDecode(std::string_view text);

} // namespace devserver
