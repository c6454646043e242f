/*
 * Passes its own type to the shared opener of frames.
 */
#include "UI/Screens/Offers/FlowerWeek/FW3FrameTutor.h"

#include "UI/Screens/Offers/FlowerWeek/FlowerWeekFrame.h"

engine::Promise<void> FW3FrameTutor::Of() { return FlowerWeekFrame::Open<FW3FrameTutor>(); }
