#include "Platform/Adapter/Implements/MobileAdapter.h"

#include <utility>

MobileAdapter::MobileAdapter(std::shared_ptr<SocialAdapterParams> params) : AbstractSocialAdapter(std::move(params)) {}

engine::Promise<std::shared_ptr<AbstractSocialAdapter>> MobileAdapter::ChangeAdapter(std::string_view sn)
{
    Log("change adapter to " + std::string(sn));
    _sn = std::string(sn);
    return engine::Promise<std::shared_ptr<AbstractSocialAdapter>>::Resolved(shared_from_this());
}
