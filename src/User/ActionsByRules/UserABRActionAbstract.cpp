/*
 * Logs a started action under its dynamic type: typeid of a polymorphic object names the derived
 * class.
 */
#include "User/ActionsByRules/UserABRActionAbstract.h"

#include "Utils/TypeName.h"

#include "engine/core/Log.h"

void UserABRActionAbstract::DebugLogRun()
{
    engine::Log::Write(engine::LogLevel::Debug, "[ABR] Run action: " + ShortTypeName(typeid(*this)));
}
