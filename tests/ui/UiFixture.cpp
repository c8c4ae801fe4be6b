/*
 * Builds and dismantles a windowless engine for popup tests, with a fake graphics device that
 * hands out sized but unpainted textures. SetUp points the file system at the built images,
 * installs a recording host, fixes the clock and the random seed, and leaves one scene running;
 * TearDown unwinds this. The game and main layers are made apart from that scene, recorded in
 * GameHelper and held by kept_ until TearDown. The free functions at the end read a node tree, by
 * tag or for its label texts.
 */
#include "UiFixture.h"

#include "app/GameApp.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/base/Ref.h"
#include "engine/scene/AudioEngine.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Texture.h"
#include "engine/scene/TextureCache.h"
#include "engine/store/FileUtils.h"
#include "engine/store/UserDefault.h"
#include "game/Game.h"
#include "ui/GameHelper.h"
#include "ui/front/Main.h"
#include "ui/SceneSteps.h"
#include "support/FreshProcess.h"

#include <cstdlib>
#include <fstream>

namespace {

class FakeTexture : public engine::Texture {
public:
    FakeTexture(int w, int h) : engine::Texture(w, h) {}
};

engine::Texture* MakeTexture(int w, int h) {
    auto* texture = new FakeTexture(w, h);
    // The pool takes over the creator's reference, so whoever keeps the texture must retain it.
    texture->autorelease();
    return texture;
}

// width and height of a PNG from its IHDR chunk
bool PngSize(const std::string& path, int& w, int& h) {
    std::ifstream in(path, std::ios::binary);
    // 24 bytes reach just past the size fields: 8 of signature, 4 of chunk length, 4 of chunk
    // type, then width at offset 16 and height at 20. A missing or shorter file fails the read.
    unsigned char header[24];
    if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return false;
    // PNG stores numbers high byte first: the bytes 0, 0, 3, 20 give 3 * 256 + 20 = 788.
    auto be = [&](int at) { return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3]; };
    w = be(16);
    h = be(20);
    return w > 0 && h > 0;
}

// images keep their real size; a text measures half its pixel size per byte
class FakeDevice : public engine::GraphicsDevice {
public:
    engine::Texture* loadImage(const std::string& fullPath) override {
        int w = 0, h = 0;
        // A file that yields no size loads as null, the same answer as a missing image.
        if (!PngSize(fullPath, w, h)) return nullptr;
        engine::Texture* texture = MakeTexture(w, h);
        texture->setPath(fullPath);
        return texture;
    }
    engine::Texture* createTexture(int w, int h, const uint8_t*) override { return MakeTexture(w, h); }
    bool canUseFont(const std::string&, int) override { return true; }
    engine::RenderedText renderText(const engine::TextRequest& request) override {
        if (request.text.empty()) return {};
        // Five ASCII letters at 20 pixels measure 5 * 20 / 2 = 50. Bytes are counted, not
        // characters, so a Korean syllable, three bytes in UTF-8, is three times as wide as a
        // letter.
        const int w = static_cast<int>(request.text.size()) * request.pixelSize / 2;
        return {MakeTexture(w, request.pixelSize), w, request.pixelSize};
    }
    engine::Texture* createRenderTarget(int w, int h) override { return MakeTexture(w, h); }
    engine::Renderer* beginTarget(engine::Texture*, bool, engine::Color4B) override { return nullptr; }
    void endTarget() override {}
    bool savePNG(const engine::Texture*, const std::string&) override { return false; }
    void captureNextFrame(const std::string& path, std::function<void(bool, const std::string&)> done) override {
        // Answers before returning, with false, since there is no picture to save.
        done(false, path);
    }
};

// The engine is given a bare pointer to this, so it must outlive each test; TearDown takes the
// pointer back out.
FakeDevice gDevice;

template <typename T>
T* MakeLayer() {
    T* layer = new T();
    layer->init();
    layer->autorelease();
    return layer;
}

} // namespace

// The order matters: paths come before anything that reads files, and the device and host before
// the scene that needs them. A failed ASSERT here skips the test body, but TearDown still runs.
void UiTest::SetUp() {
    ASSERT_FALSE(folder_.path().empty());
    StartAsFreshProcess();
    ASSERT_TRUE(std::filesystem::is_directory(std::string(QUORVEL_ASSET_DIR) + "/hd"))
        << "build the art target first";
    engine::FileUtils& files = engine::FileUtils::shared();
    files.setWritablePath(folder_.path() + "/");
    files.setResourceRoots({QUORVEL_ASSET_DIR});
    files.setSearchPaths({"hd"});
    // Read again only after the writable path has moved, so that the settings come from this
    // test's folder.
    engine::UserDefault::shared().reload();
    auto host = std::make_unique<RecordingHost>();
    // Taken before the move empties the unique_ptr; it is good until TearDown installs another
    // bridge.
    host_ = host.get();
    HostBridge::Install(std::move(host));
    engine::Clock::shared().set(1700000000);
    engine::seedRandom(7);
    engine::GraphicsDevice::install(&gDevice);
    engine::Director* director = engine::Director::getInstance();
    director->setDesignResolutionSize(394, 700);
    // Two image pixels make one unit, so an "hd" image 100 pixels wide measures 50 units.
    director->setContentScaleFactor(2.0f);

    SceneSteps::Get().Reset();
    GameApp::InitRecords();

    scene_ = engine::Scene::create();
    layer_ = engine::Layer::create();
    scene_->addChild(layer_);
    director->runWithScene(scene_);
    Advance(1.0f / 60);
    // The first frame has run by now, so CountPlayed starts from zero for the test itself.
    engine::AudioEngine::shared().clearJournal();
}

void UiTest::TearDown() {
    // Layers go first, while the Director and the device are still there. The drain after the
    // reset lets go of what was autoreleased, before the device is removed.
    kept_.clear();
    engine::Director::getInstance()->reset();
    engine::AutoreleasePool::shared().drain();
    engine::GraphicsDevice::install(nullptr);
    SceneSteps::Get().Reset();
    HostBridge::Install(std::make_unique<NullHostBridge>());
}

void UiTest::Advance(float seconds) {
    // The small slack absorbs float rounding: sixty steps of 1/60 may sum to just under 1, and
    // without it a 61st frame would run.
    for (float done = 0; done < seconds - 1e-4f; done += 1.0f / 60) {
        engine::Director::getInstance()->mainLoop(1.0f / 60);
    }
}

// bare scene layers, off the running scene: the popups only need a node to build on, not a run
Game* UiTest::MakeGameScene(bool current) {
    // Only constructed: unlike the main scene below, init() is not called.
    auto* game = new Game();
    game->autorelease();
    kept_.emplace_back(game);
    GameHelper* helper = GameHelper::getInstance();
    helper->pGameScene = game;
    // With false the layer is still recorded, but both flags keep their values.
    if (current) {
        helper->bInGame = true;
        helper->bInMain = false;
    }
    return game;
}

Main* UiTest::MakeMainScene(bool current) {
    Main* main = MakeLayer<Main>();
    kept_.emplace_back(main);
    GameHelper* helper = GameHelper::getInstance();
    helper->pMainScene = main;
    if (current) {
        helper->bInMain = true;
        helper->bInGame = false;
    }
    return main;
}

int UiTest::CountPlayed(const std::string& file) const {
    int count = 0;
    for (const engine::AudioRequest& request : engine::AudioEngine::shared().journal())
        if (request.action == "playEffect" && request.file == file) ++count;
    return count;
}

engine::Node* FindTagPath(engine::Node* root, std::initializer_list<int> tags) {
    engine::Node* node = root;
    for (int tag : tags) {
        // Checked before each step, so a tag missing midway gives null. Each tag is sought among
        // direct children only, and an empty path returns the root.
        if (!node) return nullptr;
        node = node->getChildByTag(tag);
    }
    return node;
}

std::vector<std::string> LabelTexts(engine::Node* root) {
    std::vector<std::string> texts;
    if (!root) return texts;
    if (auto* label = dynamic_cast<engine::Label*>(root)) texts.push_back(label->getString());
    for (engine::Node* child : root->getChildren()) {
        std::vector<std::string> more = LabelTexts(child);
        texts.insert(texts.end(), more.begin(), more.end());
    }
    return texts;
}
