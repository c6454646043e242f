#pragma once
// The client configures its device store at start-up, before any player exists;
// a test program does the same in a folder of its own, so that each test finds
// a store whether it runs alone or after others. Tests that need a store of
// their own configure it again.

#include "engine/io/Settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

namespace test {

class DeviceStoreEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        _folder = std::filesystem::temp_directory_path() / ("device-store-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(_folder);
        engine::Settings::Configure(_folder);
    }

    void TearDown() override { std::filesystem::remove_all(_folder); }

private:
    std::filesystem::path _folder;
};

} // namespace test
