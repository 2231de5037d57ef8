#include "Views/Kit/VisualEffectBlur.h"

VisualEffectBlur::VisualEffectBlur(Material material, BlendingMode blendingMode)
    : m_material(material), m_blendingMode(blendingMode) {
    setFills({m_material});
}

void VisualEffectBlur::setMaterial(Material material) {
    m_material = material;
    setFills({m_material});
}

void VisualEffectBlur::setBlendingMode(BlendingMode mode) {
    m_blendingMode = mode;
}
