#pragma once
// A small client for a social network's REST interface: builds the address
// from the server, the entry point and the query parameters, posts a form when
// asked, sends a failed request again up to three times and signs parameters
// with the network's MD5 signature over a secret the subclass supplies.

#include "Platform/Adapter/Network/AdapterNetworkQuery.h"

#include "engine/core/Promise.h"
#include "engine/io/Http.h"
#include "engine/json/Value.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class AbstractAdapterNetworkManager {
public:
    using TextMap = AdapterNetworkQuery::TextMap;
    using Transport = std::function<engine::Promise<engine::HttpResponse>(engine::HttpRequest)>;

    static constexpr std::int32_t MAX_RESENDS = 3;

    // The game's web requests, for managers made without a transport of their own.
    static void SetSharedTransport(Transport transport);

    // Without `transport` the requests go through the shared one.
    AbstractAdapterNetworkManager(
        std::string server, std::string entryPoint, std::string secret, Transport transport = {});
    virtual ~AbstractAdapterNetworkManager() = default;
    AbstractAdapterNetworkManager(const AbstractAdapterNetworkManager&) = delete;
    AbstractAdapterNetworkManager& operator=(const AbstractAdapterNetworkManager&) = delete;

    // Resolves with the answer's text; rejects with the transport's error once
    // the resends are spent, and for an empty answer.
    virtual engine::Promise<std::string> POSTGET(AdapterNetworkQuery query);
    // Calls a REST method with `gets` (none: no parameters of its own) and parses
    // the answer; an answer that is no JSON rejects "SN error".
    virtual engine::Promise<engine::json::Value> SendToSN(
        const std::string& method, std::optional<engine::json::Value> gets);
    virtual void AddBaseParams(TextMap& gets) { (void)gets; }
    virtual void GetBasePost(TextMap& form) { (void)form; }
    // The network's standard arguments and signature for a SendToSN call.
    virtual void AddSNArguments(engine::json::Value& getArgs) { (void)getArgs; }
    // The query text followed by "&sig=" and the signature of its pairs.
    virtual std::string SignQuery(std::string_view query) const;
    // Lowercase hexadecimal MD5 of the pairs sorted by key, each as key=value, then the secret.
    virtual std::string Signature(const TextMap& params) const;

    void SetServer(std::string server, std::string entryPoint);

    // Every member of a JSON object as text: numbers in decimal, booleans "True" or "False".
    static TextMap ToTextMap(const engine::json::Value& object);

protected:
    std::string _server;
    std::string _entryPoint;
    std::string _secret;

private:
    Transport _transport;
    static inline Transport _sharedTransport;
};
