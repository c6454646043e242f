/*
 * Counts every request, even an unanswered one; a scripted answer arrives before GetReferrer
 * returns.
 */
#include "Platform/Mobile/InstallRef/InstallReferrerStandIn.h"

void InstallReferrerStandIn::GetReferrer(const std::function<void(const Data&)>& onAnswer)
{
    ++Requests;
    if (Answer && onAnswer) {
        onAnswer(*Answer);
    }
}

void InstallReferrerStandIn::Reset()
{
    Answer.reset();
    Requests = 0;
}
