#pragma once
// Stores the player's settings on the server ("flash"), riding in the next batch.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include "engine/json/OrderedMap.h"
#include "engine/json/Value.h"

#include <string>

struct SettingsSetRequest : BaseApiRequest {
    using SettingsMap = engine::json::OrderedMap<std::string, engine::json::Value>;

    SettingsSetRequest() : BaseApiRequest("flash") {}
    engine::json::Value Write() const override;

    SettingsMap data;
};

ENGINE_JSON_RECORD(SettingsSetRequest);

class SettingsSetOperation : public BaseApiOperation<SettingsSetRequest> {
public:
    using Request = SettingsSetRequest;

    // Keeps a copy: later changes of the caller's map are not sent.
    explicit SettingsSetOperation(const SettingsSetRequest::SettingsMap& data);
};
