#pragma once
// What an HTTP session writes back for one request.

#include <string>

namespace devserver {

struct HttpReply {
    unsigned Status = 200;
    std::string Body;
    std::string ContentType = "application/json";
};

} // namespace devserver
