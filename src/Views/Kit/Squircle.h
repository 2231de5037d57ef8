#pragma once

#include <cairomm/context.h>
#include <gsk/gsk.h>

// The rounded rectangle every view draws with: one geometry for fills, clips and strokes, so
// their edges meet. Corners are circular; a radius beyond half the shorter side is cut to it.
class Squircle {
public:
    explicit Squircle(double radius = 0) : m_radius(radius) {}

    double radius() const { return m_radius; }
    // The corner radius the shape has in the rectangle.
    double cornerIn(const graphene_rect_t& bounds) const;
    GskRoundedRect roundedRect(const graphene_rect_t& bounds) const;
    // Adds the outline to the cairo context's path as one closed sub-path.
    void addPath(const Cairo::RefPtr<Cairo::Context>& context, const graphene_rect_t& bounds) const;

private:
    double m_radius;
};
