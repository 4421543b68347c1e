#pragma once
// The neighbourhood order every map walk uses. Entry 0 is the tile itself, then the rings 1..8
// of the diamond grid (ring r: |dx| + |dy| = 2r, 8r tiles); the first g_radius[r] = (2r+1)^2
// entries are exactly the tiles within ring r.

constexpr int RADIUS_TABLE_SIZE = 289;
constexpr int RADIUS_MAX_RING = 8;

extern const int radius_x[RADIUS_TABLE_SIZE];
extern const int radius_y[RADIUS_TABLE_SIZE];
extern const int g_radius[RADIUS_MAX_RING + 1];

// The four neighbours that share an edge, clockwise from the north-east (NE, SE, SW, NW);
// index d names the edge whose river bit is 2d+1.
extern const int cardX[4];
extern const int cardY[4];

// Index of offset (dx, dy) among the first n entries, or -1. n is clamped to the table.
// WorldMap has a wrap-aware member of the same name, so call this one as ::radiusMove there.
int radiusMove(int dx, int dy, int n);
