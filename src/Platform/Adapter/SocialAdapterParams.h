#pragma once
// What an adapter starts with: the game's locale, the hosting page's start-up
// variables, the holder that made it and the callback for the moment it is
// ready. The adapter and every child adapter it makes share one record.

#include "engine/json/Value.h"

#include <functional>
#include <memory>
#include <string>

class AbstractSocialAdapter;
class SocialNetwork;

class SocialAdapterParams {
public:
    using InitCallbackType = std::function<void(const std::shared_ptr<AbstractSocialAdapter>&)>;

    explicit SocialAdapterParams(::SocialNetwork* socialNetwork = nullptr) : SocialNetwork(socialNetwork) {}

    // Each sets its field and returns the record, so that calls chain.
    SocialAdapterParams& AddInitCallBack(InitCallbackType callback);
    SocialAdapterParams& AddLocale(std::string locale);
    // Null leaves the variables as they are.
    SocialAdapterParams& AddIframeVars(const engine::json::Value* vars);

    // Kept for the local developer start; nothing reads it.
    bool IsLocal = false;
    std::string Locale = "en";
    // Name to value; always an object.
    engine::json::Value IframeVars = engine::json::Value::object();
    ::SocialNetwork* SocialNetwork = nullptr;
    // Called once the adapter is ready; may be empty.
    InitCallbackType InitCallback;
};
