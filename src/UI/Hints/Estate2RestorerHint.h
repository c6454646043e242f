#pragma once
// The restorer's bubble on the second estate: a title and a picture, from a
// resource of its own.

#include "UI/Hints/TextImageHintBase.h"

class Estate2RestorerHint : public TextImageHintBase {};
