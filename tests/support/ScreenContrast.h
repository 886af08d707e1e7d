// Contrast measured on the rendered pixels of a screen, with WCAG's relative luminance and
// contrast ratio. Each text and each small picture is drawn twice, with and without itself:
// the pixels that change are its own. A text's ratio is its ink against the screen drawn
// without it, pixel by pixel; a picture's is its rim (the pixels just inside its edge)
// against the ring of pixels just outside it, which is what the eye follows to tell a
// counted thing from what it lies on. Under a dialog's veil (a colour layer over the whole
// screen, at least half opaque) nothing is measured: it is inert until the dialog closes.
#pragma once
#include <string>
#include <vector>

#include "scene/Node.h"

namespace test {

double relativeLuminance(double r, double g, double b);  // sRGB 0-255 each
double contrastRatio(double luminanceA, double luminanceB);

struct ContrastMeasure {
    std::string what;  // the text, or the picture's frame name
    bool text = false;
    double ratio = 0;
};

// Every visible text and every visible picture no larger than a counted object of the
// running scene under `root`, measured. Things that draw no pixel of their own are left out.
std::vector<ContrastMeasure> measureScreenContrast(eng::Node* root);

}  // namespace test
