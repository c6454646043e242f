#pragma once
// The reward request both beagles send (the walking offer's and the island's):
// the player's input is locked while it runs, the answer is applied and the
// items to show are its shown drop and the entities it gives. The lock is
// released on an answer and on a failure alike.

#include "Network/Queries/Operations/OperationAnswers.h"
#include "Static/Items/ItemCount.h"

#include "engine/core/Promise.h"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

class BaseApiResponse;
class QueryManager;

namespace BeagleRewardRequest {

// `onAnswer` runs first on an answer, before the lock is released (the owner resets its open state there).
engine::Promise<std::vector<ItemCount>> Send(QueryManager& queries,
    std::shared_ptr<OperationAnswers<BaseApiResponse>> operation, std::string_view lockKey,
    std::function<void()> onAnswer);

}
