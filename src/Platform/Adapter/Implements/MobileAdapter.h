#pragma once
// The adapter of the phone builds' store networks. Until the phone's login
// kinds exist (completed by "Phone sign-in and account linking: mobile
// adapter, login kinds, social connector, code login windows") it signs
// nobody in and a switch only changes the network code it answers.

#include "Platform/Adapter/AbstractSocialAdapter.h"

class MobileAdapter : public AbstractSocialAdapter {
public:
    explicit MobileAdapter(std::shared_ptr<SocialAdapterParams> params);

    std::string TAG() const override { return "[MobileAdapter] "; }
    // Resolves with this adapter, now answering the code `sn`.
    engine::Promise<std::shared_ptr<AbstractSocialAdapter>> ChangeAdapter(std::string_view sn) override;
};
