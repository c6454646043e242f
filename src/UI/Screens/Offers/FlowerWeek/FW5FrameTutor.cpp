/*
 * Names the frame type; the shared helper does the rest.
 */
#include "UI/Screens/Offers/FlowerWeek/FW5FrameTutor.h"

#include "UI/Screens/Offers/FlowerWeek/FlowerWeekFrame.h"

engine::Promise<void> FW5FrameTutor::Of() { return FlowerWeekFrame::Open<FW5FrameTutor>(); }
