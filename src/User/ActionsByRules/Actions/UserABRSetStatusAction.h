#pragma once
// Shows the icon of the player's offer "data" with a fresh server-rule timer
// (unless it is shown already), and passes; fails when there is no such offer
// or it has been removed.

#include "User/ActionsByRules/UserABRActionAbstract.h"

class IRuleOffer;

class UserABRSetStatusAction : public UserABRActionAbstract {
public:
    static constexpr std::string_view TYPE = "setStatus";

    using UserABRActionAbstract::UserABRActionAbstract;

    std::optional<std::string_view> Type() const override { return TYPE; }
    engine::Promise<void> Execute() override;
    void UpdateCurrent(const ServerABRRule& data) override;

protected:
    virtual void Activate(IRuleOffer& offer) const;

private:
    int _offerId = 0;
};
