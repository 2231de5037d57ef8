/*
 * Reads and writes one setting, the hardware acceleration policy, on the WebKitSettings object
 * handed in, so a change reaches every view that uses the same object.
 */
#include "Views/WebView/DrawingPolicy.h"

#include "Platform/Graphics/DisplayGraphics.h"

void applyDrawingPolicy(WebKitSettings* settings) {
    webkit_settings_set_hardware_acceleration_policy(
        settings, DisplayGraphics::isGLProcessorDrawn() ? WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER
                                                        : WEBKIT_HARDWARE_ACCELERATION_POLICY_ALWAYS);
}

bool drawsThroughGL(WebKitSettings* settings) {
    // Compares with ALWAYS alone: settings at NEVER answer false.
    return webkit_settings_get_hardware_acceleration_policy(settings) ==
           WEBKIT_HARDWARE_ACCELERATION_POLICY_ALWAYS;
}

void applyShownDrawingPolicy(WebKitSettings* settings) {
    webkit_settings_set_hardware_acceleration_policy(settings, WEBKIT_HARDWARE_ACCELERATION_POLICY_ALWAYS);
}
