#pragma once

#include <gdkmm/rgba.h>

#include <string>

// Reads an accent colour stored as hexadecimal text ("#7B5CFA", "7bf"). Never fails: a text of
// the wrong length gives the system purple, digits that cannot be read give their leading value.
Gdk::RGBA hexToColor(const std::string& text);
