#pragma once
// The notice that the academy opens, shown at the end of the zoo event. Its
// page is not built yet: the zoo offer waits for its close.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

class Meta2AcademyOpeningWindow : public AbstractWindow {};
