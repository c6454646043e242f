/*
 * Ties the network code to its adapter: Init settles the code and has the factory make the
 * adapter, Request forwards to it and Free lets it go. The class-wide checks read the game's
 * current holder, not the object at hand, and answer false while there is none.
 */
#include "Platform/Adapter/SocialNetwork.h"

#include "Game.h"
#include "Localization/GameLocalization.h"
#include "Platform/Adapter/AbstractSocialAdapter.h"
#include "Platform/Adapter/Implements/LocalAdapter.h"
#include "Platform/Adapter/PageValue.h"
#include "Platform/Adapter/SocialAdapterFactory.h"
#include "Platform/Adapter/SocialAdapterParams.h"

#include <utility>

bool SocialNetwork::NeedRusSoc() { return GameLocalization::IsLocaleRU(); }

bool SocialNetwork::IsFacebook()
{
    return Game::Social != nullptr && (Game::Social->Network == FACEBOOK || Game::Social->Network == FACEBOOK_2);
}

bool SocialNetwork::IsLocal()
{
    // dynamic_cast of a null adapter gives null, so a holder before Init is not local.
    return Game::Social != nullptr && dynamic_cast<const LocalAdapter*>(Game::Social->Adapter.get()) != nullptr;
}

SocialNetwork::~SocialNetwork() { Free(); }

std::shared_ptr<SocialNetwork> SocialNetwork::OnSceneObject()
{
    auto holder = std::make_shared<SocialNetwork>();
    holder->Network = std::string(AND_RU);
    return holder;
}

void SocialNetwork::Init(const std::string& locale, const std::optional<engine::json::Value>& iframeVars,
    std::function<void(const std::shared_ptr<AbstractSocialAdapter>&)> onInitCallback)
{
    // The record keeps a plain pointer to this holder and does not own it.
    auto params = std::make_shared<SocialAdapterParams>(this);
    params->AddLocale(locale);
    std::string code = Network.value_or("");
    if (iframeVars) {
        params->AddIframeVars(&*iframeVars);
        const engine::json::Value* sn = PageValue::Find(*iframeVars, "sn");
        // Page variables override Network even without "sn": the code becomes empty, and unless
        // "isLocal" is true the factory returns null.
        code = sn != nullptr ? PageValue::ToText(*sn) : std::string();
        Network = code;
    }
    params->AddInitCallBack(std::move(onInitCallback));
    Adapter = SocialAdapterFactory::Create(code, params);
}

engine::Promise<engine::json::Value> SocialNetwork::Request(const std::shared_ptr<ISocialAction>& action)
{
    if (Adapter == nullptr) {
        return engine::Promise<engine::json::Value>::Rejected();
    }
    return Adapter->Request(action);
}

void SocialNetwork::Free()
{
    // Adapter is already null while the adapter's own Free runs, and the local pointer keeps the
    // object alive until that returns. A second call, such as the destructor's, finds nothing to
    // do.
    std::shared_ptr<AbstractSocialAdapter> adapter = std::move(Adapter);
    Adapter = nullptr;
    if (adapter != nullptr) {
        adapter->Free();
    }
}
