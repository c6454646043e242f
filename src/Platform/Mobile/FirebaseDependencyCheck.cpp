/*
 * Counts each check and answers with an already resolved promise holding the scripted status.
 */
#include "Platform/Mobile/FirebaseDependencyCheck.h"

engine::Promise<std::string> FirebaseDependencyCheck::CheckAndFixDependencies()
{
    ++Runs;
    return engine::Promise<std::string>::Resolved(Answer);
}

void FirebaseDependencyCheck::Reset()
{
    Answer = AVAILABLE;
    Runs = 0;
}
