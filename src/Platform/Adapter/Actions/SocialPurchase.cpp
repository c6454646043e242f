/*
 * Fills the fields that Payment inherits along with this constructor; Xbank is left empty here.
 */
#include "Platform/Adapter/Actions/SocialPurchase.h"

#include <utility>

SocialPurchase::SocialPurchase(
    std::string pname, std::string pdesc, std::string pid, float amt, engine::json::Value otherParams)
    : Pname(std::move(pname))
    , Pdesc(std::move(pdesc))
    , Pid(std::move(pid))
    , Amt(amt)
    , OtherParams(std::move(otherParams))
{
}
