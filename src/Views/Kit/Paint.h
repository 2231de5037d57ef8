#pragma once

#include "Views/Kit/Material.h"

#include <gdkmm/rgba.h>
#include <graphene.h>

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

    bool operator==(const Gradient& other) const {
        return stops == other.stops && graphene_point_equal(&from, &other.from) &&
               graphene_point_equal(&to, &other.to);
    }
};

// What fills a shape: a colour, a gradient or a material.
using Paint = std::variant<Gdk::RGBA, Gradient, Material>;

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
