/*
 * Runs the painter registered for an entry's kind and turns what went wrong into error strings
 * naming the image and its manifest line. A painter can draw another image through the two named
 * calls, which look it up in the job's manifest and come back into paintEntry with new Params.
 * Problems of the inner image climb back as failures of the outer one.
 */
#include "Painters.h"

#include <algorithm>
#include <cmath>

namespace artgen {

const PainterTable& painters() {
    static const PainterTable table = [] {
        PainterTable t;
        addBackgroundPainters(t);
        addBallPainters(t);
        addButtonPainters(t);
        addCharacterPainters(t);
        addEffectPainters(t);
        addEnemyPainters(t);
        addIconPainters(t);
        addPanelPainters(t);
        addTitlePainters(t);
        return t;
    }();
    return table;
}

// The order matters: problems() compares the keys given with the keys read, so it must follow the
// painter. Save and restore keep the painter's transform, clip and source from reaching the
// caller.
bool paintEntry(cairo_t* cr, const ImageEntry& entry, const Manifest& manifest, std::vector<std::string>& errors) {
    const auto it = painters().find(entry.kind);
    if (it == painters().end()) {
        errors.push_back(entry.name + " (line " + std::to_string(entry.line) + "): unknown kind '" + entry.kind + "'");
        return false;
    }
    Params params(entry);
    PaintJob job{cr, params, manifest};
    cairo_save(cr);
    it->second(job);
    cairo_restore(cr);
    const auto problems = params.problems();
    for (const auto& problem : problems)
        errors.push_back(entry.name + " (line " + std::to_string(entry.line) + "): " + problem);
    return problems.empty();
}

namespace {
// Gives null, after a failure is recorded, for an absent name and for the job's own entry, which
// would otherwise re-enter its own painter.
const ImageEntry* other(PaintJob& job, const std::string& name) {
    const ImageEntry* entry = job.manifest.find(name);
    if (!entry || entry == &job.p.entry()) job.p.fail("refers to unknown image " + name);
    return entry == &job.p.entry() ? nullptr : entry;
}

void paintOther(PaintJob& job, const ImageEntry& entry) {
    std::vector<std::string> errors;
    if (!paintEntry(job.cr, entry, job.manifest, errors))
        for (const auto& e : errors) job.p.fail("while drawing " + entry.name + ": " + e);
}
} // namespace

void paintNamed(PaintJob& job, const std::string& name, double x, double y, double w, double h) {
    const ImageEntry* entry = other(job, name);
    if (!entry) return;
    // The smaller ratio keeps the proportions: an 80x40 image in a 40x40 box gets 0.5, is drawn
    // 40x20 and moves down 10 to sit centred.
    const double scale = std::min(w / entry->width, h / entry->height);
    cairo_save(job.cr);
    cairo_translate(job.cr, x + (w - entry->width * scale) / 2, y + (h - entry->height * scale) / 2);
    cairo_scale(job.cr, scale, scale);
    paintOther(job, *entry);
    cairo_restore(job.cr);
}

void paintNamedScaled(PaintJob& job, const std::string& name, double x, double y, double scale) {
    const ImageEntry* entry = other(job, name);
    if (!entry) return;
    cairo_save(job.cr);
    // Mirroring flips x about the origin, so the origin first moves right by the drawn width. With
    // scale -2 and width 30 it goes to x + 60, and the image covers x to x + 60.
    cairo_translate(job.cr, x + (scale < 0 ? -scale * entry->width : 0), y);
    cairo_scale(job.cr, scale, std::abs(scale));
    paintOther(job, *entry);
    cairo_restore(job.cr);
}

} // namespace artgen
