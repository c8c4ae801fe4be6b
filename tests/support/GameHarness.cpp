/*
 * Boots the game for a test and drives it by hand. setUp resets the singletons, prepares the
 * environment in the temporary folder, reloads the store and opens the platform; launch adds the
 * game's own launch, after which frame and advance step it. Input goes straight to the event
 * dispatcher, and the finders walk the tree of the running scene. Results come back from the
 * journals, the host's notifications file and the drawn pixels. Much of this state sits in
 * process-wide singletons, so two harnesses alive at once would share it.
 */
#include "support/GameHarness.h"

#include "app/GameApp.h"
#include "app/GameEnvironment.h"
#include "engine/backend/SdlGraphics.h"
#include "engine/backend/SdlPlatform.h"
#include "engine/base/Clock.h"
#include "engine/base/Json.h"
#include "engine/base/Ref.h"
#include "engine/base/Value.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture.h"
#include "engine/store/FileUtils.h"
#include "engine/store/UserDefault.h"
#include "host/DesktopHost.h"
#include "host/JavaHost.h"
#include "support/FreshProcess.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

namespace {

constexpr double kFrame = 1.0 / 60;

// Walks depth first and adds a parent before its children; a match does not end the descent, so
// matches nested inside it are found too. A null root, as when no scene runs, adds nothing.
void Collect(engine::Node* node, const std::function<bool(engine::Node*)>& matches,
             std::vector<engine::Node*>& found) {
    if (!node) return;
    if (matches(node)) found.push_back(node);
    for (engine::Node* child : node->getChildren()) Collect(child, matches, found);
}

// Compares the last path component alone: "images/ball.png" and "ball.png" match whatever their
// folders. An empty name is refused, since it would otherwise match a texture with an empty path.
bool EndsWithName(const std::string& path, const std::string& name) {
    return !name.empty() && std::filesystem::path(path).filename() == std::filesystem::path(name).filename();
}

} // namespace

GameHarness::GameHarness(GameHarnessOptions options) : options_(std::move(options)) {}

GameHarness::~GameHarness() {
    GameApp::getInstance()->ResetLaunch();   // what the launch still holds lands in this test's folder
    // the platform drops the scenes and caches before its devices close; the host goes before its folder
    platform_.reset();
    engine::AutoreleasePool::shared().drain();
    // folder_ is a member, so it is destroyed after this body ends; replacing the host here lets
    // the old one go while its folder still exists.
    HostBridge::Install(std::make_unique<NullHostBridge>());
}

// Can be called before launch to prepare files or the host; launch calls it again, and the second
// call returns at once.
void GameHarness::setUp() {
    if (ready_) return;
    ASSERT_FALSE(folder_.path().empty()) << "no temporary folder";
    StartAsFreshProcess();
    std::string error;
    const GameEnvironmentOptions environment{.dataDir = folder_.path() + "/data", .language = options_.language,
                                             .country = options_.country, .seed = options_.seed,
                                             .startTime = options_.startTime, .logHost = options_.logHost,
                                             .launchUrls = false, .keepJournals = true, .host = options_.host};
    ASSERT_TRUE(SetUpGameEnvironment(environment, error)) << error;
    engine::UserDefault::shared().reload();   // this folder's store, not what an earlier test left in memory
    if (options_.windowed) {
        // a real window's loop with nothing on screen: the headless drivers, picked by hand
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        // Both hints have to be set before the platform opens, because SDL picks its drivers when
        // video and audio start.
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    }
    platform_ = std::make_unique<engine::SdlPlatform>(GamePlatformConfig(!options_.windowed));
    ASSERT_TRUE(platform_->open()) << "no headless screen";
    // Set last: a failed ASSERT above returns from setUp alone, leaving this false, and launch
    // stops on it.
    ready_ = true;
}

void GameHarness::launch() {
    setUp();
    if (!ready_) return;
    ASSERT_TRUE(platform_->launch(app())) << "the launch handler failed";
}

// ---- time ---------------------------------------------------------------------------------------

void GameHarness::advance(double seconds) {
    // Rounds to the nearest frame, so a quotient just under a whole number loses none: 7.0 s gives
    // 420 frames, 0.01 s gives one and 0.008 s gives none.
    for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) frame();
}

void GameHarness::frame() {
    ASSERT_TRUE(platform_) << "call launch() first";
    platform_->step();   // headless: 1/60 s of game time and of the engine clock; windowed: real time
}

engine::Clock& GameHarness::clock() { return engine::Clock::shared(); }

// ---- input --------------------------------------------------------------------------------------

void GameHarness::tap(const engine::Vec2& point) {
    // Press and release come in one call with no frame between them, so no game time passes while
    // the finger is down. Each tap takes a new id and is never taken for a continued touch.
    engine::EventDispatcher* const events = director().getEventDispatcher();
    const int id = nextTouchId_++;
    events->dispatchTouchBegan(id, point);
    events->dispatchTouchEnded(id, point);
}

void GameHarness::back() {
    engine::EventDispatcher* const events = director().getEventDispatcher();
    events->dispatchKey(engine::KeyCode::Back, true);
    events->dispatchKey(engine::KeyCode::Back, false);
}

void GameHarness::background() { app().applicationDidEnterBackground(); }

void GameHarness::foreground() { app().applicationWillEnterForeground(); }

// ---- the game -----------------------------------------------------------------------------------

GameApp& GameHarness::app() { return *GameApp::getInstance(); }

DesktopHost& GameHarness::host() {
    DesktopHost* const installed = DesktopHost::Installed();
    EXPECT_NE(installed, nullptr) << "call setUp() or launch() first";
    return *installed;
}

const HostJournal& GameHarness::hostJournal() {
    // The Java host is tried first because host() reports a test failure when no desktop host is
    // installed.
    if (const JavaHost* java = JavaHost::Installed()) return java->journal();
    return host().journal();
}

std::vector<HostCallRecord> GameHarness::hostCalls(const std::string& method) { return hostJournal().calls(method); }

engine::Director& GameHarness::director() { return *engine::Director::getInstance(); }

engine::Scene* GameHarness::runningScene() { return director().getRunningScene(); }

const std::string& GameHarness::dataDir() const { return engine::FileUtils::shared().getWritablePath(); }

// ---- finding nodes ------------------------------------------------------------------------------

std::vector<engine::Node*> GameHarness::findAll(const std::function<bool(engine::Node*)>& matches) {
    std::vector<engine::Node*> found;
    // The result holds plain pointers and keeps no node alive, so look nodes up again after frames
    // that may have removed them.
    Collect(runningScene(), matches, found);
    return found;
}

engine::Label* GameHarness::findLabel(const std::string& text) {
    const auto found = findAll([&](engine::Node* node) {
        const auto* label = dynamic_cast<engine::Label*>(node);
        return label && label->getString() == text;
    });
    // The predicate accepted labels alone, which makes the static_cast valid; of several labels
    // with the same text, the first in tree order wins.
    return found.empty() ? nullptr : static_cast<engine::Label*>(found.front());
}

engine::Sprite* GameHarness::findSprite(const std::string& imageName) {
    const std::vector<engine::Sprite*> found = findSprites(imageName);
    return found.empty() ? nullptr : found.front();
}

std::vector<engine::Sprite*> GameHarness::findSprites(const std::string& imageName) {
    std::vector<engine::Sprite*> sprites;
    for (engine::Node* node : findAll([&](engine::Node* node) {
             const auto* sprite = dynamic_cast<engine::Sprite*>(node);
             // A sprite may have no texture, so that is checked before its path is read.
             return sprite && sprite->getTexture() && EndsWithName(sprite->getTexture()->getPath(), imageName);
         }))
        sprites.push_back(static_cast<engine::Sprite*>(node));
    return sprites;
}

int GameHarness::effectsPlayed(const std::string& file) {
    int count = 0;
    // Matches file anywhere in the played path, so "click" also counts "click2". The count runs
    // over the whole journal; to check one action, compare the values before and after it.
    for (const engine::AudioRequest& request : sounds())
        if (request.action == "playEffect" && request.file.find(file) != std::string::npos) ++count;
    return count;
}

// Goes down one level per tag: {3, 7} is the scene's child 3, then that node's child 7. An empty
// path gives the scene itself, and a miss at any level gives null.
engine::Node* GameHarness::findByTag(std::initializer_list<int> tagPath) {
    engine::Node* node = runningScene();
    for (int tag : tagPath) {
        if (!node) return nullptr;
        node = node->getChildByTag(tag);
    }
    return node;
}

// ---- journals and files -------------------------------------------------------------------------

const std::vector<engine::AudioRequest>& GameHarness::sounds() { return engine::AudioEngine::shared().journal(); }

const std::vector<engine::MessageBoxEntry>& GameHarness::messageBoxes() { return engine::messageBoxJournal(); }

std::vector<PendingNotification> GameHarness::notifications() {
    std::vector<PendingNotification> pending;
    // Reads the file the host keeps, so a test sees what was really stored. No text, text that
    // does not parse or a missing list all give an empty result.
    const std::string text = engine::FileUtils::shared().getStringFromFile(host().notificationsFile());
    const engine::Dictionary* file = text.empty() ? nullptr : engine::Json::parseObject(text);
    const auto* entries = file ? dynamic_cast<const engine::Array*>(file->objectForKey("notifications")) : nullptr;
    if (!entries) return pending;
    for (engine::Ref* item : *entries) {
        const auto* entry = dynamic_cast<const engine::Dictionary*>(item);
        if (!entry) continue;
        const auto* id = dynamic_cast<const engine::Number*>(entry->objectForKey("id"));
        const auto* due = dynamic_cast<const engine::Number*>(entry->objectForKey("due"));
        const auto* message = dynamic_cast<const engine::String*>(entry->objectForKey("message"));
        // An entry with missing or mistyped fields is still listed, with -1, 0 or an empty message
        // in their place, so the number of reminders stays right.
        pending.push_back({id ? id->getIntValue() : -1, due ? due->getDoubleValue() : 0,
                           message ? message->getString() : std::string()});
    }
    return pending;
}

bool GameHarness::screenshot(const std::string& path) { return platform_ && platform_->saveFrame(path); }

ScreenPixels GameHarness::pixels() {
    ScreenPixels frame;
    if (!platform_) return frame;
    engine::SdlGraphics& graphics = platform_->graphics();
    // Draws the scene now instead of reading the last frame, so changes made since the last step
    // show without time moving on.
    graphics.drawFrame(director().getRunningScene());
    EXPECT_TRUE(graphics.readPixels(graphics.screen(), frame.rgba)) << "the frame could not be read";
    const engine::Size design = director().getVisibleSize();
    frame.scale = director().getContentScaleFactor();
    // Design units times scale give pixels: a width of 320 at scale 1.5 is 480.
    frame.width = static_cast<int>(std::lround(design.width * frame.scale));
    frame.height = static_cast<int>(std::lround(design.height * frame.scale));
    return frame;
}

engine::SdlPlatform& GameHarness::platform() { return *platform_; }
