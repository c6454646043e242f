#include "Platform/Adapter/AbstractSocialAdapter.h"

engine::Promise<std::shared_ptr<AbstractSocialAdapter>> AbstractSocialAdapter::ChangeAdapter(std::string_view sn)
{
    SN = std::string(sn);
    return engine::Promise<std::shared_ptr<AbstractSocialAdapter>>::Resolved(shared_from_this());
}
