/*
 * Gives the same rounded outline to GSK and to cairo, both from the radius `cornerIn` allows.
 */
#include "Views/Kit/Squircle.h"

#include <algorithm>
#include <cmath>

double Squircle::cornerIn(const graphene_rect_t& bounds) const {
    double shorter = std::min(bounds.size.width, bounds.size.height);
    // In a 40 by 20 rectangle a radius of 30 becomes 10. The inner maximum keeps the upper bound
    // from falling below zero, which clamp does not permit.
    return std::clamp(m_radius, 0.0, std::max(0.0, shorter / 2));
}

GskRoundedRect Squircle::roundedRect(const graphene_rect_t& bounds) const {
    GskRoundedRect rect;
    gsk_rounded_rect_init_from_rect(&rect, &bounds, static_cast<float>(cornerIn(bounds)));
    return rect;
}

void Squircle::addPath(const Cairo::RefPtr<Cairo::Context>& context, const graphene_rect_t& bounds) const {
    double r = cornerIn(bounds);
    double x = bounds.origin.x, y = bounds.origin.y;
    double w = bounds.size.width, h = bounds.size.height;
    context->begin_new_sub_path();
    // Cairo joins each arc to the next with a straight side.
    context->arc(x + w - r, y + r, r, -M_PI / 2, 0);
    context->arc(x + w - r, y + h - r, r, 0, M_PI / 2);
    context->arc(x + r, y + h - r, r, M_PI / 2, M_PI);
    context->arc(x + r, y + r, r, M_PI, 3 * M_PI / 2);
    context->close_path();
}
