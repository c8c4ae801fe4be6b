/*
 * Refreshes the top bar's money, or does nothing without a bar.
 */
#include "state/ManagerSupport.h"

#include "ui/GameHelper.h"
#include "ui/TopLayer.h"

void RefreshTopBarMoney() {
    if (TopLayer* top = GameHelper::getInstance()->pTopLayer) top->Update_Money();
}
