#pragma once
// The batch: one "requests" command that carries the queued commands' records,
// each written with the keys of its own class.

#include "Network/Queries/BaseApiRequest.h"

#include <memory>
#include <vector>

class BaseApiMultiRequest : public BaseApiRequest {
public:
    BaseApiMultiRequest();

    // Marks every inner request first, so that only the batch carries the
    // player's keys and "win".
    void PrepareToSend() override;
    engine::json::Value Write() const override;

    std::vector<std::shared_ptr<BaseRequest>> requests;
};
