// CharacterLook — what makes one runner itself: species, colours, hair, hat and accessory. Read from the
// manifest parameters; drawn in a 50 x 72 reference box facing right, then scaled to the image.
#pragma once

#include "Colour.h"
#include "Params.h"

#include <cairo.h>

#include <string>

namespace artgen {

struct CharacterLook {
    std::string species;      // human, cat, dog, bear, bunny, frog, penguin, robot, alien, fox, panda, ...
    Rgba        fur;          // skin or fur
    Rgba        belly;        // muzzle and belly patches
    Rgba        shirt;
    bool        clothed = true;
    Rgba        pants;
    Rgba        shoes;
    std::string hair;         // human hair style: none, short, spiky, long, bob, pony, bun, curly
    Rgba        hairColour;
    std::string hat;          // none, cap, beanie, crown, tophat, helmet, bow, headband, wizard, flower, horns, party, chef, halo, bandana
    Rgba        hatColour;
    std::string accessory;    // none, scarf, glasses, backpack, bowtie, cape, sword, staff
    Rgba        accessoryColour;
};

// reads the look parameters (species=..., fur=#..., shirt=#... ...)
CharacterLook readLook(Params& p);

// the head with ears, face, hair and hat, in the reference box
void drawHead(cairo_t* cr, const CharacterLook& look);
// parts behind the head and body (long hair, tails, capes, backpacks)
void drawBehind(cairo_t* cr, const CharacterLook& look);

// reference box and head geometry shared by bodies and heads
inline constexpr double kRefWidth = 50, kRefHeight = 72;
inline constexpr double kHeadX = 25, kHeadY = 23, kHeadR = 14;
inline constexpr double kLine = 1.6;

} // namespace artgen
