#pragma once

#include <cstdint>
#include <vector>

// A Gaussian blur of premultiplied ARGB32 pixels, approximated by three box passes each way, with
// clear pixels beyond the edges. The deviation is in pixels of the image; the toolkit's blur
// radius is twice the deviation.
void boxBlur(std::vector<std::uint8_t>& pixels, int width, int height, int stride, double deviation);
