/*
 * Maps recipe names to the functions that render them. The table is constant and holds only
 * function pointers, so listing or looking up recipes renders nothing; sound is made when a caller
 * invokes make.
 */
#include "Recipes.h"

#include "Effects.h"
#include "GameOverJingles.h"
#include "MusicLoop.h"

#include <array>

namespace soundgen {
namespace {

// Adding a sound means adding a row; the array size is deduced. Names are what manifest lines
// refer to, so renaming one invalidates the lines using it.
constexpr std::array kRecipes = {
    Recipe{"music", "cheerful 24 s loop: melody, chords, bass, drums", makeMusicLoop},
    Recipe{"kick", "short thump and click", makeKick},
    Recipe{"success", "bright rising chime", makeSuccess},
    Recipe{"fail", "falling buzz", makeFail},
    Recipe{"whoosh", "change of direction", makeChangeDirect},
    Recipe{"hit", "impact", makeHit},
    Recipe{"button", "soft click", makeButton},
    Recipe{"button_tick", "softer wooden tick", makeButtonTick},
    Recipe{"popup", "pop and chime", makePopup},
    Recipe{"lock", "clunk", makeLock},
    Recipe{"camera", "shutter click", makeCamera},
    Recipe{"purchase", "cash-register ring and sparkle", makePurchase},
    Recipe{"coin", "coin ding", makeCoin},
    Recipe{"coin_cascade", "a run of coins", makeCoinCascade},
    Recipe{"gameover_trombone", "wah wah wah waaah", makeGameOverTrombone},
    Recipe{"gameover_xylophone", "tumbling xylophone and a bonk", makeGameOverXylophone},
    Recipe{"gameover_whistle", "falling slide whistle and a plop", makeGameOverWhistle},
    Recipe{"gameover_chiptune", "descending 8-bit arpeggios", makeGameOverChiptune},
    Recipe{"gameover_boing", "three sinking boings", makeGameOverBoing},
};

} // namespace

// Views the static table in its written order, so the span stays valid for the whole run.
std::span<const Recipe> recipes() { return kRecipes; }

// A linear, case-sensitive search. The pointer refers into the static table, so callers must not
// free it.
const Recipe* findRecipe(std::string_view name) {
    for (const auto& r : kRecipes)
        if (r.name == name) return &r;
    return nullptr;
}

} // namespace soundgen
