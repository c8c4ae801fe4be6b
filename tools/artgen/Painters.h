// Painters — the table from a manifest kind ("runner", "ball", "button" ...) to the function that draws it.
// A painter draws one image in design units with (0, 0) at the top left, reading its parameters through
// Params; each picture family registers its kinds from its own file.
#pragma once

#include "Manifest.h"
#include "Params.h"

#include <cairo.h>

#include <map>
#include <string>
#include <vector>

namespace artgen {

struct PaintJob {
    cairo_t*        cr;
    Params&         p;
    const Manifest& manifest;   // painters that compose other images (portraits, stage pictures) look them up
};

using Painter      = void (*)(PaintJob&);
using PainterTable = std::map<std::string, Painter>;

// the table of every kind; built once
const PainterTable& painters();

// draws a entry into the current context at its own design size; false with reasons when it cannot
bool paintEntry(cairo_t* cr, const ImageEntry& entry, const Manifest& manifest, std::vector<std::string>& errors);

// draws another image of the manifest, by name: fitted into the box (x, y, w, h), or with its top left at
// (x, y) at a scale (mirrored when the scale is negative); a missing name is reported
void paintNamed(PaintJob& job, const std::string& name, double x, double y, double w, double h);
void paintNamedScaled(PaintJob& job, const std::string& name, double x, double y, double scale);

// registration, one per picture family
void addBackgroundPainters(PainterTable& table);
void addBallPainters(PainterTable& table);
void addButtonPainters(PainterTable& table);
void addCharacterPainters(PainterTable& table);
void addEffectPainters(PainterTable& table);
void addEnemyPainters(PainterTable& table);
void addIconPainters(PainterTable& table);
void addPanelPainters(PainterTable& table);
void addTitlePainters(PainterTable& table);

} // namespace artgen
