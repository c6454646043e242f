#pragma once
// The bubble over an element of the estate treasury: a header and a
// description, each hidden when empty.

#include "UI/Hints/EstateTreasuryElementHintData.h"
#include "UI/Hints/HeaderTextBubbleBase.h"

class EstateTreasuryElementHint : public HeaderTextBubbleBase<EstateTreasuryElementHintData> {};
