/*
 * Marks itself initialized on every Show; Hide leaves that mark set.
 */
#include "UI/Tips/TipShowerBase.h"

#include "UI/Tips/TipBase.h"

void TipShowerBase::Init()
{
    initialized = true;
}

void TipShowerBase::Show()
{
    Init();
}

void TipShowerBase::Hide() {}
