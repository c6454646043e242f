#pragma once
// The store's install-referrer service on a machine without it: it answers as
// a test scripts it (a referrer or an error) and by default never answers, as
// a desktop has no store to ask. It counts the requests.

#include <functional>
#include <optional>
#include <string>

class InstallReferrerStandIn {
public:
    struct Data {
        bool Success = false;
        std::string Referrer;
        std::string Error;
    };

    // Answers at once with the scripted answer; without one, not at all.
    static void GetReferrer(const std::function<void(const Data&)>& onAnswer);

    static inline std::optional<Data> Answer;
    static inline int Requests = 0;

    static void Reset();
};
