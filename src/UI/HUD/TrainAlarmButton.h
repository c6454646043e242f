#pragma once
// The train button: an alarm button of its own kind, so the layout can name it.

#include "UI/HUD/BasicAlarmButton.h"

class TrainAlarmButton : public BasicAlarmButton {};
