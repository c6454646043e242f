#include "Platform/Mobile/WatchDog/WatchDogStandIn.h"

void WatchDogStandIn::Log(const std::string& line)
{
    _lines.push_back(line);
    if (_lines.size() > KEPT_LINES) {
        _lines.pop_front();
    }
}
