#pragma once
// The store's in-app review service on a machine without it: the review
// information request and the review flow launch answer at once, each with the
// error code a test scripts (none by default). It counts managers, requests and
// launches.

#include "engine/core/Promise.h"

#include <optional>

class ReviewManagerStandIn {
public:
    struct ReviewInfo {
        int Id = 0;
    };
    // An operation's outcome: an error code, or the information asked for.
    struct RequestResult {
        std::optional<int> Error;
        std::optional<ReviewInfo> Info;
    };

    ReviewManagerStandIn() { ++Managers; }

    engine::Promise<RequestResult> RequestReviewFlow();
    // Resolved with the launch's error code, none when it went well.
    engine::Promise<std::optional<int>> LaunchReviewFlow(const ReviewInfo& info);

    static inline std::optional<int> RequestError;
    static inline std::optional<int> LaunchError;
    static inline int Managers = 0;
    static inline int Requests = 0;
    static inline int Launches = 0;

    static void Reset();
};
