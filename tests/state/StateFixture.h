// StateFixture — a fresh store in a temporary folder, a recording host, a fixed clock, and every
// manager brought up as at start-up.
#pragma once

#include "support/RecordingHost.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

class StateTest : public ::testing::Test {
protected:
    static constexpr double kStartTime = 1700000000;

    void                SetUp() override;
    void                TearDown() override;

    // start-up as the application does it, in its order
    void                BringUpRecords();

    RecordingHost&      host() { return *host_; }
    void                SetDayCount(int days);

    TempFolder          folder_;
    RecordingHost*      host_ = nullptr;
};
