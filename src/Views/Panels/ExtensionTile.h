#pragma once

#include "Views/Kit/Surface.h"

#include <string>
#include <vector>

class SymbolView;

// The rounded tile at the leading edge of an extension's row or card: the record's symbol in its
// accent, on a fill the row or card chooses.
class ExtensionTile : public Surface {
public:
    explicit ExtensionTile(const std::string& icon);

    void show(const std::string& icon, const Gdk::RGBA& accent, std::vector<Paint> fills);

private:
    SymbolView* m_symbol;
};
