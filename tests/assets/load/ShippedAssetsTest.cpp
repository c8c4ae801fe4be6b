// Every file the build ships loads through the engine the way the game loads it.

#include "app/GameEnvironment.h"
#include "engine/backend/SdlPlatform.h"
#include "engine/scene/Director.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Texture.h"
#include "engine/scene/TextureCache.h"
#include "engine/store/FileUtils.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Checks the build's images and particle file by loading them through the engine. The manifest
// supplies the expected names and sizes, while the fixture points the shared file lookup at the
// build output and opens a platform on SDL's offscreen and dummy drivers. The tests then use the
// shared texture cache and director, so they depend on that set-up having run.
struct ManifestImage {
    std::string name;
    int width = 0, height = 0;   // design units
};

std::vector<ManifestImage> ReadManifest() {
    std::vector<ManifestImage> images;
    std::ifstream in(QUORVEL_SOURCE_DIR "/assets/art/manifest.txt");
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        ManifestImage image;
        std::string size;
        // A blank line fails the extraction first, so name[0] is read only from a non-empty word.
        if (!(words >> image.name >> size) || image.name[0] == '#') continue;
        // "160x50" yields both numbers; a second word of another form drops the line.
        if (std::sscanf(size.c_str(), "%dx%d", &image.width, &image.height) != 2) continue;
        images.push_back(image);
    }
    return images;
}

class ShippedAssets : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before the platform opens, because SDL picks its drivers at initialisation; the 1
        // replaces a value already in the environment.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // only the build's output, so an image that the build failed to make cannot hide behind an override
        engine::FileUtils::shared().setResourceRoots({QUORVEL_ASSET_DIR "/"});
        engine::FileUtils::shared().setSearchPaths({"hd"});
        engine::Director::getInstance()->reset();
        platform = std::make_unique<engine::SdlPlatform>(GamePlatformConfig(true));
        ASSERT_TRUE(platform->open());
    }
    void TearDown() override { platform.reset(); }

    std::unique_ptr<engine::SdlPlatform> platform;
};

TEST_F(ShippedAssets, EveryImageDecodesAtTwiceItsDesignSize) {
    const auto images = ReadManifest();
    // An unopened manifest gives an empty list, and the loop below would then pass without
    // checking an image.
    ASSERT_GT(images.size(), 400u) << "manifest not read";
    for (const auto& image : images) {
        engine::Texture* texture = engine::TextureCache::shared().addImage(image.name);
        ASSERT_NE(texture, nullptr) << image.name << " was not built";
        EXPECT_EQ(texture->getPixelWidth(), image.width * 2) << image.name;
        EXPECT_EQ(texture->getPixelHeight(), image.height * 2) << image.name;
        engine::TextureCache::shared().removeTexture(texture);
    }
}

TEST_F(ShippedAssets, TheFlowerBurstIsAParticleSystemThatEnds) {
    engine::ParticleSystem* flower = engine::ParticleSystem::create("Flower.plist");
    ASSERT_NE(flower, nullptr);
    // Holds a reference across the auto-removal, so the flower can still be queried after the
    // scene lets go of it.
    const engine::RefPtr<engine::ParticleSystem> kept(flower);
    engine::Scene* scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
    flower->setDuration(0.2f);
    flower->setLife(0.2f);
    flower->setAutoRemoveOnFinish(true);
    scene->addChild(flower);
    // 60 steps of 1/60 s make one second, well past the 0.2 s of emission plus 0.2 s of particle
    // life.
    for (int frame = 0; frame < 60; ++frame) engine::Director::getInstance()->mainLoop(1.0f / 60);
    EXPECT_TRUE(flower->isFinished());
    EXPECT_EQ(flower->getParent(), nullptr) << "a finished burst removes itself";
}

} // namespace
