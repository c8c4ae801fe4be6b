// OrvikCommon's screenshot for sharing: the screen as the player saw it, else the scene drawn again.
#include "common/OrvikCommon.h"

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "engine/store/FileUtils.h"

namespace {
constexpr const char* kScreenshotFile = "screenshot.png";
}

// The result comes through the callback, so strImagePath names the new picture only once
// afterCaptured has run. The callback holds this, which must outlive the capture.
void OrvikCommon::ScreenCapture() {
    engine::captureScreen([this](bool succeeded, const std::string& path) { afterCaptured(succeeded, path); },
                          kScreenshotFile);
}

void OrvikCommon::afterCaptured(bool succeeded, const std::string& path) {
    if (succeeded) {
        strImagePath = path;
        return;
    }
    engine::Director* const director = engine::Director::getInstance();
    engine::Scene* const scene = director->getRunningScene();
    const engine::Size visible = director->getVisibleSize();
    const engine::Vec2 origin = director->getVisibleOrigin();
    // With no running scene no texture is made, so the one null test below covers both a missing
    // scene and a failed create. The casts drop fractions: a visible width of 750.5 gives 750.
    engine::RenderTexture* const texture =
        scene ? engine::RenderTexture::create(static_cast<int>(visible.width), static_cast<int>(visible.height))
              : nullptr;
    if (!texture) {
        // the old picture (the icon or the last capture) is still a picture to share
        engine::log("ScreenCapture: no capture and nothing to draw; keeping %s", strImagePath.c_str());
        return;
    }
    texture->setAnchorPoint({0, 0});
    texture->setPosition(origin.x + visible.width / 2, origin.y + visible.height / 2);
    // The scene has to be visited between begin and end, as only drawing inside that pair lands in
    // the texture.
    texture->begin();
    texture->visitNode(scene);
    texture->end();

    const std::string file = engine::FileUtils::shared().getWritablePath() + kScreenshotFile;
    if (!texture->saveToFile(file)) {
        engine::log("ScreenCapture: cannot write %s; keeping %s", file.c_str(), strImagePath.c_str());
        return;
    }
    // Set only after a successful write, so a failed one leaves the earlier path.
    strImagePath = file;
}
