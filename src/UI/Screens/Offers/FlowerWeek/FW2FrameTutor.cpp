/*
 * Opens this edition's frame through the shared helper, without arguments.
 */
#include "UI/Screens/Offers/FlowerWeek/FW2FrameTutor.h"

#include "UI/Screens/Offers/FlowerWeek/FlowerWeekFrame.h"

engine::Promise<void> FW2FrameTutor::Of() { return FlowerWeekFrame::Open<FW2FrameTutor>(); }
