// Intro: construction, the logo, the notice and the way on to the main scene.
#include "ui/front/Intro.h"

#include "common/GameConfig.h"
#include "common/OrvikCommon.h"
#include "data/GameHelperData.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "ui/GameHelper.h"
#include "ui/front/Main.h"
#include "ui/PopupKit.h"

namespace {
// Matches the logo's fades and pause, 0.5 + 1.0 + 0.5 seconds, so the notice comes as the logo is
// gone. Change the two together.
constexpr float kLogoSeconds = 2.0f;
constexpr float kAskDelay = 5.0f;
constexpr float kIconGap = 8;
// A run count above this is set back to 100, which still gives the shortest wait in MainSceneWait.
constexpr int kGameCountLimit = 99999998;
}

engine::Scene* Intro::createScene() {
    engine::Scene* scene = engine::Scene::create();
    // If the layer cannot be built, the scene is still returned, but empty.
    if (Intro* layer = create()) scene->addChild(layer);
    return scene;
}

Intro* Intro::create() {
    auto* layer = new Intro();
    if (!layer->init()) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool Intro::init() {
    if (!engine::Layer::init()) return false;
    GameHelper::getInstance()->bInGame = false;
    OrvikCommon::getInstance()->PlayBackGround("velomo_main.mp3", true);
    Main::CountNewDay();
    ShowCompanyLogo();
    return true;
}

void Intro::ShowCompanyLogo() {
    // Kept in the field because GuideData later puts the notice on the same page.
    pWhiteBg = PopupKit::MakeSprite("White_Bg.png");
    pWhiteBg->setPosition(0, 0);
    addChild(pWhiteBg, 0);

    engine::Sprite* logo = PopupKit::MakeSprite("Logo.png");
    PopupKit::Centre(logo, pWhiteBg);
    // The logo must start transparent for the fade-in to bring it up from nothing.
    logo->setOpacity(0);
    pWhiteBg->addChild(logo, 0);
    logo->runAction(engine::Sequence::create(engine::FadeIn::create(0.5f), engine::DelayTime::create(1.0f),
                                             engine::FadeOut::create(0.5f)));
    scheduleOnce([this](float elapsed) { GuideData(elapsed); }, kLogoSeconds, "GuideData");
}

void Intro::GuideData(float /*elapsed*/) {
    OrvikCommon* common = OrvikCommon::getInstance();

    engine::Sprite* icon = PopupKit::MakeSprite("Caution.png");
    engine::Label* title = PopupKit::MakeLabel(common->GetStringFromKey("notify", "NOTIFY"), 40);
    if (title) title->setTextColor({150, 0, 0, 255});
    PopupKit::AddSideBySide(pWhiteBg, icon, title, kIconGap, 513, 510, 1);

    // The box is 450 high with its lower edge at y 40, so the text starts at 490, just under the
    // title row, and runs down from there.
    engine::Label* notice = common->LabelSystemOrTTF(
        common->GetStringFromKey("data_guide", "data_guide"), common->GetFont(), common->GetFontSize(18),
        engine::Size(350, 450), engine::TextHAlignment::CENTER, engine::TextVAlignment::TOP);
    if (notice) {
        notice->setAnchorPoint({0, 0});
        notice->setTextColor({0, 0, 0, 255});
        PopupKit::CentreX(notice, pWhiteBg, 40);
        pWhiteBg->addChild(notice, 1);
    }

    const std::string credit = "Sound By : " + GameConfig::Get().String("links.sound_credit");
    if (engine::Label* sound = PopupKit::MakeLabel(credit, 14)) {
        sound->setTextColor({0, 0, 0, 255});
        PopupKit::CentreX(sound, pWhiteBg, 20);
        pWhiteBg->addChild(sound, 1);
    }
    // Called last, so the next wait counts from the moment the notice appears.
    ScheduleWayOn();
}

// The match is exact and case-sensitive; any other text, an empty one included, counts as outside
// the area.
bool Intro::IsConsentCountry(const std::string& isoCountry) {
    static constexpr const char* kArea[] = {"AT", "BE", "HR", "BG", "CY", "CZ", "DK", "EE", "FI", "FR",
                                            "DE", "GR", "HU", "IE", "IT", "LV", "LT", "LU", "MT", "NL",
                                            "PL", "PT", "RO", "SK", "SI", "ES", "SE", "GB"};
    for (const char* code : kArea)
        if (isoCountry == code) return true;
    return false;
}

// The country matters only up to the first run: a count of 1 waits 4 seconds inside the area and 5
// outside. From 2 to 10 both wait 4 seconds, and from 11 on both wait 3.
float Intro::MainSceneWait(int gameCount, bool consentCountry) {
    if (consentCountry) return gameCount > 10 ? 3.0f : 4.0f;
    if (gameCount <= 1) return 5.0f;
    return gameCount <= 10 ? 4.0f : 3.0f;
}

void Intro::ScheduleWayOn() {
    GameHelperData* profile = GameHelper::getInstance()->pGameHelperData;
    if (profile->nGameCount > kGameCountLimit) profile->nGameCount = 100;
    const bool inArea = IsConsentCountry(OrvikCommon::getInstance()->GetISOCountry());
    // Either answer sets bGDPR_P, so a player who has answered goes on by the timer below. When
    // the question is due, no timer for the main scene is set, since the answer itself calls
    // GoMainScene.
    if (inArea && !profile->bGDPR_P) {
        scheduleOnce([this](float elapsed) { MakeGDPRPopup(elapsed); }, kAskDelay, "MakeGDPRPopup");
        return;
    }
    scheduleOnce([this](float elapsed) { GoMainScene(elapsed); }, MainSceneWait(profile->nGameCount, inArea),
                 "GoMainScene");
}

// Reached from the timer or directly from the consent answer, so the elapsed time means nothing
// here. The sign-in is handed the new scene, because this layer's own scene is being replaced.
void Intro::GoMainScene(float /*elapsed*/) {
    engine::Scene* main = Main::createScene();
    engine::Director::getInstance()->replaceScene(main);
    GameHelper::getInstance()->GoogleLogIn(main, false);
}
