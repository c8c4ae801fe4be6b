// Game — the layer of one run: field, runners, ball, enemies, score, gauge and the end of the run.
//
// Built whole by createScene; split by concern into GameBuild, GameFrame, GameRunners, GameBall,
// GameEnemies, GameEnemySchedule, GameScore, GameGauge (and the end of the run in GameOver*).
#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Texture.h"

#include <vector>

namespace engine {
class Event;
class EventListenerKeyboard;
class EventListenerTouchOneByOne;
class Label;
class Menu;
class MenuItemImage;
class Ref;
class Scene;
class Sprite;
class Touch;
}
class TopLayer;

class Game : public engine::Layer {
public:
    // node and action tags of the field
    static constexpr int kTagBall = 110;
    static constexpr int kTagEnemy = 120;
    static constexpr int kTagKnocked = 125;
    static constexpr int kTagThief = 130;
    static constexpr int kTagShield = 150;
    static constexpr int kTagGuide = 196;
    static constexpr int kActSweep = 130;
    static constexpr int kActDrift = 131;
    static constexpr int kActRunOff = 193;
    static constexpr int kActGauge = 195;
    static constexpr int kActEnemyMove = 1000;

    // the field, as the runners and the ball move on it (the bot reads them too): a sweep runs kSweep
    // units in fMoveTime, the upper runner turns down at kTopTurn and up at kBottomTurn, the runners
    // keep between kMinX and kMaxX, and a pass flies kPassSeconds
    static constexpr float kSweep = 400;
    static constexpr float kTopTurn = 500;
    static constexpr float kBottomTurn = 349;
    static constexpr float kMinX = -10;
    static constexpr float kMaxX = 70;
    static constexpr float kPassSeconds = 0.18f;

    // building: a new scene holding a new layer, built at once
    static engine::Scene* createScene();
    static Game*        create();
    bool                init() override;
    void                GameInit();
    void                MakeBackGround();
    void                SetAdControl();

    // the start of play, the clock and the frame
    void                GameDelayStart(float elapsed);
    void                GameControll(float elapsed);
    void                update(float dt) override;

    // pausing and resuming every moving thing of the run
    void                GamePauseAll();
    void                GameResumeAll();

    // input: the touch listener follows the stage; the Back key
    void                onEnter() override;
    void                onExit() override;
    bool                onTouchBegan(engine::Touch* touch, engine::Event* event);
    void                onBackKey();

    // the runners and the two buttons
    void                MakeHero();
    void                RunHero(bool ending);
    void                MoveUpDown(float elapsed);
    void                UpDownHero();
    void                LeftRightHero();
    void                MakeBtn();
    void                DoChangeDirect(engine::Ref* sender);
    void                NoChangeDirect(engine::Ref* sender);

    // the ball, the pass and the shield
    void                MakeBall();
    void                FollowBall();
    void                DoPass(engine::Ref* sender);
    void                BallMoveDoneCallBack(engine::Node* node, long down);
    void                BallChangeDone(engine::Node* node);
    void                ShieldBreak();
    void                ShieldOver(engine::Node* node);

    // enemies and the dust behind the runners
    void                MakeEnemy(float elapsed);
    void                MakeEnemyReal(int type, float duration, float x);
    void                EnemyMoveDone(engine::Node* node);
    void                CheckEnemies();     // the tests and depths, one walk of the list
    bool                TestEnemy(engine::Sprite* e, const engine::Rect& ballBox, engine::Sprite* free);
    void                KnockAway(engine::Sprite* e, engine::Sprite* free);
    void                DecoControll(float elapsed);

    // score panel, next-ball guide, best label, pickups
    void                MakeScore();
    void                UpdateScore();
    void                MakeBestLabel();
    void                MakeBallGuide();
    void                GetCoin();
    void                GetGem(int amount);

    // the pass gauge
    void                MakeGage();
    void                GageControll(float elapsed);
    void                RaiseGauge();

    // the end of the run and the revive
    void                CheckRevive();
    void                DoReborn();
    void                GameRebornDo(float elapsed);
    void                DoGameOver();
    void                MakeGameScreenShot(float elapsed);
    void                GameOver(float elapsed);
    void                RealScreenShot(float elapsed);
    // a run past its best ends in a share shot: what the shot will show starts decoding now
    void                PrefetchShot();
    static const char*  ShotTitleImage();   // the title on the shot, in the player's language
    void                ReturnMain(float elapsed);

    // the comic scene played after the score is recorded (6 to 17), with its screenshot timer
    void                AfterGameOver(int kind);

    // the tutorial runs: their start, the blinking guide label and the one-shot steps of both chains
    void                StartTutorial();
    void                MakeGuideLabel();
    void                Tutorial1(float elapsed);
    void                Tutorial3(float elapsed);
    void                Tutorial4(float elapsed);
    void                Tutorial6(float elapsed);
    void                PassGuideNudge(float elapsed);
    void                Tutorial2(float elapsed);
    void                Tutorial2_1(float elapsed);
    void                Tutorial2_2(float elapsed);
    void                ChangeGuideNudge(float elapsed);
    void                Tutorial9(float elapsed);

    // fields of one run; none is persisted
    // the share shot's frame and title, decoding once the run is past its best
    std::vector<engine::RefPtr<engine::Texture>> arShotImages;
    engine::EventListenerTouchOneByOne* pTouchListener = nullptr;
    engine::EventListenerKeyboard* pKeyListener = nullptr;
    TopLayer*           pTopLayer = nullptr;
    engine::Menu*       pBtnMenu = nullptr;
    engine::MenuItemImage* pDirectionBtn = nullptr;
    engine::MenuItemImage* pPassBtn = nullptr;
    engine::Sprite*     pUpperHero = nullptr;
    engine::Sprite*     pLowerHero = nullptr;
    engine::Sprite*     pBall = nullptr;
    engine::Sprite*     pBallShadow = nullptr;
    engine::Sprite*     pKickFlash = nullptr;
    engine::Sprite*     pDarkLayer = nullptr;
    engine::Sprite*     pGaugeBar = nullptr;
    double              dGauge = 100;
    bool                bGaugeEmpty = false;
    engine::Sprite*     pScoreBg = nullptr;
    engine::Label*      pScoreLabel = nullptr;
    std::vector<engine::Sprite*> arBgSprites;    // each retained (MakeStageBgMove)
    std::vector<engine::Sprite*> arEnemies;      // each retained while listed
    engine::Node*       pKiller = nullptr;
    engine::Node*       pBallThief = nullptr;
    bool                bPaused = false;
    bool                bStarted = false;
    int                 nSelHeroId = 1;
    int                 nHeroSide = 1;
    int                 nSelStageId = 1;
    int                 nPlayTime = 0;
    float               fMoveTime = 2.5f;
    bool                bMovingUp = true;
    bool                bUpDownStarted = false;
    bool                bBallUpper = true;
    bool                bBallFlying = false;
    bool                bRunEnded = false;
    int                 nEnemySerial = 1;
    bool                bFirstTutorial = false;
    bool                bMoveTutorial = false;
    int                 nBallGuideCount = 0;
    bool                bRevivePopup = false;
    bool                bReviving = false;
    bool                bReviveUsed = false;
    bool                bShotPrefetched = false;

protected:
                        ~Game() override;
};
