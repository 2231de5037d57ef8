/*
 * Sets up a surface as a rounded pane with a diagonal hairline that fades out, over a material
 * tinted white by the intensity.
 */
#include "Views/Kit/GlassBackground.h"

GlassBackground::GlassBackground(double radius, double intensity) : m_intensity(intensity) {
    setShape(Squircle(radius));
    setHairline(Hairline{
        0.5, Gradient::diagonal({Gdk::RGBA(1, 1, 1, 0.3), Gdk::RGBA(1, 1, 1, 0.08), Gdk::RGBA(1, 1, 1, 0)})});
    setIntensity(intensity);
}

void GlassBackground::setRadius(double radius) {
    setShape(Squircle(radius));
}

void GlassBackground::setIntensity(double intensity) {
    m_intensity = intensity;
    // The whole fill list is passed each time, so the material is named again with the new tint.
    setFills({Material::hudWindow, Gdk::RGBA(1, 1, 1, intensity)});
}
