#pragma once
// One request to a social network's REST interface: the method path, the
// query parameters and the form fields, in the order they were added, and the
// count of resends so far.

#include "engine/json/Value.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class AdapterNetworkQuery {
public:
    // Keeps the order in which entries were added: the address lists them so.
    using TextMap = nlohmann::ordered_map<std::string, std::string>;

    AdapterNetworkQuery(std::optional<std::string> entryPoint, std::optional<TextMap> getParams,
        std::optional<TextMap> postParams, std::function<void(const engine::json::Value&)> onComplete = {},
        std::function<void(const std::string&)> onError = {});

    void SetToSN(bool value) { ToSN = value; }
    void SetIteration(std::int32_t value) { Iteration = value; }
    void OnErrorIteration() { ++Iteration; }

    // None means the manager's default entry point.
    std::optional<std::string> EntryPoint;
    std::optional<TextMap> GetParams;
    // When present the request is a POST of a form holding these fields.
    std::optional<TextMap> PostParams;
    // Carried with the request; the manager calls neither.
    std::function<void(const engine::json::Value&)> OnComplete;
    std::function<void(const std::string&)> OnError;
    std::int32_t Iteration = 0;
    bool ToSN = false;
};
