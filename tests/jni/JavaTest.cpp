/*
 * Hands the bridge tests one shared JVM, argument lists built from a JNI signature, and a log sink
 * that records lines between construction and destruction.
 */
#include "JavaTest.h"

#include "engine/base/Log.h"
#include "host/JavaVm.h"

#include <gtest/gtest.h>

JavaVM* TestJavaVm() {
    std::string error;
    JavaVM* const vm = JavaVm::Shared(error, {QUORVEL_JNI_FIXTURE_JAR});
    EXPECT_NE(vm, nullptr) << error;
    return vm;
}

JNIEnv* TestJavaEnv() { return TestJavaVm() ? JavaVm::Env() : nullptr; }

std::vector<HostArg> ArgsFor(std::string_view signature) {
    std::vector<HostArg> args;
    std::string_view params = signature.substr(1, signature.find(')') - 1);
    constexpr std::string_view kString = "Ljava/lang/String;";
    while (!params.empty()) {
        if (params.front() == 'I') {
            args.emplace_back(1);
            params.remove_prefix(1);
        } else {
            args.emplace_back(std::string("x"));
            params.remove_prefix(std::min(params.size(), kString.size()));
        }
    }
    return args;
}

LogLines::LogLines() {
    engine::setLogSink([this](const std::string& line) { lines_.push_back(line); });
}

// The sink captures this, so it must be replaced before lines_ is destroyed.
LogLines::~LogLines() { engine::setLogSink({}); }

bool LogLines::Has(std::string_view part) const {
    for (const std::string& line : lines_)
        if (line.find(part) != std::string::npos) return true;
    return false;
}
