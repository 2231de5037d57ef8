#pragma once

#include "Views/Kit/Surface.h"

// The translucent material as a background layer; its owner clips it (setShape) where needed.
class VisualEffectBlur : public Surface {
public:
    VisualEffectBlur(Material material, BlendingMode blendingMode);

    void setMaterial(Material material);
    void setBlendingMode(BlendingMode mode);
    Material material() const { return m_material; }
    BlendingMode blendingMode() const { return m_blendingMode; }

private:
    Material m_material;
    BlendingMode m_blendingMode;
};
