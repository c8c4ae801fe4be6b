/*
 * Keeps one replaceable callback for the whole program; a refresh before one is installed does
 * nothing.
 */
#include "state/ManagerSupport.h"

namespace {

std::function<void()>& TopBarMoneyRefresh() {
    // Never deleted, so a call during static destruction still finds it.
    static std::function<void()>* const refresh = new std::function<void()>();
    return *refresh;
}

} // namespace

void RefreshTopBarMoney() {
    if (TopBarMoneyRefresh()) TopBarMoneyRefresh()();
}

void SetTopBarMoneyRefresh(std::function<void()> refresh) { TopBarMoneyRefresh() = std::move(refresh); }
