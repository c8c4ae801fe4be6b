// Params — typed reading of one image's key=value parameters. Every key read is remembered, so keys the
// painter never asked for (a typo in the manifest) and values it could not use are reported as errors.
#pragma once

#include "Colour.h"
#include "Manifest.h"

#include <set>
#include <string>
#include <vector>

namespace artgen {

class Params {
public:
    explicit Params(const ImageEntry& entry) : entry_(entry) {}

    // values with a default for an absent key; a present but unusable value is an error
    std::string text(const std::string& key, const std::string& fallback = "");
    double      number(const std::string& key, double fallback);
    int         integer(const std::string& key, int fallback);
    Rgba        colour(const std::string& key, const Rgba& fallback);
    bool        flag(const std::string& key, bool fallback = false);
    bool        has(const std::string& key) const { return entry_.params.count(key) != 0; }

    // a comma-separated list of exactly as many numbers as the fallback holds ("box=40,300,314,232")
    std::vector<double> numbers(const std::string& key, const std::vector<double>& fallback);

    // a text restricted to a set of names
    std::string choice(const std::string& key, const std::vector<std::string>& allowed);

    // the painter reports a problem of its own
    void        fail(const std::string& what);

    // after painting: every problem, including keys that were never read
    std::vector<std::string> problems() const;

    const ImageEntry& entry() const { return entry_; }
    double           width() const { return entry_.width; }
    double           height() const { return entry_.height; }

private:
    const ImageEntry&         entry_;
    std::set<std::string>    read_;
    std::vector<std::string> errors_;
};

} // namespace artgen
