/*
 * Each setter fills one field and returns the same record for chaining; AddIframeVars copies the
 * variables, so the caller's value need not outlive the call.
 */
#include "Platform/Adapter/SocialAdapterParams.h"

#include <utility>

SocialAdapterParams& SocialAdapterParams::AddInitCallBack(InitCallbackType callback)
{
    InitCallback = std::move(callback);
    return *this;
}

SocialAdapterParams& SocialAdapterParams::AddLocale(std::string locale)
{
    Locale = std::move(locale);
    return *this;
}

SocialAdapterParams& SocialAdapterParams::AddIframeVars(const engine::json::Value* vars)
{
    if (vars != nullptr) {
        IframeVars = *vars;
    }
    return *this;
}
