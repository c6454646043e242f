/*
 * Forwards both calls unchanged to the one library object of the process.
 */
#include "Platform/Mobile/WatchDog/VTROWatchDog.h"

void VTROWatchDog::Init(const std::string& url, std::int32_t timeoutInterval) { ajc.Start(url, timeoutInterval); }

void VTROWatchDog::Log(const std::string& line) { ajc.Log(line); }
