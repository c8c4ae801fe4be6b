// StateFixture — a fresh store in a temporary folder, a host that stores text as given and
// answers what a test tells it to, a fixed clock, and every manager brought up as at start-up.
#pragma once

#include "platform/HostBridge.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

// Encodes with the identity; answers queued per method, "" for the rest; records every call.
class TestHost : public HostBridge {
public:
    std::optional<std::string> CallInstance(std::string_view method, std::string_view signature,
                                            const std::vector<HostArg>& args) override;
    std::optional<std::string> CallStatic(std::string_view method, std::string_view signature,
                                          const std::vector<HostArg>& args) override;

    void                Answer(const std::string& method, const std::string& answer);
    std::vector<std::vector<HostArg>> Calls(const std::string& method) const;

private:
    std::map<std::string, std::deque<std::string>, std::less<>> answers_;
    std::vector<std::pair<std::string, std::vector<HostArg>>> calls_;
};

class StateTest : public ::testing::Test {
protected:
    static constexpr double kStartTime = 1700000000;

    void                SetUp() override;
    void                TearDown() override;

    // start-up as the application does it, in its order
    void                BringUpRecords();

    TestHost&           host() { return *host_; }
    void                SetDayCount(int days);

    std::filesystem::path dir_;
    TestHost*           host_ = nullptr;
};
