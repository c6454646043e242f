#pragma once
// A script-played client for tutorials: the "flash" commands that stored a
// tutorial's key.

#include "integration/ScreenScriptFixture.h"

#include "engine/json/Value.h"

#include <string>

class TutorScriptFixture : public ScreenScriptFixture {
protected:
    using ScreenScriptFixture::ScreenScriptFixture;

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
