// GameOverJingles — the five comic descending stings played at the end of a run (22050 Hz mono).
#pragma once

#include "Track.h"

namespace soundgen {

Sound makeGameOverTrombone();  // "wah wah wah waaah"
Sound makeGameOverXylophone(); // a tumbling xylophone run and a bonk
Sound makeGameOverWhistle();   // a falling slide whistle and a plop
Sound makeGameOverChiptune();  // descending 8-bit arpeggios
Sound makeGameOverBoing();     // three sinking boings

} // namespace soundgen
