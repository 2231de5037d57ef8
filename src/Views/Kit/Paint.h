#pragma once

#include "Views/Kit/Material.h"

#include <cairomm/pattern.h>
#include <gdkmm/rgba.h>
#include <graphene.h>
#include <gtk/gtk.h>

#include <initializer_list>
#include <variant>
#include <vector>

struct ColorStop {
    float offset;
    Gdk::RGBA color;

    bool operator==(const ColorStop& other) const { return offset == other.offset && color == other.color; }
};

// A linear gradient between two points given as fractions of the rectangle it paints.
struct Gradient {
    std::vector<ColorStop> stops;
    graphene_point_t from{0, 0};
    graphene_point_t to{1, 1};

    // From the top-leading to the bottom-trailing corner through evenly spaced colours.
    static Gradient diagonal(std::initializer_list<Gdk::RGBA> colours);
    static Gradient diagonal(std::vector<ColorStop> stops);
    // One colour throughout: for a stroke, which takes a gradient.
    static Gradient solid(const Gdk::RGBA& colour) { return diagonal({colour, colour}); }
    // From the top edge to the bottom edge.
    static Gradient vertical(std::vector<ColorStop> stops);

    // The end points in the rectangle.
    graphene_point_t start(const graphene_rect_t& bounds) const;
    graphene_point_t end(const graphene_rect_t& bounds) const;

    // The gradient a fraction of the way from one to the other, stop by stop (a stop of either is
    // a stop of both, where the other's colours meet): what a fade from one to the other shows.
    // Their end points are the second's.
    static Gradient mix(const Gradient& from, const Gradient& to, double fraction);
    // Its colour at an offset along it.
    Gdk::RGBA at(float offset) const;
    // The gradient over the rectangle, for drawing through cairo.
    Cairo::RefPtr<Cairo::LinearGradient> cairoPattern(const graphene_rect_t& bounds) const;

    bool operator==(const Gradient& other) const {
        return stops == other.stops && graphene_point_equal(&from, &other.from) &&
               graphene_point_equal(&to, &other.to);
    }
};

// A circular gradient out from a centre (a fraction of the rectangle it paints) to a radius in
// points, which does not grow with the rectangle.
struct RadialGradient {
    std::vector<ColorStop> stops;
    graphene_point_t centre{0.5, 0.5};
    double radius = 100;

    bool operator==(const RadialGradient& other) const {
        return stops == other.stops && graphene_point_equal(&centre, &other.centre) && radius == other.radius;
    }
};

// What fills a shape: a colour, a gradient or a material.
using Paint = std::variant<Gdk::RGBA, Gradient, RadialGradient, Material>;

// The paint at an opacity, as a view's opacity applies to it.
Paint faded(const Paint& paint, double opacity);
// Paints the rectangle; its owner clips it to a shape.
void appendPaint(GtkSnapshot* snapshot, const graphene_rect_t& bounds, const Paint& paint);

// A shadow the shape casts, drawn only outside it.
struct Shadow {
    Gdk::RGBA color;
    double radius = 0;
    double dx = 0;
    double dy = 0;
};

// A thin stroke along the shape's outline, centred on it.
struct Hairline {
    double width = 0.5;
    Gradient gradient;
};

// A strip along the top or bottom edge, over the content, clipped to the shape.
struct Band {
    enum class Edge { top, bottom };
    Edge edge = Edge::top;
    double height = 1.5;
    Gradient gradient; // across the strip itself
};
