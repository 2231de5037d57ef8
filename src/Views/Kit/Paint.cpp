#include "Views/Kit/Paint.h"

Gradient Gradient::diagonal(std::initializer_list<Gdk::RGBA> colours) {
    std::vector<ColorStop> stops;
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
    return {bounds.origin.x + from.x * bounds.size.width, bounds.origin.y + from.y * bounds.size.height};
}

graphene_point_t Gradient::end(const graphene_rect_t& bounds) const {
    return {bounds.origin.x + to.x * bounds.size.width, bounds.origin.y + to.y * bounds.size.height};
}

Cairo::RefPtr<Cairo::LinearGradient> Gradient::cairoPattern(const graphene_rect_t& bounds) const {
    graphene_point_t first = start(bounds), last = end(bounds);
    auto pattern = Cairo::LinearGradient::create(first.x, first.y, last.x, last.y);
    for (const auto& stop : stops)
        pattern->add_color_stop_rgba(stop.offset, stop.color.get_red(), stop.color.get_green(),
                                     stop.color.get_blue(), stop.color.get_alpha());
    return pattern;
}
