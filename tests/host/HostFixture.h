// HostFixture — a desktop host installed as the bridge, with its own writable folder, the real
// string tables and a clock the test moves.
#pragma once

#include "host/DesktopHost.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

class HostFixture : public ::testing::Test {
protected:
    static constexpr double kStart = 1703323800;   // 2023-12-23 09:30:00 UTC

    void SetUp() override;
    void TearDown() override;

    // a host with these options (the writable folder filled in), installed as the bridge
    DesktopHost& Start(DesktopHostOptions options = {});

    static std::string Read(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    TempFolder folder_;
    DesktopHost* host_ = nullptr;
};
