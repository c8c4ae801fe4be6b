// Draw — the shared shape vocabulary of the art: paths, soft shaded fills with an ink outline, gloss and
// captions. Every painter draws through these so the whole game shares one flat, outlined, softly shaded look.
#pragma once

#include "Colour.h"

#include <cairo.h>

#include <string>

namespace artgen {

// colour and paths (paths only; the caller fills or strokes)
void setColour(cairo_t* cr, const Rgba& c);
void roundRectPath(cairo_t* cr, double x, double y, double w, double h, double r);
void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);
void circlePath(cairo_t* cr, double cx, double cy, double r);
void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn = 0);
void heartPath(cairo_t* cr, double cx, double cy, double size);

// the house style: the current path filled light-to-dark from top to bottom, then outlined in ink
void paintShaded(cairo_t* cr, const Rgba& base, double lineWidth);
// a round body lit from the upper left, then outlined in ink
void paintRound(cairo_t* cr, const Rgba& base, double cx, double cy, double r, double lineWidth);
// a flat fill and ink outline (small parts: eyes, noses, stripes)
void paintFlat(cairo_t* cr, const Rgba& base, double lineWidth);
// a white soft highlight in the upper part of a box
void gloss(cairo_t* cr, double x, double y, double w, double h, double alpha = 0.35);
// a soft drop shadow ellipse
void softShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.25);

// text: centred on (cx, cy), shrunk until it fits maxWidth; Hangul text uses the Nanum font
struct TextStyle {
    double      size         = 14;
    Rgba        fill         = kWhite;
    Rgba        outline      = kInk;
    double      outlineWidth = 2.5;
    bool        bold         = true;
    std::string family;            // empty: Noto Sans, or NanumGothic for Hangul
};
void drawCaption(cairo_t* cr, const std::string& text, double cx, double cy, double maxWidth, const TextStyle& style);
bool hasHangul(const std::string& text);

} // namespace artgen
