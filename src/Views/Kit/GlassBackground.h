#pragma once

#include "Views/Kit/Surface.h"

// Frosted glass behind content: the heads-up material and a white tint in the shape, the
// content, and a gradient hairline along the edge on top.
class GlassBackground : public Surface {
public:
    GlassBackground(double radius, double intensity);

    void setRadius(double radius);
    // The white tint's opacity, from 0 to 1.
    void setIntensity(double intensity);
    double intensity() const { return m_intensity; }

private:
    double m_intensity;
};
