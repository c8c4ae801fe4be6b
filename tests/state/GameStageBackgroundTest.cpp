/*
 * Checks that each stage's background is built from the right layers in the right order and that
 * every layer scrolls at its own pace. MakeStageBgMove fills a vector with two sprites per layer,
 * the actions run for one second, and the position of each first copy is compared with the speed
 * worked out from the tables. Textures are matched back to image names through a map filled in
 * SetUp.
 */
#include "PlainImages.h"
#include "StateFixture.h"

#include "engine/scene/Sprite.h"
#include "state/GameStageManager.h"

#include <cmath>
#include <map>
#include <vector>

namespace {

struct Layer {
    std::string image;
    float       offset;
};

// The order counts: entry i is compared with sprites 2i and 2i + 1. The offset is in seconds and
// is added to the base time of the case.
const std::vector<Layer> kStage1 = {{"Bg_Game_01_Sky.png", 3},      {"Bg_Game_01_Cloud.png", 4},
                                    {"Bg_Game_01_Mountain.png", 3}, {"Bg_Game_01_Tree.png", 2.2f},
                                    {"Bg_Game_01_ground.png", 2}};
const std::vector<Layer> kStage2 = {{"Bg_Game_02_Sky.png", 5}, {"Bg_Game_02_stars.png", 4},
                                    {"Bg_Game_02_mush.png", 2.5f}, {"Bg_Game_02_ground.png", 2}};
const std::vector<Layer> kStage3 = {{"Bg_Game_03_Sky.png", 5}, {"Bg_Game_03_Mountain.png", 4},
                                    {"Bg_Game_03_Rocks.png", 2.5f}, {"Bg_Game_03_ground.png", 2}};
const std::vector<Layer> kStage4 = {{"Bg_Game_04_Sky.png", 5}, {"Bg_Game_04_Mountain.png", 4},
                                    {"Bg_Game_04_Tree.png", 2.5f}, {"Bg_Game_04_Ground.png", 2}};

class GameStageBackgroundTest : public StateTest {
protected:
    // A sprite gives only its texture, so the pointer serves as the key that leads back to the
    // image name.
    std::map<const engine::Texture*, std::string> names;
    void SetUp() override {
        StateTest::SetUp();
        for (const auto* layers : {&kStage1, &kStage2, &kStage3, &kStage4})
            for (const Layer& layer : *layers) names[AddPlainImage(layer.image, 200)] = layer.image;
    }
    void TearDown() override {
        engine::TextureCache::shared().removeAllTextures();
        StateTest::TearDown();
    }
};

// each layer is two copies of its image; a copy scrolls its own width in base + offset seconds
TEST_F(GameStageBackgroundTest, EachStageScrollsItsLayersBackToFrontAtTheirPace) {
    struct Case {
        int                       stage;
        float                     base;
        const std::vector<Layer>* layers;
    };
    // Stage 7 has no layers of its own and gets those of stage 4, here with a base of 4 seconds.
    const Case cases[] = {{1, 4, &kStage1}, {2, 0, &kStage2}, {3, 4, &kStage3}, {4, 0, &kStage4}, {7, 4, &kStage4}};
    for (const Case& c : cases) {
        ShownNode scene;
        std::vector<engine::Sprite*> sprites;
        GameStageManager::getInstance()->MakeStageBgMove(scene.get(), sprites, c.stage, c.base);
        ASSERT_EQ(sprites.size(), 2 * c.layers->size()) << "stage " << c.stage;
        RunActions(1.0f);
        for (std::size_t i = 0; i < c.layers->size(); ++i) {
            const Layer& layer = (*c.layers)[i];
            engine::Sprite* first = sprites[2 * i];
            EXPECT_EQ(names[first->getTexture()], layer.image) << "stage " << c.stage;
            EXPECT_EQ(names[sprites[2 * i + 1]->getTexture()], layer.image) << "stage " << c.stage;
            EXPECT_EQ(first->getLocalZOrder(), 0);
            const float width = first->getContentSize().width;
            // The stage 1 sky takes 4 + 3 = 7 seconds for its width, so an image 200 wide would
            // stand at about -28.6 after one second.
            const float expected = -width / (c.base + layer.offset);   // after one second
            EXPECT_NEAR(first->getPositionX(), expected, 0.01f) << "stage " << c.stage << " " << layer.image;
        }
        // The vector holds raw pointers, and each sprite comes with a reference that the caller
        // has to give back.
        for (engine::Sprite* sprite : sprites) sprite->release();
    }
}

} // namespace
