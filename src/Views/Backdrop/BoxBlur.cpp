/*
 * Blurs an ARGB32 image in place with a running average over every row and then every column,
 * three times over. Each line is copied out before it is overwritten, so the averages read the
 * values from before the pass.
 */
#include "Views/Backdrop/BoxBlur.h"

#include <algorithm>
#include <cmath>

namespace {
// One pass of a box blur along rows or columns.
void boxPass(std::vector<std::uint8_t>& pixels, int width, int height, int stride, int radius,
             bool alongRows) {
    int lines = alongRows ? height : width;
    int length = alongRows ? width : height;
    int step = alongRows ? 4 : stride;
    int window = 2 * radius + 1;
    std::vector<std::uint8_t> line(static_cast<std::size_t>(length) * 4);
    for (int l = 0; l < lines; ++l) {
        std::uint8_t* base = pixels.data() + (alongRows ? l * stride : l * 4);
        for (int i = 0; i < length; ++i)
            std::copy_n(base + i * step, 4, line.begin() + i * 4);
        int sum[4] = {0, 0, 0, 0};
        for (int i = 0; i < radius && i < length; ++i)
            for (int c = 0; c < 4; ++c)
                sum[c] += line[i * 4 + c];
        for (int i = 0; i < length; ++i) {
            // The sum starts with pixels 0 to radius - 1, and each step adds the one entering and
            // drops the one leaving. Pixels past the ends add nothing while the divisor stays the
            // full window, so edges fade.
            int enter = i + radius, leave = i - radius - 1;
            for (int c = 0; c < 4; ++c) {
                if (enter < length)
                    sum[c] += line[enter * 4 + c];
                if (leave >= 0)
                    sum[c] -= line[leave * 4 + c];
                base[i * step + c] = static_cast<std::uint8_t>(sum[c] / window);
            }
        }
    }
}
} // namespace

void boxBlur(std::vector<std::uint8_t>& pixels, int width, int height, int stride, double deviation) {
    // Three boxes of width n have a variance of (n² - 1) / 4, solved here for the radius: a
    // deviation of 3.75 gives 3.28, rounded to 3.
    int boxRadius =
        std::max(1, static_cast<int>(std::lround((std::sqrt(4 * deviation * deviation + 1) - 1) / 2)));
    for (int pass = 0; pass < 3; ++pass) {
        boxPass(pixels, width, height, stride, boxRadius, true);
        boxPass(pixels, width, height, stride, boxRadius, false);
    }
}
