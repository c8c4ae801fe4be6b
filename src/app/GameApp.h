// GameApp — the application object: launch, the order in which records and managers come up,
// the moves to the background and back.
#pragma once

class GameApp {
public:
    static GameApp*         getInstance();

    // lifecycle, called by the engine's platform
    bool                    applicationDidFinishLaunching();
    void                    applicationDidEnterBackground();
    void                    applicationWillEnterForeground();

    // records and managers
    void                    InitSetting();      // creates and loads every record; the cloud restore calls it again
    void                    SaveDataAll();      // saves every record in the fixed order
    bool                    IsSettingReady() const { return bSettingReady; }

private:
    bool                    bSettingReady = false;
};
