/*
 * Maps each button kind to its enumerator's spelling; the switch has no default, so a value
 * outside the four cases, such as 7, leaves it and gives "Unknown".
 */
#include "Core/ButtonPrefab.h"

std::string_view ToString(ButtonPrefab kind)
{
    switch (kind) {
    case ButtonPrefab::GreenSquareButtonWithText:
        return "GreenSquareButtonWithText";
    case ButtonPrefab::GreenSquareButtonWithIconAndText:
        return "GreenSquareButtonWithIconAndText";
    case ButtonPrefab::RedSquareButtonWithText:
        return "RedSquareButtonWithText";
    case ButtonPrefab::RedSquareButtonWithIconAndText:
        return "RedSquareButtonWithIconAndText";
    }
    return "Unknown";
}
