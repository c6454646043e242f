#pragma once
// The base of every request record. The request manager prepares the record it
// posts, and a batch marks each record it carries; each request class writes
// itself with its own keys, so a batch writes every inner request by its class.

#include "engine/json/Value.h"

class BaseRequest {
public:
    virtual ~BaseRequest() = default;

    // Called once on the top-level request just before it is written.
    virtual void PrepareToSend() {}
    // Called on each inner request of a batch.
    virtual void SetAsMulti() {}
    // The record with the keys of its own class; every request class implements
    // it as engine::json::ToJson(*this) once its mapping is declared.
    virtual engine::json::Value Write() const = 0;

protected:
    BaseRequest() = default;
    BaseRequest(const BaseRequest&) = default;
    BaseRequest& operator=(const BaseRequest&) = default;
};
