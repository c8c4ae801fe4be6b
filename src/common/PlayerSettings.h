// PlayerSettings — what the rules of every layer read of the player's settings: the profile record
// (sound, reminders, the guide, the day count) and whether a popup holds the screen.
//
// GameHelper shows these under its own names. The profile's fields are defined by its record, above
// this folder, so the shared services here read sound and reminders through readers the record's
// loader installs; until a profile is loaded nothing plays and reminders are not held back.
#pragma once

#include <functional>

class GameHelperData;

struct PlayerSettings {
    static PlayerSettings&  Get();

    // the loaded profile's choices, as the shared services ask them
    bool                    SoundOn() const { return soundOn && soundOn(); }
    bool                    PushOff() const { return pushOff && pushOff(); }

    GameHelperData*         pGameHelperData = nullptr;      // the profile record, once loaded
    bool                    bPopupOpen = false;             // a kit popup is on screen
    bool                    bListPopupOpen = false;         // a list popup is open
    std::function<bool()>   soundOn;                        // the profile's bSound
    std::function<bool()>   pushOff;                        // the profile's bPush: reminders off
};
