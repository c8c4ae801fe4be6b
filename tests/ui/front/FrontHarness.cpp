/*
 * Drives the launched game for tests of the intro and main scenes. The constructor launches it,
 * startIntro and startMain replace the running scene, and intro() and main() then look for the
 * matching layer in whatever scene is running, giving null if it is another kind.
 */
#include "ui/front/FrontHarness.h"

#include "data/GameHelperData.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "host/DesktopHost.h"
#include "ui/GameHelper.h"
#include "ui/front/Intro.h"
#include "ui/front/Main.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {
template <typename T>
T* LayerOf(engine::Scene* scene) {
    if (!scene) return nullptr;
    for (engine::Node* child : scene->getChildren())
        if (auto* layer = dynamic_cast<T*>(child)) return layer;
    return nullptr;
}
}

FrontHarness::FrontHarness(const std::string& country, const std::string& language)
    : harness_(std::make_unique<GameHarness>(GameHarnessOptions{.language = language, .country = country, .seed = 7})) {
    harness_->launch();
}

// Looked up on each call, because reloading the records may replace the object; don't hold the
// reference across a reload.
GameHelperData& FrontHarness::profile() { return *GameHelper::getInstance()->pGameHelperData; }

void FrontHarness::startIntro() {
    engine::Director::getInstance()->replaceScene(Intro::createScene());
    harness_->frame();
}

void FrontHarness::startMain() {
    engine::Director::getInstance()->replaceScene(Main::createScene());
    harness_->frame();
}

Intro* FrontHarness::intro() { return LayerOf<Intro>(harness_->runningScene()); }
Main* FrontHarness::main() { return LayerOf<Main>(harness_->runningScene()); }

void FrontHarness::tapNode(const engine::Node* node) {
    // A failed ASSERT leaves only this function; the calling test goes on.
    ASSERT_NE(node, nullptr);
    const engine::Size size = node->getContentSize();
    harness_->tap(node->convertToWorldSpace({size.width / 2, size.height / 2}));
}

std::string FrontHarness::lastDataOk() {
    const auto calls = harness_->host().calls("Data_OK");
    if (calls.empty() || calls.back().args.empty()) return "";
    // An argument that isn't a string also gives the empty answer.
    const auto* text = std::get_if<std::string>(&calls.back().args.front());
    return text ? *text : "";
}

std::string FrontHarness::shotPath(const std::string& name) {
    const char* dir = std::getenv("QUORVEL_SHOT_DIR");
    // A variable set but empty counts as unset. TempDir() brings its own trailing slash.
    return (dir && *dir ? std::string(dir) + "/" : ::testing::TempDir()) + name;
}
