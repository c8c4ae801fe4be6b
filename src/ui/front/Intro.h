// Intro — the first scene: music, the day counter, the studio logo, the data notice, the consent
// question for players in the consent area, then the main scene and the games-service sign-in.
#pragma once

#include "engine/scene/Layer.h"

#include <string>

namespace engine {
class Ref;
class Scene;
class Sprite;
}

class Intro : public engine::Layer {
public:
    // tag and z of the consent popup on the layer
    static constexpr int kTagConsent = 6;
    static constexpr int kZConsent = 6000;

    // building: a new scene holding a new layer
    static engine::Scene*   createScene();
    static Intro*           create();
    bool                    init() override;

    // the steps, in the order they run; timer callbacks ignore the elapsed time
    void                    ShowCompanyLogo();
    void                    GuideData(float elapsed);
    void                    MakeGDPRPopup(float elapsed);
    void                    GoMainScene(float elapsed);

    // the consent popup's buttons: the partners' privacy pages, then the answer
    void                    GoApplovin(engine::Ref* sender);
    void                    GoMobvistar(engine::Ref* sender);
    void                    GoUnityAds(engine::Ref* sender);
    void                    GoAdmobAds(engine::Ref* sender);
    void                    Agree(engine::Ref* sender);
    void                    DisAgree(engine::Ref* sender);

    // whether a device country is asked for consent (the EEA states and the United Kingdom)
    static bool             IsConsentCountry(const std::string& isoCountry);
    // the wait before the main scene when no question is asked, by runs played and country
    static float            MainSceneWait(int gameCount, bool consentCountry);

private:
    void                    ScheduleWayOn();
    void                    Answer(bool agreed);
    void                    OpenPartnerPage(const std::string& configKey);

    engine::Sprite*         pWhiteBg = nullptr;     // the logo and the notice sit on it
};
