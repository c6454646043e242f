/*
 * Takes no arguments, so the base request serves without a derived record.
 */
#pragma once
// Asks for the newspaper.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

class NewspaperGetDataOperation : public BaseApiOperation<BaseApiRequest> {
public:
    NewspaperGetDataOperation();
};
