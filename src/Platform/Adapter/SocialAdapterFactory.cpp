/*
 * Chooses a creator from a table keyed by network code and calls it with the shared parameters.
 * The page variable "isLocal" is looked at before the table and can replace the code asked for.
 * Several codes share one adapter class, so the table, not the class, decides which codes are
 * supported.
 */
#include "Platform/Adapter/SocialAdapterFactory.h"

#include "GameLogger.h"
#include "Platform/Adapter/AbstractSocialAdapter.h"
#include "Platform/Adapter/Implements/FBSocialAdapter.h"
#include "Platform/Adapter/Implements/GMRSocialAdapter.h"
#include "Platform/Adapter/Implements/LocalAdapter.h"
#include "Platform/Adapter/Implements/MMSocialAdapter.h"
#include "Platform/Adapter/Implements/MobileAdapter.h"
#include "Platform/Adapter/Implements/OKSocialAdapter.h"
#include "Platform/Adapter/Implements/VKSocialAdapter.h"
#include "Platform/Adapter/PageValue.h"
#include "Platform/Adapter/SocialAdapterParams.h"
#include "Platform/Adapter/SocialNetwork.h"

#include <stdexcept>
#include <utility>

namespace {

using Params = std::shared_ptr<SocialAdapterParams>;

// Gives every adapter class a function of the same signature, so that each fits the table's
// Creator type.
template <class T>
std::shared_ptr<AbstractSocialAdapter> Make(Params params)
{
    return AbstractSocialAdapter::Create<T>(std::move(params));
}

} // namespace

const std::map<std::string, SocialAdapterFactory::Creator, std::less<>>& SocialAdapterFactory::CREATORS()
{
    // Built once, at the first call. std::less<> lets find take a string_view without building a
    // std::string for each lookup.
    static const std::map<std::string, Creator, std::less<>> creators = {
        {std::string(SocialNetwork::VKONTAKTE), Make<VKSocialAdapter>},
        {std::string(SocialNetwork::ODNOKLASSNIKI), Make<OKSocialAdapter>},
        {std::string(SocialNetwork::FACEBOOK), Make<FBSocialAdapter>},
        {std::string(SocialNetwork::FACEBOOK_2), Make<FBSocialAdapter>},
        {std::string(SocialNetwork::MOJMIR), Make<MMSocialAdapter>},
        {std::string(SocialNetwork::GAMES_MAIL_RU), Make<GMRSocialAdapter>},
        {std::string(SocialNetwork::AND_AMZ), Make<MobileAdapter>},
        {std::string(SocialNetwork::AND_HW), Make<MobileAdapter>},
        {std::string(SocialNetwork::AND_RU), Make<MobileAdapter>},
        {std::string(SocialNetwork::AND_ZH), Make<MobileAdapter>},
        {std::string(SocialNetwork::AND_RU_STORE), Make<MobileAdapter>},
        {std::string(SocialNetwork::IOS), Make<MobileAdapter>},
        {std::string(SocialNetwork::NONE), Make<AbstractSocialAdapter>},
        {std::string(SocialNetwork::LOCAL), Make<LocalAdapter>},
    };
    return creators;
}

std::shared_ptr<AbstractSocialAdapter> SocialAdapterFactory::Create(std::string_view sn, const Params& params)
{
    if (params == nullptr) {
        throw std::invalid_argument("No arguments");
    }
    std::string_view key = sn;
    // A missing "isLocal" or a false one keeps `sn`; true, "True" or 1 selects the local adapter
    // whatever `sn` says. One that is present but null makes ToBoolean throw.
    if (const engine::json::Value* isLocal = PageValue::Find(params->IframeVars, "isLocal")) {
        if (PageValue::ToBoolean(*isLocal)) {
            key = SocialNetwork::LOCAL;
        }
    }
    auto creator = CREATORS().find(key);
    if (creator == CREATORS().end()) {
        // An "isLocal" start does not get here, since the table holds "local"; `sn` is therefore
        // the very code that was not found.
        GameLogger::warning("No adapter for sn " + std::string(sn));
        return nullptr;
    }
    return creator->second(params);
}
