#pragma once
// As the status action, but the offer's end time stays as it was.

#include "User/ActionsByRules/Actions/UserABRSetStatusAction.h"

class UserABRSetStatusNoTimeAction : public UserABRSetStatusAction {
public:
    static constexpr std::string_view TYPE = "setStatusNoTime";

    using UserABRSetStatusAction::UserABRSetStatusAction;

    std::optional<std::string_view> Type() const override { return TYPE; }

protected:
    void Activate(IRuleOffer& offer) const override;
};
