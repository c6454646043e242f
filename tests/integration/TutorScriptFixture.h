#pragma once
// A script-played client for tutorials: the line tutorial window's text on
// screen and the "flash" commands that stored a tutorial's key.

#include "integration/ScreenScriptFixture.h"

#include "UI/Screens/Tutors/LineTutorWindow.h"

#include "engine/json/Value.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <string>

class TutorScriptFixture : public ScreenScriptFixture {
protected:
    using ScreenScriptFixture::ScreenScriptFixture;

    // The text of the line tutorial window on screen, or empty.
    static std::string LineText()
    {
        const LineTutorWindow* line = Open<LineTutorWindow>();
        if (line == nullptr) {
            return {};
        }
        for (const auto& clip : line->Clips) {
            if (clip && clip->GetGameObject().ActiveSelf() && clip->Text) {
                return clip->Text->GetText();
            }
        }
        return {};
    }

    // The "flash" commands that carried the key, and whether each held it alone.
    int Flashes(const std::string& key, bool& alone) const
    {
        int count = 0;
        alone = true;
        for (const auto& flash : Sent("flash")) {
            const auto data = flash.value("sett", engine::json::Value::object());
            if (data.contains(key)) {
                ++count;
                alone = alone && data.size() == 1;
            }
        }
        return count;
    }
};
