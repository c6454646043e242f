/*
 * Writes the role into the label, even an empty one, if a label is set.
 */
#include "UI/Screens/Chat/MessageComponentSimpleRole.h"

#include "engine/ui/Text.h"

void MessageComponentSimpleRole::Init(const std::string& role)
{
    if (engine::Text* label = roleText.Get()) {
        label->SetText(role);
    }
}
