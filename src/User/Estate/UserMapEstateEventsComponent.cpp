/*
 * Clears the two bubble binding events, then lets the base component finish its own teardown.
 */
#include "User/Estate/UserMapEstateEventsComponent.h"

void UserMapEstateEventsComponent::Destroy()
{
    bubbleRemoved.Clear();
    bubbleAdded.Clear();
    UserMapAbstractComponent::Destroy();
}
