/*
 * Turns the record's data into an offer id on update and looks the offer up by that id on each
 * run, so no offer pointer is kept between runs. The checks live in Execute, while the virtual
 * Activate is the step a derived action replaces. An id of 0 stands for no usable id and leads to
 * a failed result.
 */
#include "User/ActionsByRules/Actions/UserABRSetStatusAction.h"

#include "Network/Queries/ServerObjects/ActionsByRules/ServerABRRule.h"
#include "User/ActionsByRules/IRuleOffer.h"
#include "User/ActionsByRules/IRuleOffers.h"
#include "User/ActionsByRules/UserActionByRules.h"
#include "User/ActionsByRules/UserActionsByRules.h"

#include <charconv>
#include <limits>
#include <string>

namespace {

// A whole number that fits 32 bits, as a number or as its text; 0 otherwise.
int ToOfferId(const engine::json::Value& data)
{
    if (data.is_number_integer()) {
        const auto value = data.get<long long>();
        // The value is read as 64 bits first so that the range test sees it whole: 3000000000
        // gives 0 instead of a wrapped id.
        const bool fits = value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
        return fits ? static_cast<int>(value) : 0;
    }
    if (data.is_string()) {
        const auto& text = data.get_ref<const std::string&>();
        int value = 0;
        // The end check refuses trailing characters, so "42" gives 42 while "42a" gives 0.
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        return error == std::errc() && end == text.data() + text.size() ? value : 0;
    }
    return 0;
}

} // namespace

void UserABRSetStatusAction::UpdateCurrent(const ServerABRRule& data) { _offerId = ToOfferId(data.Data); }

engine::Promise<void> UserABRSetStatusAction::Execute()
{
    const auto& offers = Parent().Parent().Offers;
    IRuleOffer* offer = _offerId != 0 && offers != nullptr ? offers->GetById(_offerId) : nullptr;
    if (offer == nullptr || offer->Removed()) {
        return Failed("No offer " + std::to_string(_offerId));
    }
    if (!offer->NeedShowIcon()) {
        Activate(*offer);
    }
    return Passed();
}

void UserABRSetStatusAction::Activate(IRuleOffer& offer) const { offer.ActivateByServerRule(); }
