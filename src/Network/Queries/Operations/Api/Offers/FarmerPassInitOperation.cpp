/*
 * Fills the shared entry request; an offer id of 0 would drop "aid" and keep "car_order".
 */
#include "Network/Queries/Operations/Api/Offers/FarmerPassInitOperation.h"

#include <memory>

FarmerPassInitOperation::FarmerPassInitOperation(std::int32_t offerId)
{
    auto request = std::make_shared<Request>("actionstep");
    request->OfferId = offerId;
    request->CarOrder = 2;
    SetRequestObject(request);
}
