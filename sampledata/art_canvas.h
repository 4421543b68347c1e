#pragma once
// An 8-bit drawing surface for the sample art: palette indexes, 255 transparent, with the few
// shapes the pictures are made of, and the colour ramps of the shared palette.
#include <cstdint>
#include <vector>

#include "sampledata/pcx_encoder.h"

// Colour families of the shared palette: each is a ramp of kShades shades, 0 darkest.
enum Ramp : int
{
    RampDesert,
    RampPlains,
    RampGrass,
    RampGrass2,
    RampTundra,
    RampCoast,
    RampSea,
    RampOcean,
    RampFlood,
    RampHill,
    RampRock,
    RampIce,
    RampForest,
    RampJungle,
    RampRiver,
    RampRoad,
    RampRail,
    RampWood,
    RampRed,
    RampGold,
    RampPurple,
    RampOrange,
    RampGrey,
    RampSmog,
    RampCyan,
    RampOlive,
    RampCount
};
constexpr int kShades = 8;
constexpr uint8_t kTransparent = 255;
constexpr uint8_t kBlack = 1;
constexpr uint8_t kWhite = 2;

// Palette index of shade (clamped to 0..kShades-1) of a ramp.
uint8_t shade(Ramp ramp, int level);

// The palette every sheet but the team palettes uses: entry 0 black, 1 black, 2 white, the
// ramps from 16, 254 and 255 the transparent magenta.
std::array<PcxRgb, 256> sharedPalette();

// A deterministic value 0..255 for a point and a seed: the texture of the pictures.
int noise(int x, int y, int seed);

class Canvas
{
public:
    Canvas(int width, int height);

    int width() const { return m_width; }
    int height() const { return m_height; }
    const std::vector<uint8_t>& pixels() const { return m_pixels; }
    uint8_t at(int x, int y) const;

    // Every shape is clipped to the clip rectangle (the whole canvas unless set), so a picture
    // never runs into its neighbour cell.
    void setClip(int x, int y, int w, int h);
    void clearClip();

    void put(int x, int y, uint8_t c);
    void fillRect(int x, int y, int w, int h, uint8_t c);
    void frameRect(int x, int y, int w, int h, uint8_t c);
    void disc(int cx, int cy, int r, uint8_t c);
    void ellipse(double cx, double cy, double rx, double ry, uint8_t c);
    // A line of the given width (round ends).
    void line(double x0, double y0, double x1, double y1, double width, uint8_t c);
    void triangle(double x0, double y0, double x1, double y1, double x2, double y2, uint8_t c);
    // A diamond (rhombus) of half width hw and half height hh around (cx, cy).
    void diamond(double cx, double cy, double hw, double hh, uint8_t c);
    // Decimal digits of a 3 x 5 font, each pixel scale x scale, left-top at (x, y), with a
    // one-pixel shadow below and right when shadow is not transparent.
    void number(int value, int x, int y, int scale, uint8_t c, uint8_t shadow = kTransparent);
    static int numberWidth(int value, int scale);

private:
    bool inClip(int x, int y) const;
    int m_width, m_height;
    int m_clipX0 = 0, m_clipY0 = 0, m_clipX1, m_clipY1;
    std::vector<uint8_t> m_pixels;
};
