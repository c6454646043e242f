/*
 * Moves an extra depth between the record and a reactive property, rounding it on the way out.
 */
#include "User/Map/Components/UserMapObjectZIndexComponent.h"

#include "Network/Queries/ServerObjects/Map/ServerUserMapObject.h"
#include "Utils/Utils.h"

#include <charconv>
#include <string>

void UserMapObjectZIndexComponent::Update(const ServerUserMapObject& objData)
{
    if (objData.ZIndex) {
        SetZIndex(*objData.ZIndex);
    }
}

void UserMapObjectZIndexComponent::ToObject(ServerUserMapObject& objData) const
{
    if (ZIndex.Value() != 0.0f) {
        // Rounded through its text form, read back without the locale's decimal point.
        const std::string text = Utils::ToString(ZIndex.Value(), 3);
        // Stays 0 if the text can't be parsed, since from_chars leaves its target unchanged on
        // failure.
        float rounded = 0.0f;
        std::from_chars(text.data(), text.data() + text.size(), rounded);
        objData.ZIndex = rounded;
    }
}
