#pragma once
// The document window's toolbar pictures, drawn by the editor itself in the manner of the map's
// art (flat colours, a dark outline, the map's diamond tiles): the grid, the three brush kinds,
// the four brush sizes, Generate Map, and the scenario and player properties. Each picture is
// one image with two representations, 24 x 24 and 48 x 48 pixels, for ordinary and
// high-density screens. The selected brush is shown by the toolbar item's check, not here.
#include <string>

class NSBitmapImageRep;
class NSImage;

constexpr int kToolbarIconSmall = 24;
constexpr int kToolbarIconLarge = 48;

// The picture named by the toolbar's image name ("Grid", "Terrain", "Good", "Overlay", "1",
// "3", "5", "7", "Map", "ScenProp", "PlayerProp"), retained once for the caller; nil for a name
// it does not know.
NSImage* MakeToolbarIcon(const std::string& name);

// One representation of it, side x side pixels, retained once; nil for an unknown name.
NSBitmapImageRep* DrawToolbarIcon(const std::string& name, int side);
