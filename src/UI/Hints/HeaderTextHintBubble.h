#pragma once
// A bubble with a header and a description, each hidden when empty.

#include "UI/Hints/HeaderTextBubbleBase.h"
#include "UI/Hints/HeaderTextHintBubbleData.h"

class HeaderTextHintBubble : public HeaderTextBubbleBase<HeaderTextHintBubbleData> {};
