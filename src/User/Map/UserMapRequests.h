#pragma once
// Queues the map model's server commands in the next batch: at once, or when
// the promise of another command resolves.

#include "engine/core/Promise.h"

#include <memory>
#include <optional>

class IOperation;

class UserMapRequests {
public:
    UserMapRequests() = delete;

    // Nothing is queued without a request manager (a model without a network, in tests and tools).
    static void Queue(std::shared_ptr<IOperation> operation, const std::optional<engine::Promise<void>>& delay = {});
};
