#pragma once
// A bubble with a title and a picture loaded from the assets by path.

#include "UI/Hints/TextImageHintBase.h"

class TextImageHintBubble : public TextImageHintBase {};
