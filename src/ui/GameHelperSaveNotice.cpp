// GameHelper's notice that progress cannot be saved. The store keeps every change in memory and
// tries the file again at every save; the player hears of it once, with the reason, and again
// only after a save has landed in between.
#include "ui/GameHelper.h"

#include "data/GameData.h"
#include "ui/front/Main.h"
#include "ui/PopupKit.h"

#include <cerrno>

std::string GameHelper::SaveFailureText(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return PopupKit::Text("save_fail_full", "Your progress cannot be saved: the device's storage is full. "
                                                    "The game tries again at every save.");
        case EACCES:
        case EPERM:
        case EROFS:
            return PopupKit::Text("save_fail_denied", "Your progress cannot be saved: the game may not write to its "
                                                      "folder. The game tries again at every save.");
        default:
            return PopupKit::Text("save_fail_other", "Your progress cannot be saved: the device could not write the "
                                                     "file. The game tries again at every save.");
    }
}

void GameHelper::CheckSaveFailure() {
    const int error = GameData::getInstance()->GetSaveError();
    if (error == 0) {
        bSaveFailShown = false;
        return;
    }
    // on the main scene only, when nothing else is in front: a run or an open popup comes first
    if (bSaveFailShown || !bInMain || !pMainScene || bPopupOpen || bListPopupOpen) return;
    NotifyPopup(pMainScene, SaveFailureText(error), false);
    bSaveFailShown = bPopupOpen;
}
