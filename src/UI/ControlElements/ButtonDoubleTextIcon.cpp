/*
 * Reads and writes the second text through its handle; without one, writes are dropped.
 */
#include "UI/ControlElements/ButtonDoubleTextIcon.h"

#include "engine/ui/Text.h"

std::string ButtonDoubleTextIcon::Text2() const
{
    return text2 ? text2->GetText() : std::string();
}

void ButtonDoubleTextIcon::SetText2(std::string value)
{
    if (text2) {
        text2->SetText(std::move(value));
    }
}
