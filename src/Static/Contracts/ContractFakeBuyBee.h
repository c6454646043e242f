#pragma once
// A stand-in contract that holds a cell's place without anything to make: a
// contract cell bound to one shows no icon.

#include "Static/Contracts/Contract.h"

class ContractFakeBuyBee : public Contract {};
