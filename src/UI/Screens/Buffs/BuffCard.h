#pragma once
// One buff of the buffs store. Least form: a button that blinks and takes
// click listeners; its picture, price and the buff window it opens come with
// the buffs screens' own issue.

#include "UI/ControlElements/BasicButton.h"

class BuffCard : public BasicButton {};
