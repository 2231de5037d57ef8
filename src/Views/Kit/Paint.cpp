/*
 * Turns fills described independently of size into what GTK and cairo draw. Gradients keep their
 * end points as fractions, and start and end map them onto the rectangle at hand, for cairoPattern
 * as well as appendPaint. Sampling with at is the base of mix, which needs both gradients' colours
 * at the same offsets. Functions that alter a paint return a new one and leave their argument as
 * it was.
 */
#include "Views/Kit/Paint.h"

#include "Views/Kit/Color.h"

#include <algorithm>

Gradient Gradient::diagonal(std::initializer_list<Gdk::RGBA> colours) {
    std::vector<ColorStop> stops;
    // Three colours give the step 0.5 and the offsets 0, 0.5 and 1. A single colour sits at 0, and
    // the test keeps the division from a zero divisor.
    float step = colours.size() > 1 ? 1.0f / static_cast<float>(colours.size() - 1) : 0;
    float offset = 0;
    for (const auto& colour : colours) {
        stops.push_back({offset, colour});
        offset += step;
    }
    return diagonal(std::move(stops));
}

Gradient Gradient::diagonal(std::vector<ColorStop> stops) {
    return Gradient{std::move(stops), {0, 0}, {1, 1}};
}

Gradient Gradient::vertical(std::vector<ColorStop> stops) {
    return Gradient{std::move(stops), {0, 0}, {0, 1}};
}

graphene_point_t Gradient::start(const graphene_rect_t& bounds) const {
    // In a rectangle at (10, 20) of 200 by 100, the fraction (0.5, 0) becomes the point (110, 20).
    return {bounds.origin.x + from.x * bounds.size.width, bounds.origin.y + from.y * bounds.size.height};
}

graphene_point_t Gradient::end(const graphene_rect_t& bounds) const {
    return {bounds.origin.x + to.x * bounds.size.width, bounds.origin.y + to.y * bounds.size.height};
}

// Expects the stops in rising order of offset. Before the first and after the last stop the end
// colours go on, and a gradient without stops is transparent.
Gdk::RGBA Gradient::at(float offset) const {
    if (stops.empty())
        return Gdk::RGBA(0, 0, 0, 0);
    if (offset <= stops.front().offset)
        return stops.front().color;
    for (std::size_t i = 1; i < stops.size(); ++i) {
        const ColorStop &before = stops[i - 1], &after = stops[i];
        if (offset <= after.offset) {
            float span = after.offset - before.offset;
            // Between stops at 0 and 0.5, the offset 0.25 gives the fraction 0.5, an even mix.
            // Where two stops share an offset, the earlier one's colour is returned at exactly
            // that offset.
            return ::mix(before.color, after.color, span > 0 ? (offset - before.offset) / span : 1);
        }
    }
    return stops.back().color;
}

Gradient Gradient::mix(const Gradient& from, const Gradient& to, double fraction) {
    std::vector<float> offsets;
    for (const auto* gradient : {&from, &to})
        for (const auto& stop : gradient->stops)
            offsets.push_back(stop.offset);
    std::sort(offsets.begin(), offsets.end());
    // std::unique drops only neighbouring duplicates, hence the sort before it. Offsets {0, 1} and
    // {0, 0.5, 1} become {0, 0.5, 1}, and the first gradient is sampled at 0.5.
    offsets.erase(std::unique(offsets.begin(), offsets.end()), offsets.end());
    Gradient mixed{{}, to.from, to.to};
    for (float offset : offsets)
        mixed.stops.push_back({offset, ::mix(from.at(offset), to.at(offset), fraction)});
    return mixed;
}

// The pattern's points are in the coordinates of the bounds, so it fits only a drawing made in
// that same space.
Cairo::RefPtr<Cairo::LinearGradient> Gradient::cairoPattern(const graphene_rect_t& bounds) const {
    graphene_point_t first = start(bounds), last = end(bounds);
    auto pattern = Cairo::LinearGradient::create(first.x, first.y, last.x, last.y);
    for (const auto& stop : stops)
        pattern->add_color_stop_rgba(stop.offset, stop.color.get_red(), stop.color.get_green(),
                                     stop.color.get_blue(), stop.color.get_alpha());
    return pattern;
}

namespace {
std::vector<ColorStop> fadedStops(std::vector<ColorStop> stops, double opacity) {
    for (auto& stop : stops)
        stop.color = atOpacity(stop.color, opacity);
    return stops;
}

std::vector<GskColorStop> toolkitStops(const std::vector<ColorStop>& stops) {
    std::vector<GskColorStop> converted;
    for (const auto& stop : stops)
        converted.push_back({stop.offset, *stop.color.gobj()});
    return converted;
}
} // namespace

Paint faded(const Paint& paint, double opacity) {
    if (const auto* colour = std::get_if<Gdk::RGBA>(&paint))
        return atOpacity(*colour, opacity);
    if (const auto* gradient = std::get_if<Gradient>(&paint))
        return Gradient{fadedStops(gradient->stops, opacity), gradient->from, gradient->to};
    if (const auto* radial = std::get_if<RadialGradient>(&paint))
        return RadialGradient{fadedStops(radial->stops, opacity), radial->centre, radial->radius};
    // A material comes back as a plain colour, its tint, because only a colour can carry the
    // scaled opacity here. The std::get cannot throw, since the other three alternatives have been
    // dealt with.
    return atOpacity(materialTint(std::get<Material>(paint)), opacity);
}

void appendPaint(GtkSnapshot* snapshot, const graphene_rect_t& bounds, const Paint& paint) {
    if (const auto* colour = std::get_if<Gdk::RGBA>(&paint)) {
        gtk_snapshot_append_color(snapshot, colour->gobj(), &bounds);
        return;
    }
    if (const auto* material = std::get_if<Material>(&paint)) {
        gtk_snapshot_append_color(snapshot, materialTint(*material).gobj(), &bounds);
        return;
    }
    // Only the two gradient kinds are left at this point.
    const auto& stops = std::holds_alternative<Gradient>(paint) ? std::get<Gradient>(paint).stops
                                                                : std::get<RadialGradient>(paint).stops;
    auto converted = toolkitStops(stops);
    if (converted.size() < 2) { // the renderer wants two stops at least
        // A lone stop fills the whole rectangle with its colour, and no stops paint nothing.
        if (!converted.empty())
            gtk_snapshot_append_color(snapshot, &converted.front().color, &bounds);
        return;
    }
    if (const auto* gradient = std::get_if<Gradient>(&paint)) {
        graphene_point_t start = gradient->start(bounds), end = gradient->end(bounds);
        gtk_snapshot_append_linear_gradient(snapshot, &bounds, &start, &end, converted.data(),
                                            converted.size());
        return;
    }
    const auto& radial = std::get<RadialGradient>(paint);
    graphene_point_t centre = GRAPHENE_POINT_INIT(bounds.origin.x + radial.centre.x * bounds.size.width,
                                                  bounds.origin.y + radial.centre.y * bounds.size.height);
    auto radius = static_cast<float>(radial.radius);
    // Equal radii both ways keep the gradient circular whatever the rectangle's proportions. With
    // start 0 and end 1 the stop offsets are fractions of the radius: at radius 100, a stop at 0.5
    // lies 50 from the centre.
    gtk_snapshot_append_radial_gradient(snapshot, &bounds, &centre, radius, radius, 0, 1, converted.data(),
                                        converted.size());
}
