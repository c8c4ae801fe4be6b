// StoredItem — the base of the list items: each keeps the entry it was read from, so the keys this
// version does not know (a later version's) go back to the store with the next save, and the
// merge can tell which stored keys the entry lacked.
#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Value.h"

class StoredItem : public engine::Ref {
public:
    engine::RefPtr<engine::Dictionary> pStoredEntry;   // null for an item built in code
};
