// GameApp's life as the system sees it: launch, the trip to the background and the return.
#include "app/GameApp.h"

#include "common/OrvikCommon.h"
#include "data/GameHelperData.h"
#include "engine/scene/AudioEngine.h"
#include "engine/scene/Director.h"
#include "engine/store/FileUtils.h"
#include "state/CoolTimeManager.h"
#include "ui/GameHelper.h"
#include "ui/front/Intro.h"

#include <algorithm>

namespace {

// the screen every layout is written for, and the size the art is drawn at
constexpr float kLargeWidth = 788, kLargeHeight = 1400;

// the return reminder: five days after the last trip to the background, one id so a new one replaces it
constexpr int kReminderSeconds = 432000;
constexpr int kReminderId = 100;

} // namespace

// the SDL renderer makes its own context; the request is kept for a backend that makes a GL view
void GameApp::initGLContextAttrs() {
    glContextAttrs = {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
}

bool GameApp::applicationDidFinishLaunching() {
    bSettingReady = false;
    // the platform made the view (window or headless surface) before it launched us
    engine::Director* const director = engine::Director::getInstance();

    // art that carries words is drawn per language into hd/<code>, in front of the shared hd
    engine::FileUtils::shared().setSearchPaths(
        engine::FileUtils::languageSearchPaths("hd", OrvikCommon::getInstance()->GetLanguage()));
    director->setAnimationInterval(1.0 / 60);
    // each axis is stretched on its own: the whole design area shows on any screen, nothing cropped
    director->setDesignResolutionSize(kDesignWidth, kDesignHeight);
    director->setContentScaleFactor(std::min(kLargeHeight / kDesignHeight, kLargeWidth / kDesignWidth));

    // a first start saves every record's defaults: one write, once the first frame is up, beside
    // the frames that follow. A start killed before then left nothing, and the next one starts
    // fresh again
    startWrites.reset();
    startWrites.emplace();
    InitSetting();
    director->runWithScene(Intro::createScene());
    director->runAfterFrame([this] {
        if (startWrites) startWrites->writeBeside();
        startWrites.reset();
    });
    return true;
}

void GameApp::applicationDidEnterBackground() {
    startWrites.reset();    // away before the first frame: what the launch saved is written now
    SaveDataAll();
    engine::Director* const director = engine::Director::getInstance();
    director->stopAnimation();

    // SetLocalPush leaves it out when the player turned notifications off
    OrvikCommon* const common = OrvikCommon::getInstance();
    common->SetLocalPush(kReminderSeconds, common->GetStringFromKey("post_desc", "Play Now!!"), kReminderId);

    // a popup may have paused the engine already: that pause is the popup's to end
    bPausedByTrip = !director->isPaused();
    director->pause();
    engine::AudioEngine& audio = engine::AudioEngine::shared();
    audio.pauseAllEffects();
    audio.pauseBackgroundMusic();
}

void GameApp::applicationWillEnterForeground() {
    engine::Director* const director = engine::Director::getInstance();
    director->startAnimation();
    if (bPausedByTrip) director->resume();
    bPausedByTrip = false;

    // before the records are up there is nothing to credit the time away to
    if (bSettingReady) CoolTimeManager::getInstance()->AdjustCoolTime();

    GameHelper* const helper = GameHelper::getInstance();
    if (helper->pGameHelperData && helper->pGameHelperData->bSound) {
        engine::AudioEngine& audio = engine::AudioEngine::shared();
        audio.resumeAllEffects();
        audio.resumeBackgroundMusic();
    }

    // the sign-in screen in front means the player has not really come back to the game yet
    if (!helper->bExternalScreen && helper->bPausePopup) helper->bPausePopup = false;
}
