// StoreFixture — a fresh writable folder and settings store per test, a fixed clock, and a tiny
// host bridge whose encoder is reversible but not the identity, so encoding bugs show.
#pragma once

#include "data/GameData.h"
#include "engine/base/Clock.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/store/FileUtils.h"
#include "engine/store/UserDefault.h"
#include "platform/HostBridge.h"

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

// what the test host knows and was told
struct TestHostState {
    // Instance and static calls go into the same list, including methods the host does not know.
    std::vector<std::string>    calls;              // method names, in call order
    std::vector<std::string>    uploads;            // texts given to "SaveDataForCloud"
    // The answer to "LoadDataSuccess" until a test puts its own text here.
    std::string                 cloudText = "nothing_data";
    bool                        cloudLoadDone = false;
};

// "Encode_data" wraps the text, "Decode_data" unwraps it and gives "" for what it never wrapped
class TestHostBridge : public HostBridge {
public:
    // The state is borrowed, not owned: it lives in the fixture, so a test can still read it after
    // handing the bridge over. It has to outlive the bridge.
    explicit TestHostBridge(TestHostState* state) : state_(state) {}

    static std::string Encode(const std::string& text) { return "<" + text + ">"; }

    std::optional<std::string> CallInstance(std::string_view method, std::string_view,
                                            const std::vector<HostArg>& args) override {
        state_->calls.emplace_back(method);
        // Only the first argument is looked at, and it must be a string: std::get throws for any
        // other kind.
        const std::string text = args.empty() ? "" : std::get<std::string>(args[0]);
        if (method == "Encode_data") return Encode(text);
        if (method == "Decode_data") {
            // The size test comes first because front and back may not be called on an empty
            // string. "<{}>" gives "{}", while "{}" gives an empty text, as a value that was never
            // wrapped.
            if (text.size() < 2 || text.front() != '<' || text.back() != '>') return "";
            return text.substr(1, text.size() - 2);
        }
        if (method == "SaveDataForCloud") {
            state_->uploads.push_back(text);
            return "";
        }
        if (method == "CheckLoadDataForCloud") return state_->cloudLoadDone ? "1" : "0";
        if (method == "LoadDataSuccess") return state_->cloudText;
        if (method == "LoadDataForCloud" || method == "hideLoading") return "";
        // No value means the host does not know the method, which is different from the empty
        // string that known methods without a result return.
        return std::nullopt;
    }
    std::optional<std::string> CallStatic(std::string_view method, std::string_view,
                                          const std::vector<HostArg>&) override {
        state_->calls.emplace_back(method);
        return std::nullopt;
    }

private:
    TestHostState* state_;
};

class StoreFixture : public ::testing::Test {
protected:
    // Tests spell this number out in the names of side copies, such as M_D_damaged_1700000000, so
    // changing it means changing those too.
    static constexpr double kNow = 1'700'000'000;

    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "quorvel-data-XXXXXX").string();
        // mkdtemp replaces the X characters in place with a unique ending, so it needs a writable
        // buffer, and only afterwards does the pattern hold the real folder name.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        engine::FileUtils::shared().setWritablePath(folder_);
        // Must follow the change of folder: the store then forgets the values of the previous test
        // and reads from the new, empty place.
        engine::UserDefault::shared().reload();
        engine::Clock::shared().set(kNow);
        engine::clearMessageBoxJournal();
        // The sink captures this fixture, so it may not stay installed beyond the test.
        engine::setLogSink([this](const std::string& line) { logLines.push_back(line); });
        HostBridge::Install(std::make_unique<TestHostBridge>(&host));
    }
    void TearDown() override {
        // The bridge and the log sink both point into this object, so they are taken out before
        // its members are destroyed.
        HostBridge::Install(nullptr);
        engine::setLogSink(nullptr);
        engine::AutoreleasePool::shared().drain();
        // With an error code, remove_all reports a failed delete here instead of throwing out of
        // the teardown.
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    // the raw (encoded) value of a slot, and its decoded JSON
    static std::string Raw(const std::string& key) { return engine::UserDefault::shared().getStringForKey(key); }
    // Read through GameData, so the result depends on the host bridge installed at that moment,
    // unlike Raw.
    static std::string Stored(const std::string& key) { return GameData::getInstance()->GetDataStr(key); }
    static engine::Dictionary* StoredObject(const std::string& key) {
        return engine::Json::parseObject(Stored(key));
    }
    static void PutRaw(const std::string& key, const std::string& value) {
        engine::UserDefault::shared().setStringForKey(key, value);
        // Flushed at once, so that the value is in the file as if an earlier run had left it.
        engine::UserDefault::shared().flush();
    }
    static void PutJson(const std::string& key, const std::string& json) {
        PutRaw(key, TestHostBridge::Encode(json));
    }
    // every key of the store with its raw value
    static std::map<std::string, std::string> AllSlots(const std::vector<std::string>& keys) {
        std::map<std::string, std::string> slots;
        for (const std::string& key : keys) slots[key] = Raw(key);
        return slots;
    }
    static bool HasErrorBox(const std::string& text) {
        // Title and text must match in full. The journal is emptied in SetUp, so a box from an
        // earlier test cannot satisfy this.
        for (const auto& box : engine::messageBoxJournal())
            if (box.title == "Error" && box.text == text) return true;
        return false;
    }

    TestHostState               host;
    std::vector<std::string>    logLines;

private:
    std::string                 folder_;
};
