#pragma once
// The answers last given to each player's numbered requests. A client that
// times out sends the same request again with the same "seq"; answering it
// from this record, rather than running it again, makes the resend safe.

#include "tools/devserver/JsonFields.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace devserver {

class AnsweredRequests {
public:
    // Enough for the requests a client can have on its way at once.
    static constexpr std::size_t KeptPerPlayer = 16;

    // The first answer to this very request (same player, same "seq", same
    // text); none for a request without a "seq" or not answered before. The
    // client numbers from 1 again after a restart, so a number alone is no resend.
    std::optional<std::vector<Json>> Find(const Json& request) const;
    // Keeps the answer of a request that carries a "seq" and a "uid".
    void Keep(const Json& request, const std::vector<Json>& answer);

private:
    struct Answered {
        Json Request;
        std::vector<Json> Answer;
    };

    static bool IsNumbered(const Json& request);

    std::map<std::string, std::deque<Answered>, std::less<>> _byPlayer;
};

} // namespace devserver
