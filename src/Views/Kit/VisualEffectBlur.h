#pragma once

#include "Views/Kit/Surface.h"

// The translucent material as a background layer; its owner clips it (setShape) where needed.
// Drawn as a fill, it looks the same over the window's own content and over the desktop, so it
// takes no blending mode.
class VisualEffectBlur : public Surface {
public:
    explicit VisualEffectBlur(Material material);

    void setMaterial(Material material);
    Material material() const { return m_material; }

private:
    Material m_material;
};
