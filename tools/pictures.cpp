// The film's pictures. Everything that the film adds onto the frame (cards,
// crawl, credits, sun, rays, flare rings, particles, explosion, flames,
// clouds, stars) is bright on pure black, and black at the quad's edges so
// no square shows; the sphere maps and the rock tile across their seams.
#include "tools/pictures.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

namespace {

const float pi = 3.14159265358979f;

// ---- numbers that look random but are the same on every run ----

uint32_t Hash(uint32_t x, uint32_t y, uint32_t seed) {
    uint32_t h = x * 0x8da6b343u ^ y * 0xd8163841u ^ seed * 0xcb1ab31fu;
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    h *= 0x297a2d39u;
    h ^= h >> 15;
    return h;
}

float Unit(uint32_t x, uint32_t y, uint32_t seed) {
    return (float)(Hash(x, y, seed) >> 8) / 16777216.0f;
}

struct Random {
    uint32_t state;
    float Next() {
        state = state * 1664525u + 1013904223u;
        return (float)(state >> 8) / 16777216.0f;
    }
    float Range(float a, float b) { return a + (b - a) * Next(); }
};

float Smooth(float t) {
    return t * t * (3 - 2 * t);
}

float SmoothStep(float a, float b, float x) {
    float t = std::clamp((x - a) / (b - a), 0.0f, 1.0f);
    return Smooth(t);
}

// Value noise on a lattice of periodX x periodY cells over the unit square,
// so it repeats at u, v = 0 and 1.
float Noise(float u, float v, int periodX, int periodY, uint32_t seed) {
    float x = u * periodX, y = v * periodY;
    float fx = std::floor(x), fy = std::floor(y);
    int ix = (int)fx, iy = (int)fy;
    float tx = Smooth(x - fx), ty = Smooth(y - fy);
    auto at = [&](int cx, int cy) {
        cx = ((cx % periodX) + periodX) % periodX;
        cy = ((cy % periodY) + periodY) % periodY;
        return Unit((uint32_t)cx, (uint32_t)cy, seed);
    };
    float a = at(ix, iy), b = at(ix + 1, iy), c = at(ix, iy + 1), d = at(ix + 1, iy + 1);
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

// Octaves of noise, 0..1, repeating over the unit square.
float Fractal(float u, float v, int periodX, int periodY, int octaves, uint32_t seed) {
    float sum = 0, weight = 0.5f, total = 0;
    for (int o = 0; o < octaves; ++o) {
        sum += weight * Noise(u, v, periodX << o, periodY << o, seed + 977u * o);
        total += weight;
        weight *= 0.5f;
    }
    return sum / total;
}

// ---- canvas helpers ----

void Add(Canvas& c, int x, int y, float r, float g, float b) {
    float* p = c.At(x, y);
    p[0] += r;
    p[1] += g;
    p[2] += b;
}

void Set(Canvas& c, int x, int y, float r, float g, float b) {
    float* p = c.At(x, y);
    p[0] = r;
    p[1] = g;
    p[2] = b;
}

void Scale(Canvas& c, int x, int y, float k) {
    float* p = c.At(x, y);
    p[0] *= k;
    p[1] *= k;
    p[2] *= k;
}

// A soft box blur, run three times (close to a Gaussian); edges clamp.
Canvas Blur(const Canvas& in, int radius) {
    Canvas a = in, b = in;
    for (int pass = 0; pass < 3; ++pass)
        for (int dir = 0; dir < 2; ++dir) {
            int n = dir ? a.height : a.width, lines = dir ? a.width : a.height;
            for (int line = 0; line < lines; ++line)
                for (int i = 0; i < n; ++i) {
                    float sum[3] = {0, 0, 0};
                    for (int k = -radius; k <= radius; ++k) {
                        int j = std::clamp(i + k, 0, n - 1);
                        const float* p = dir ? a.At(line, j) : a.At(j, line);
                        for (int ch = 0; ch < 3; ++ch)
                            sum[ch] += p[ch];
                    }
                    float* q = dir ? b.At(line, i) : b.At(i, line);
                    for (int ch = 0; ch < 3; ++ch)
                        q[ch] = sum[ch] / (2 * radius + 1);
                }
            std::swap(a, b);
        }
    return a;
}

// Lines of text centred on the canvas, the first line's capitals starting
// at top; each line may carry its own size.
struct Line {
    std::string text;
    float size; // font pixel height in canvas pixels; 0 = an empty line of size 2
};

// Draws the lines centred across the canvas; xStretch makes letters wider
// where the film shows texels narrower than tall. A line wider than 92 % of
// the canvas is drawn narrower. Returns the bottom.
float DrawLines(Canvas& c, const std::vector<Line>& lines, float top, float xStretch, float r,
                float g, float b) {
    float y = top;
    for (const Line& line : lines) {
        float size = line.size > 0 ? line.size : 2;
        TextStyle style{size * xStretch, size, r, g, b};
        float width = TextWidth(line.text, style.cellWidth);
        if (width > 0.92f * c.width) {
            style.cellWidth *= 0.92f * c.width / width;
            width = TextWidth(line.text, style.cellWidth);
        }
        DrawText(c, line.text, std::round((c.width - width) / 2), std::round(y), style);
        y += fontLineCells * size;
    }
    return y;
}

// Adds a blurred copy of the canvas under itself: light bleeding off text.
void Glow(Canvas& c, int radius, float strength) {
    Canvas halo = Blur(c, radius);
    for (size_t i = 0; i < c.rgb.size(); ++i)
        c.rgb[i] += strength * halo.rgb[i];
}

// Forces the outermost ring of pixels to black, for pictures drawn on quads
// with additive blending.
void BlackEdges(Canvas& c) {
    for (int x = 0; x < c.width; ++x) {
        Set(c, x, 0, 0, 0, 0);
        Set(c, x, c.height - 1, 0, 0, 0);
    }
    for (int y = 0; y < c.height; ++y) {
        Set(c, 0, y, 0, 0, 0);
        Set(c, c.width - 1, y, 0, 0, 0);
    }
}

// Distance from the centre in units of half the side, for round pictures.
float Radius(const Canvas& c, int x, int y) {
    float dx = (x + 0.5f) / c.width * 2 - 1, dy = (y + 0.5f) / c.height * 2 - 1;
    return std::sqrt(dx * dx + dy * dy);
}

float Angle(const Canvas& c, int x, int y) {
    float dx = (x + 0.5f) / c.width * 2 - 1, dy = (y + 0.5f) / c.height * 2 - 1;
    return std::atan2(dy, dx);
}

// ---- metal plating for the Korvan ----

// Laid out on 256 pixels and stored halved: each Korvan drawn binds eight of
// these, and every bind specifies the image again.

struct Plating {
    float r, g, b;
    int rows, columns;
    uint32_t seed;
};

// Brushed panels in staggered rows, dark seams with a lit edge beside them,
// rivets along the seams. Repeats in both directions.
Canvas DrawPlating(const Plating& p) {
    const int size = 256;
    Canvas c(size, size);
    int rowHeight = size / p.rows, panelWidth = size / p.columns;
    for (int y = 0; y < size; ++y) {
        int row = y / rowHeight, inRowY = y % rowHeight;
        int shift = (int)(Unit((uint32_t)row, 1, p.seed) * panelWidth);
        for (int x = 0; x < size; ++x) {
            int sx = (x + shift) % size;
            int column = sx / panelWidth, inPanelX = sx % panelWidth;
            float u = (float)x / size, v = (float)y / size;
            float brushed = Fractal(u, v, 64, 4, 3, p.seed + 1);
            float grime = Fractal(u, v, 4, 4, 4, p.seed + 2);
            float tone = 0.9f + 0.16f * Unit((uint32_t)column, (uint32_t)row, p.seed + 3);
            float k = tone * (0.88f + 0.2f * brushed) * (0.8f + 0.3f * grime);
            // Seams: dark on the panel's first pixels, lit just after.
            if (inRowY < 2 || inPanelX < 2)
                k *= 0.35f;
            else if (inRowY == 2 || inPanelX == 2)
                k *= 1.25f;
            else if (inRowY == rowHeight - 1 || inPanelX == panelWidth - 1)
                k *= 0.8f;
            // Rivets every 8 pixels, 5 pixels in from the seams.
            bool rivetRow = inRowY == 5 || inRowY == rowHeight - 5;
            bool rivetColumn = inPanelX == 5 || inPanelX == panelWidth - 5;
            if ((rivetRow && inPanelX % 8 == 4 && inPanelX > 4 && inPanelX < panelWidth - 4) ||
                (rivetColumn && inRowY % 8 == 4 && inRowY > 4 && inRowY < rowHeight - 4))
                k *= 1.35f;
            Set(c, x, y, p.r * k, p.g * k, p.b * k);
        }
    }
    return c;
}

// A painted band across the picture (columns x0..x1, or rows when across).
void PaintBand(Canvas& c, int from, int to, bool rows, float r, float g, float b) {
    for (int i = from; i < to; ++i)
        for (int j = 0; j < (rows ? c.width : c.height); ++j) {
            int x = rows ? j : i, y = rows ? i : j;
            float* p = c.At(x, y);
            float light = (p[0] + p[1] + p[2]) / 3 / 0.62f; // keep seams and wear
            Set(c, x, y, r * light, g * light, b * light);
        }
}

// A dark recessed rectangle with a lit lower edge: a hatch or a vent slot.
void Recess(Canvas& c, int x0, int y0, int x1, int y1, float depth) {
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            bool rim = x == x0 || y == y0 || x == x1 - 1 || y == y1 - 1;
            Scale(c, x, y, rim ? (y == y1 - 1 ? 1.3f : 0.4f) : depth);
        }
}

Canvas HullSide() {
    Canvas c = DrawPlating({0.62f, 0.64f, 0.68f, 4, 3, 11});
    PaintBand(c, 150, 166, true, 0.7f, 0.12f, 0.1f);
    PaintBand(c, 170, 174, true, 0.7f, 0.12f, 0.1f);
    return Halve(c);
}

Canvas HullBottom() {
    Canvas c = DrawPlating({0.46f, 0.48f, 0.52f, 6, 4, 12});
    for (int i = 0; i < 3; ++i)
        Recess(c, 24 + 80 * i, 150, 64 + 80 * i, 190, 0.55f);
    return Halve(c);
}

Canvas HullTopFront() {
    Canvas c = DrawPlating({0.6f, 0.62f, 0.66f, 3, 2, 13});
    Recess(c, 90, 100, 166, 156, 0.6f);
    for (int i = 0; i < 6; ++i)
        Recess(c, 100 + 10 * i, 180, 106 + 10 * i, 230, 0.3f);
    return Halve(c);
}

Canvas HullTopRear() {
    Canvas c = DrawPlating({0.58f, 0.6f, 0.64f, 4, 2, 14});
    for (int i = 0; i < 10; ++i) {
        Recess(c, 40, 30 + 12 * i, 110, 36 + 12 * i, 0.25f);
        Recess(c, 146, 30 + 12 * i, 216, 36 + 12 * i, 0.25f);
    }
    PaintBand(c, 124, 132, false, 0.75f, 0.6f, 0.1f);
    return Halve(c);
}

// A round squadron mark: a ring with a four-pointed star.
void Emblem(Canvas& c, float cx, float cy, float radius) {
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x) {
            float dx = (x + 0.5f - cx) / radius, dy = (y + 0.5f - cy) / radius;
            float r = std::sqrt(dx * dx + dy * dy);
            float star = std::pow(std::fabs(dx), 0.5f) + std::pow(std::fabs(dy), 0.5f);
            bool ring = r > 0.82f && r < 1.0f;
            if (ring || star < 0.9f) {
                float* p = c.At(x, y);
                float light = (p[0] + p[1] + p[2]) / 3 / 0.64f;
                Set(c, x, y, (ring ? 0.7f : 0.9f) * light, (ring ? 0.12f : 0.75f) * light,
                    (ring ? 0.1f : 0.2f) * light);
            }
        }
}

// Wings: s runs along the span, t across the chord. The tip lies at s = 1
// on wing2 and at s = 0 on wing1.
Canvas Wing1() {
    Canvas c = DrawPlating({0.64f, 0.65f, 0.68f, 4, 6, 15});
    PaintBand(c, 12, 30, false, 0.7f, 0.12f, 0.1f);
    PaintBand(c, 34, 40, false, 0.7f, 0.12f, 0.1f);
    Emblem(c, 110, 128, 44);
    return Halve(c);
}

Canvas Wing2() {
    Canvas c = DrawPlating({0.64f, 0.65f, 0.68f, 4, 6, 16});
    PaintBand(c, 226, 244, false, 0.7f, 0.12f, 0.1f);
    PaintBand(c, 216, 222, false, 0.7f, 0.12f, 0.1f);
    return Halve(c);
}

// The hull's rear plate between the engines: dark, heat-tinted, with a
// grille of cooling slots.
Canvas HullRear() {
    Canvas c = DrawPlating({0.34f, 0.34f, 0.37f, 2, 2, 17});
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x) {
            float r = Radius(c, x, y);
            float heat = std::max(0.0f, 1 - r) * 0.5f;
            float* p = c.At(x, y);
            Set(c, x, y, p[0] * (1 + 0.3f * heat), p[1] * (1 - 0.1f * heat),
                p[2] * (1 + 0.6f * heat));
        }
    for (int i = 0; i < 9; ++i)
        Recess(c, 60, 60 + 16 * i, 196, 68 + 16 * i, 0.15f);
    return Halve(c);
}

// ---- additive pictures ----

// Bound once for every particle drawn, 800 times per Korvan in a frame, and
// specified again at each bind: kept small. A soft blob loses nothing by it.
Canvas ExhaustParticle() {
    Canvas c(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            float r = Radius(c, x, y);
            float v = std::exp(-r * r * 5) * SmoothStep(1.0f, 0.7f, r);
            Set(c, x, y, v, v, v);
        }
    BlackEdges(c);
    return c;
}

Canvas Explosion() {
    Canvas c(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            float r = Radius(c, x, y);
            float a = Angle(c, x, y) / (2 * pi) + 0.5f;
            float billow = Fractal(a, r * 0.5f, 8, 4, 3, 21);
            float edge = 0.55f + 0.4f * billow;
            float v = SmoothStep(edge, edge * 0.3f, r);
            float hot = SmoothStep(0.7f, 0.0f, r / edge);
            Set(c, x, y, v, v * (0.35f + 0.65f * hot), v * 0.6f * hot * hot);
        }
    BlackEdges(c);
    return c;
}

// A ring of fire: flame tongues licking out of a bright band.
Canvas FlameRing() {
    Canvas c(256, 256);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            float r = Radius(c, x, y);
            float a = Angle(c, x, y) / (2 * pi) + 0.5f;
            float tongues = Fractal(a, r, 24, 4, 4, 31);
            float outer = 0.62f + 0.3f * tongues;
            float inner = 0.5f - 0.08f * Fractal(a, r, 16, 2, 3, 32);
            float v = SmoothStep(inner - 0.08f, inner, r) * SmoothStep(outer, inner + 0.05f, r);
            v *= 0.6f + 0.6f * Fractal(a, r * 2, 32, 8, 3, 33);
            float hot = SmoothStep(outer, inner + 0.02f, r);
            Set(c, x, y, std::min(1.0f, 1.3f * v), v * (0.25f + 0.7f * hot), v * 0.35f * hot * hot);
        }
    BlackEdges(c);
    return c;
}

Canvas SunDisc() {
    Canvas c(256, 256);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            float r = Radius(c, x, y);
            float u = (x + 0.5f) / 256, v = (y + 0.5f) / 256;
            float grain = Fractal(u, v, 16, 16, 4, 41);
            float disc = SmoothStep(0.42f, 0.4f, r);
            float limb = std::sqrt(std::max(0.0f, 1 - (r / 0.42f) * (r / 0.42f)));
            float surface = disc * (0.75f + 0.25f * limb) * (0.85f + 0.3f * grain);
            float corona = std::pow(std::max(0.0f, 1 - r), 2.5f) * 0.9f;
            float k = SmoothStep(1.0f, 0.9f, r);
            Set(c, x, y, (surface + corona) * k, (surface * 0.92f + corona * 0.75f) * k,
                (surface * 0.7f + corona * 0.35f) * k);
        }
    BlackEdges(c);
    return c;
}

Canvas SunRays() {
    Canvas c(256, 256);
    const int rays = 28;
    float length[rays], width[rays], angle[rays];
    Random random{51};
    for (int i = 0; i < rays; ++i) {
        angle[i] = (i + random.Range(-0.3f, 0.3f)) * 2 * pi / rays;
        length[i] = random.Range(0.45f, 0.95f);
        width[i] = random.Range(0.015f, 0.045f);
    }
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            float r = Radius(c, x, y), a = Angle(c, x, y);
            float v = 0;
            for (int i = 0; i < rays; ++i) {
                float d = std::remainder(a - angle[i], 2 * pi);
                float across = std::fabs(d) * r; // distance from the ray's line
                float w = width[i] * (1 - r / length[i]);
                if (w > 0 && r > 0.2f)
                    v += SmoothStep(w, 0, across) * (1 - r / length[i]);
            }
            v *= SmoothStep(0.2f, 0.4f, r) * SmoothStep(1.0f, 0.9f, r);
            v = std::min(v, 1.0f);
            Set(c, x, y, v, v * 0.85f, v * 0.5f);
        }
    BlackEdges(c);
    return c;
}

Canvas FlareRing(float r, float g, float b) {
    Canvas c(128, 128);
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x) {
            float d = Radius(c, x, y);
            float ring = std::exp(-std::pow((d - 0.74f) / 0.06f, 2.0f));
            float fill = 0.25f * SmoothStep(0.8f, 0.3f, d);
            float v = (ring + fill) * SmoothStep(1.0f, 0.92f, d);
            Set(c, x, y, r * v, g * v, b * v);
        }
    BlackEdges(c);
    return c;
}

Canvas FlareRed() {
    return FlareRing(1.0f, 0.35f, 0.25f);
}
Canvas FlareBlue() {
    return FlareRing(0.3f, 0.5f, 1.0f);
}
Canvas FlareGreen() {
    return FlareRing(0.35f, 1.0f, 0.4f);
}

// ---- backdrop ----

// Stars on black, repeating across the seam; a faint band of the galaxy.
Canvas StarField() {
    const int w = 1024, h = 512;
    Canvas c(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float u = (float)x / w, v = (float)y / h;
            float band = 0.5f + 0.18f * std::sin(2 * pi * u);
            float near = std::exp(-std::pow((v - band) / 0.08f, 2.0f));
            float cloud = Fractal(u, v, 8, 4, 5, 61);
            float k = 0.09f * near * SmoothStep(0.35f, 0.75f, cloud);
            Set(c, x, y, k * 0.8f, k * 0.85f, k);
        }
    Random random{62};
    for (int i = 0; i < 4000; ++i) {
        float x = random.Range(0, (float)w), y = random.Range(0, (float)h);
        float bright = std::pow(random.Next(), 6.0f) * 0.9f + 0.12f;
        float tint = random.Next();
        float r = tint < 0.15f ? 0.75f : 1, b = tint > 0.85f ? 0.7f : 1;
        // Split each star over its four nearest pixels, wrapping across.
        int x0 = (int)std::floor(x - 0.5f), y0 = (int)std::floor(y - 0.5f);
        float fx = x - 0.5f - x0, fy = y - 0.5f - y0;
        for (int j = 0; j < 2; ++j)
            for (int i2 = 0; i2 < 2; ++i2) {
                int px = ((x0 + i2) % w + w) % w, py = y0 + j;
                if (py < 0 || py >= h)
                    continue;
                float share = (i2 ? fx : 1 - fx) * (j ? fy : 1 - fy) * 2.2f * bright;
                Add(c, px, py, share * r, share, share * b);
            }
    }
    return c;
}

// The planet: oceans, continents, deserts and ice, north at the top, the
// seam at the left and right edges.
Canvas Planet() {
    const int w = 512, h = 256;
    Canvas c(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float u = (x + 0.5f) / w, v = (y + 0.5f) / h;
            float latitude = std::fabs(v - 0.5f) * 2; // 0 equator, 1 poles
            float height = Fractal(u, v, 6, 3, 6, 71);
            float dry = Fractal(u, v, 8, 4, 3, 72);
            float land = SmoothStep(0.5f, 0.53f, height);
            float depth = SmoothStep(0.5f, 0.3f, height);
            float sea[3] = {0.03f + 0.05f * (1 - depth), 0.12f + 0.2f * (1 - depth),
                            0.35f + 0.2f * (1 - depth)};
            float desert = SmoothStep(0.5f, 0.65f, dry) * SmoothStep(0.7f, 0.2f, latitude);
            float ground[3] = {0.16f + 0.5f * desert, 0.34f + 0.22f * desert, 0.1f + 0.2f * desert};
            float hills = SmoothStep(0.6f, 0.75f, height);
            for (float& g : ground)
                g = g * (1 - 0.4f * hills) + 0.4f * hills * 0.45f;
            float ice = SmoothStep(0.8f, 0.84f, latitude + 0.25f * (height - 0.5f) + 0.1f * dry);
            float rgb[3];
            for (int k = 0; k < 3; ++k) {
                rgb[k] = sea[k] + (ground[k] - sea[k]) * land;
                rgb[k] = rgb[k] + (0.92f - rgb[k]) * ice;
            }
            Set(c, x, y, rgb[0], rgb[1], rgb[2]);
        }
    return c;
}

// Clouds, white on black so that only they are added onto the planet.
Canvas Clouds() {
    const int w = 512, h = 256;
    Canvas c(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float u = (x + 0.5f) / w, v = (y + 0.5f) / h;
            float swirl = Fractal(u, v, 4, 2, 2, 81);
            float cover = Fractal(u + 0.05f * swirl, v, 8, 6, 6, 82);
            float streak = Fractal(u, v, 32, 16, 2, 83);
            float k = SmoothStep(0.55f, 0.8f, cover + 0.08f * (streak - 0.5f));
            k *= 0.75f + 0.25f * streak;
            Set(c, x, y, k * 0.95f, k * 0.97f, k);
        }
    return c;
}

// ---- asteroid set piece ----

Canvas Rock() {
    const int size = 256;
    Canvas c(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float u = (x + 0.5f) / size, v = (y + 0.5f) / size;
            float k = 0.3f + 0.35f * Fractal(u, v, 8, 8, 6, 91);
            float speck = Unit((uint32_t)x, (uint32_t)y, 92) * 0.08f;
            Set(c, x, y, (k + speck) * 1.05f, (k + speck) * 0.95f, (k + speck) * 0.85f);
        }
    // Craters, drawn across the edges too, so the picture still repeats.
    Random random{93};
    for (int i = 0; i < 40; ++i) {
        float cx = random.Range(0, size), cy = random.Range(0, size);
        float radius = 4 + 22 * std::pow(random.Next(), 2.0f);
        int reach = (int)(radius * 1.4f) + 1;
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx) {
                int px = (((int)cx + dx) % size + size) % size;
                int py = (((int)cy + dy) % size + size) % size;
                float d = std::sqrt((float)(dx * dx + dy * dy)) / radius;
                if (d > 1.4f)
                    continue;
                // Lit from the upper left: the rim is bright there, the
                // floor's far side dark.
                float side = (dx - dy) / (radius * 1.41f);
                float k = 1;
                if (d < 1)
                    k = 0.7f + 0.25f * side;
                else
                    k = 1 + 0.25f * (1.4f - d) / 0.4f * (1 - side);
                Scale(c, px, py, k);
            }
    }
    return c;
}

// The board on the asteroid's signpost: a road sign seen from its front.
// The board is wider than tall, so letters are drawn a little narrower.
Canvas SignBoard() {
    const int size = 256;
    Canvas c(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float u = (x + 0.5f) / size, v = (y + 0.5f) / size;
            float wear = 0.85f + 0.2f * Fractal(u, v, 8, 8, 4, 101);
            int edge = std::min(std::min(x, y), std::min(size - 1 - x, size - 1 - y));
            bool border = edge >= 8 && edge < 16;
            if (border)
                Set(c, x, y, 0.9f * wear, 0.9f * wear, 0.88f * wear);
            else
                Set(c, x, y, 0.05f * wear, 0.38f * wear, 0.18f * wear);
        }
    const float narrow = 0.88f;
    std::vector<Line> lines = {
        {"VELTRAX", 4.5f}, {"BELT", 4.5f}, {"", 0.6f}, {"speed limit", 3}, {"0.3 c", 5.5f}};
    DrawLines(c, lines, 38, narrow, 0.95f, 0.95f, 0.9f);
    // Bolts in the corners.
    for (int corner = 0; corner < 4; ++corner) {
        int cx = corner % 2 ? size - 30 : 30, cy = corner / 2 ? size - 30 : 30;
        for (int dy = -4; dy <= 4; ++dy)
            for (int dx = -4; dx <= 4; ++dx)
                if (dx * dx + dy * dy <= 16)
                    Set(c, cx + dx, cy + dy, 0.6f, 0.62f, 0.6f);
    }
    return c;
}

// ---- cards, crawl and credits ----

// Cards are 120 x 110 units on square pictures: letters slightly narrower.
const float cardStretch = 110.0f / 120.0f;

Canvas TitleCard() {
    Canvas c(256, 256);
    DrawLines(c, {{"VELTRAX", 5.8f}}, 104, cardStretch, 1.0f, 0.85f, 0.45f);
    Glow(c, 4, 1.6f);
    DrawLines(c, {{"a film in eleven scenes", 1.6f}}, 180, cardStretch, 0.8f, 0.8f, 0.85f);
    BlackEdges(c);
    return c;
}

Canvas NamesCard() {
    Canvas c(256, 256);
    std::vector<Line> lines = {{"Korvan", 4.2f}, {"kontra", 2.4f}, {"Dromid", 4.2f}};
    DrawLines(c, lines, 52, cardStretch, 0.85f, 0.9f, 1.0f);
    Glow(c, 3, 1.3f);
    BlackEdges(c);
    return c;
}

// The crawl: a story of our own, kept inside the middle two thirds of the
// width, so the tilted plane's edges never cut a word.
const char* const crawlStory[] = {
    "Part One",
    "",
    "THE LAST",
    "SIGNPOST",
    "",
    "The Veltrax",
    "belt lies",
    "quiet. Only",
    "rocks and an",
    "old signpost",
    "drift in the",
    "light of its",
    "sun.",
    "",
    "But Dromid",
    "raiders have",
    "come, two by",
    "two, to hunt",
    "the last free",
    "ship of the",
    "belt.",
    "",
    "Its pilot",
    "has one chance",
    "to end the",
    "raids: the",
    "Korvan, four",
    "wings, four",
    "engines and",
    "no speed",
    "limit.",
    "",
    "She leaves",
    "the planet",
    "behind and",
    "turns toward",
    "the sun...",
};

Canvas Crawl() {
    const int w = 256, h = 1024;
    Canvas c(w, h);
    float widest = 0;
    for (const char* line : crawlStory)
        widest = std::max(widest, TextWidth(line, 1));
    float cell = std::floor(w * 2.0f / 3 / widest * 10) / 10; // fits the middle two thirds
    std::vector<Line> lines;
    for (const char* line : crawlStory)
        lines.push_back({line, cell});
    DrawLines(c, lines, 24, 1, 1.0f, 0.85f, 0.3f);
    return c;
}

// Credits: the film shows this 40 x 200 units, texels 0.8 as wide as tall,
// so letters are drawn 1.25 times wider.
Canvas Credits() {
    const int w = 256, h = 1024;
    Canvas c(w, h);
    const float heading = 2.6f, name = 2.0f, gap = 2.2f;
    std::vector<Line> lines = {
        {"VELTRAX", 4.4f},
        {"Korvan kontra Dromid", 1.7f},
        {"", gap * 3},
        {"directed by", name},
        {"THE TIMELINE", heading},
        {"", gap},
        {"the Korvan", name},
        {"flown by", name},
        {"A LONE PILOT", heading},
        {"", gap},
        {"the Dromids", name},
        {"THE RAIDERS", heading},
        {"", gap},
        {"the signpost", name},
        {"ITSELF", heading},
        {"", gap},
        {"sun, planet", name},
        {"and clouds", name},
        {"THE USUAL ONES", heading},
        {"", gap},
        {"pictures", name},
        {"drawn by", name},
        {"A SMALL PROGRAM", heading},
        {"", gap},
        {"no asteroid was", name},
        {"harmed in the", name},
        {"making of this", name},
        {"film", name},
        {"", gap * 3},
        {"THE END", 4.0f},
    };
    DrawLines(c, lines, 40, 1.25f, 1, 1, 1);
    BlackEdges(c);
    return c;
}

uint8_t ToByte(float v) {
    return (uint8_t)std::lround(std::clamp(v, 0.0f, 1.0f) * 255);
}

} // namespace

const PictureFile pictureFiles[pictureCount] = {
    {"graf/hullside1.bmp", HullSide},
    {"graf/hullbtm.bmp", HullBottom},
    {"graf/hulltop1.bmp", HullTopFront},
    {"graf/hulltop2.bmp", HullTopRear},
    {"graf/wing1.bmp", Wing1},
    {"graf/wing2.bmp", Wing2},
    {"graf/backgzmo.bmp", HullRear},
    {"Particle.bmp", ExhaustParticle},
    {"gwiazdy.bmp", StarField},
    {"splash1.bmp", TitleCard},
    {"splash2.bmp", NamesCard},
    {"napis.bmp", Crawl},
    {"ziemia.bmp", Planet},
    {"chmury.bmp", Clouds},
    {"slonce.bmp", SunDisc},
    {"promienie.bmp", SunRays},
    {"koloc.bmp", FlareRed},
    {"kolon.bmp", FlareBlue},
    {"koloz.bmp", FlareGreen},
    {"tablica.bmp", SignBoard},
    {"rock.bmp", Rock},
    {"wybuch.bmp", Explosion},
    {"plomien.bmp", FlameRing},
    {"outro.bmp", Credits},
};

// Each pixel the mean of four, as a texture's next smaller level would be.
Canvas Halve(const Canvas& in) {
    Canvas out(in.width / 2, in.height / 2);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x)
            for (int ch = 0; ch < 3; ++ch)
                out.At(x, y)[ch] = (in.At(2 * x, 2 * y)[ch] + in.At(2 * x + 1, 2 * y)[ch] +
                                    in.At(2 * x, 2 * y + 1)[ch] + in.At(2 * x + 1, 2 * y + 1)[ch]) /
                                   4;
    return out;
}

std::vector<uint8_t> EncodeBitmap(const Canvas& c) {
    size_t stride = ((size_t)c.width * 3 + 3) / 4 * 4;
    size_t pixels = stride * c.height;
    std::vector<uint8_t> b(54 + pixels, 0);
    auto put = [&](size_t at, uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            b[at + i] = (uint8_t)(v >> (8 * i));
    };
    b[0] = 'B';
    b[1] = 'M';
    put(2, (uint32_t)b.size(), 4);
    put(10, 54, 4);
    put(14, 40, 4);
    put(18, (uint32_t)c.width, 4);
    put(22, (uint32_t)c.height, 4);
    put(26, 1, 2);
    put(28, 24, 2);
    put(34, (uint32_t)pixels, 4);
    put(38, 2835, 4); // 72 dots per inch
    put(42, 2835, 4);
    for (int row = 0; row < c.height; ++row) {
        const float* source = c.At(0, c.height - 1 - row); // bottom row first
        uint8_t* target = &b[54 + row * stride];
        for (int x = 0; x < c.width; ++x) {
            target[3 * x + 0] = ToByte(source[3 * x + 2]);
            target[3 * x + 1] = ToByte(source[3 * x + 1]);
            target[3 * x + 2] = ToByte(source[3 * x + 0]);
        }
    }
    return b;
}

bool WritePictures(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(folder) / "graf", error);
    if (error)
        return false;
    for (const PictureFile& picture : pictureFiles) {
        std::vector<uint8_t> bytes = EncodeBitmap(picture.draw());
        std::ofstream out(std::filesystem::path(folder) / picture.path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), (std::streamsize)bytes.size());
        out.close();
        if (!out)
            return false;
    }
    return true;
}
