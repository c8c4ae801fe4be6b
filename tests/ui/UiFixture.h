// UiFixture — the popups' world without a window: a fresh store in a temporary folder, a host that
// records every call, a graphics device that sizes images from their PNG headers and text by its
// length, the game's built images, every manager brought up, and a running scene to build on.
#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "support/RecordingHost.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Layer;
class Scene;
}
class Game;
class Main;

class UiTest : public ::testing::Test {
protected:
    void                SetUp() override;
    void                TearDown() override;

    // frames of 1/60 s through the Director
    void                Advance(float seconds);

    // the scene layers the popups are built on; the game and main scenes are recorded in GameHelper
    engine::Layer*      layer() const { return layer_; }
    Game*               MakeGameScene(bool current);
    Main*               MakeMainScene(bool current);

    RecordingHost&      host() { return *host_; }
    int                 CountPlayed(const std::string& file) const;   // effects asked for since SetUp

    TempFolder          folder_;
    RecordingHost*      host_ = nullptr;
    engine::Scene*      scene_ = nullptr;
    engine::Layer*      layer_ = nullptr;
    std::vector<engine::RefPtr<engine::Node>> kept_;   // scene layers off the running scene
};

// the first node under `root` (depth first) with that tag path, or null
engine::Node*           FindTagPath(engine::Node* root, std::initializer_list<int> tags);
// every label text under the node, depth first
std::vector<std::string> LabelTexts(engine::Node* root);
