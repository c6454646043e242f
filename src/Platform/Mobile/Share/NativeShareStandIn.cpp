/*
 * Keeps the callback of a Share in static state until Answer runs it; a later Share replaces one
 * still held.
 */
#include "Platform/Mobile/Share/NativeShareStandIn.h"

#include <utility>

void NativeShareStandIn::Share(Sheet sheet, OnAnswer onAnswer)
{
    Sheets.push_back(std::move(sheet));
    _held = std::move(onAnswer);
    if (!HoldAnswer) {
        Answer();
    }
}

bool NativeShareStandIn::Answer()
{
    // Emptied before the call, so the callback may start another Share without its answer being
    // lost.
    OnAnswer answer = std::exchange(_held, nullptr);
    if (!answer) {
        return false;
    }
    answer(Result, Target);
    return true;
}

void NativeShareStandIn::Reset()
{
    Result = AbstractShare::ShareResult::Unknown;
    Target.clear();
    HoldAnswer = false;
    Sheets.clear();
    _held = nullptr;
}
