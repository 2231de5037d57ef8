/*
 * Keeps the material and passes it on as the surface's one fill.
 */
#include "Views/Kit/VisualEffectBlur.h"

VisualEffectBlur::VisualEffectBlur(Material material) : m_material(material) {
    setFills({m_material});
}

void VisualEffectBlur::setMaterial(Material material) {
    m_material = material;
    setFills({m_material});
}
