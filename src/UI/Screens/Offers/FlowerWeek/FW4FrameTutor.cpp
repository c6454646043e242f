/*
 * Leaves the opening and the waiting to the shared helper.
 */
#include "UI/Screens/Offers/FlowerWeek/FW4FrameTutor.h"

#include "UI/Screens/Offers/FlowerWeek/FlowerWeekFrame.h"

engine::Promise<void> FW4FrameTutor::Of() { return FlowerWeekFrame::Open<FW4FrameTutor>(); }
