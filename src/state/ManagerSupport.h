// ManagerSupport — what every manager does the same way: bringing up its record, reading a
// menu sender's tag, reporting a lookup that must not fail, refreshing the top bar.
#pragma once

#include "engine/base/Log.h"
#include "engine/scene/Node.h"

#include <functional>
#include <string>

// a fresh record under key, loaded from the store, takes the place of the previous one
template <class Record>
void ReplaceRecord(Record*& field, const char* key) {
    Record* fresh = new Record(key);
    fresh->LoadData();
    Record* old = field;
    field = fresh;
    delete old;
}

// the item id a list button carries; -1 for a sender that is no node
inline int SenderTag(engine::Ref* sender) {
    const auto* node = dynamic_cast<engine::Node*>(sender);
    return node ? node->getTag() : -1;
}

// a caller asked for an item that must exist
inline void ReportMissing(const char* what, const std::string& id) {
    engine::log("No %s with id %s", what, id.c_str());
    engine::messageBox("No " + std::string(what) + " with id " + id, "Error");
}

// the top bar shows the wallet and the stage state; refresh it when one is up. The top bar is above
// the managers: the UI installs the refresh at start
void RefreshTopBarMoney();
void SetTopBarMoneyRefresh(std::function<void()> refresh);
