// Effects — the game's short sound effects, each its own recipe (22050 Hz mono).
#pragma once

#include "Track.h"

namespace soundgen {

inline constexpr int kEffectRate = 22050;

// play and feedback
Sound makeKick();          // short thump and click of a pass
Sound makeSuccess();       // bright rising chime of an arrived pass
Sound makeFail();          // falling buzz
Sound makeChangeDirect();  // whoosh of a change of direction
Sound makeHit();           // impact of an enemy knocked away

// interface
Sound makeButton();        // soft click
Sound makeButtonTick();    // softer wooden tick of the intro buttons
Sound makePopup();         // pop and chime when the consent question opens
Sound makeLock();          // clunk of a locked button
Sound makeCamera();        // shutter click of the share screenshot

// money
Sound makePurchase();      // cash-register ring with a sparkle
Sound makeCoin();          // single coin ding
Sound makeCoinCascade();   // a run of coins

} // namespace soundgen
