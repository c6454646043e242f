/*
 * Stores the count even without a label; 1 clears the text, 2 gives "x2".
 */
#include "UI/Screens/Chat/MessageComponentCount.h"

#include "engine/ui/Text.h"

#include <string>

void MessageComponentCount::SetCount(int count)
{
    Count = count;
    if (engine::Text* shown = label.Get()) {
        shown->SetText(count < 2 ? std::string() : "x" + std::to_string(count));
    }
}
