/*
 * Holds one settings object, made on first use and never destroyed.
 */
#include "common/PlayerSettings.h"

PlayerSettings& PlayerSettings::Get() {
    static PlayerSettings* const settings = new PlayerSettings();
    return *settings;
}
