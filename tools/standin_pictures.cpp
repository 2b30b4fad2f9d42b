// Stand-in pictures. Each image is drawn as the thing it stands for, so
// that a player reads the screen: the ships bright and pointed, enemies in
// matt colours by kind (flyers red, ground vehicles olive, turrets steel,
// larger enemies violet, bosses crimson, plants green), bullets small round
// bright-cored dots, blasts expanding translucent discs, backgrounds dim so
// that everything on them stands out, panels and window pieces translucent
// plates with light edges, and words where the game's data has words.
// Flat fills with anti-aliased edges keep the run-length files small.
#include "tools/standin_pictures.hpp"

#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "enemies/framework/framework.hpp"
#include "tools/standin_lettering.hpp"
#include "tools/standin_paint.hpp"
#include "tools/standin_texts.hpp"

namespace {

// Draws a sheet of cells into one RGBA buffer, choosing what each cell shows from the picture's
// name, and packs finished pictures as TGA or PNG bytes. drawStandinPicture allocates the buffer,
// then sends each cell to character lettering, text boxes, a sprite or a screen piece, in that
// order of preference. Shapes go through a CellPainter in cell coordinates, while words are
// written into the same buffer in picture coordinates. Names are matched by substring, so the
// order of the tests decides which picture wins. Variety comes from hashes of names and from cell
// numbers, so the same request takes the same drawing path again.
constexpr double PI = 3.14159265358979323846;

// --- Names ---

std::string lowered(std::string s) {
    // The lambda takes an unsigned char because std::tolower is undefined for negative values,
    // which a plain char may hold for bytes above 127.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// The name without its archive folder, in lower case.
std::string bareName(const std::string& name) {
    const std::string n = lowered(name);
    // The folder is cut off just when it opens the name; its 12 characters are the 12 in substr.
    // "RU3/img_tga/Bullet/x" becomes "bullet/x", and the tests below rely on that lower-case form
    // with its subfolder kept.
    return n.rfind("ru3/img_tga/", 0) == 0 ? n.substr(12) : n;
}

bool has(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }
bool starts(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

std::uint32_t hashOf(const std::string& s) {
    // FNV-1a over the bytes, with unsigned wrap-around. Unlike std::hash its result is the same
    // with every standard library, so colours and shapes picked by it do not change between
    // builds.
    std::uint32_t h = 2166136261u;
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return h;
}

// --- Colours ---

Paint rgb(int r, int g, int b, double a = 1.0) {
    // The casts wrap instead of clamping, so the components must already be 0..255; 256 would
    // become 0.
    return Paint{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b), a};
}
Paint scaled(Paint p, double f, double a) {
    // Each component is cut down to a whole number and clamped, so factors above 1 are allowed:
    // 255 at 0.7 gives 178, and 200 at 2 gives 255. The alpha passed in replaces that of p and is
    // not multiplied with it.
    const auto c = [f](int v) { return static_cast<std::uint8_t>(std::clamp(static_cast<int>(v * f), 0, 255)); };
    return Paint{c(p.r), c(p.g), c(p.b), a};
}
Paint lighter(Paint p, double t, double a) {
    // Moves each component the share t of its way to white: 80 at t = 0.5 becomes 80 + 87.5,
    // stored as 167. Nothing is clamped here, so t must stay within 0..1. As in scaled, the alpha
    // is replaced.
    const auto c = [t](int v) { return static_cast<std::uint8_t>(v + (255 - v) * t); };
    return Paint{c(p.r), c(p.g), c(p.b), a};
}
Paint withAlpha(Paint p, double a) { return Paint{p.r, p.g, p.b, a}; }

const Paint INK = rgb(12, 14, 24);  // outlines
const Paint WHITE = rgb(255, 255, 255);

// A colour letter in a name: _R red, _B blue and so on; else a colour of
// its own by name.
Paint bulletColour(const std::string& bare) {
    // The tag is whatever follows the last underscore and must match in full, so "_rb" is not
    // taken for "_r" or "_b". A name without an underscore has an empty tag and gets its colour by
    // hash.
    const std::size_t u = bare.rfind('_');
    const std::string tag = u == std::string::npos ? "" : bare.substr(u + 1);
    if (tag == "r" || tag == "rr") return rgb(255, 70, 90);
    if (tag == "b") return rgb(90, 150, 255);
    if (tag == "g") return rgb(90, 255, 120);
    if (tag == "y") return rgb(255, 220, 60);
    if (tag == "rb") return rgb(230, 90, 255);
    if (tag == "gr") return rgb(160, 255, 90);
    static const Paint OTHERS[] = {rgb(255, 90, 200), rgb(255, 140, 60),  rgb(190, 110, 255),
                                   rgb(255, 80, 120), rgb(120, 200, 255), rgb(255, 200, 90)};
    // The hash covers the whole name, folder included, so all cells of a sheet share a colour. The
    // 6 must equal the length of OTHERS; a larger divisor would read past the table.
    return OTHERS[hashOf(bare) % 6];
}

Paint colourWord(const std::string& bare, Paint otherwise) {
    // The first word found wins, wherever it stands in the name: one with both "red" and "blue"
    // comes out red. The caller's colour is used when no word matches.
    if (has(bare, "red")) return rgb(255, 80, 70);
    if (has(bare, "blue")) return rgb(80, 160, 255);
    if (has(bare, "yellow") || has(bare, "gold")) return rgb(255, 215, 70);
    if (has(bare, "purple")) return rgb(200, 100, 255);
    if (has(bare, "green")) return rgb(100, 240, 110);
    if (has(bare, "orange")) return rgb(255, 150, 50);
    if (has(bare, "silver")) return rgb(200, 205, 215);
    if (has(bare, "brown")) return rgb(150, 100, 60);
    if (has(bare, "copper")) return rgb(200, 120, 70);
    return otherwise;
}

// --- Cells ---

struct CellInfo {
    // index counts along the rows from the top-left cell, so it equals row * columns + column.
    int index = 0, count = 1;
    int column = 0, row = 0, columns = 1, rows = 1;
    // It reaches 1 on the last cell: four cells get 0, 1/3, 2/3 and 1. A single cell stays at 0,
    // so effects that fade with the phase show their first, strongest frame there.
    double phase = 0;  // index over the frames, 0..1
};

// Soft light in flat bands: a few discs of rising alpha, so that a glow
// stays a handful of runs per row.
void bands(CellPainter& p, double cx, double cy, double rx, double ry, Paint c, int steps = 4) {
    // The discs are nested, so alpha builds up towards the centre where they all overlap. With
    // alpha 0.7 and 4 steps each disc has 0.245, and the centre ends at 1 - 0.755^4, about 0.68,
    // close to the alpha asked for. Radii shrink to 1, 3/4, 1/2 and 1/4.
    for (int k = 0; k < steps; ++k) {
        const double f = 1.0 - static_cast<double>(k) / steps;
        p.fillEllipse(cx, cy, rx * f, ry * f, withAlpha(c, c.a / steps * 1.4));
    }
}

std::vector<Point> mirrored(const std::vector<Point>& right) {
    // right: points of the right half from the nose down; the left half
    // follows back up.
    std::vector<Point> all = right;
    // Walking backwards keeps the points in order around the edge, so the result is one closed
    // outline. Points on the axis are not repeated: (0,-1), (1,0), (0,1) gains just (-1,0). The
    // test is exact, so axis points must be written with x equal to 0.
    for (auto it = right.rbegin(); it != right.rend(); ++it) {
        if (it->x != 0) all.push_back({-it->x, it->y});
    }
    return all;
}

// --- Ships ---

struct ShipLook {
    // The number selects an outline in shipOutline and nothing else; the colour is held apart from
    // it, so callers can combine the outline of one ship with the colour of another.
    int type;  // 0 TYPE-I, 1 TYPE-II, 2 TYPE-III, 3 TYPE-Z, 4 the secret ship
    Paint body;
};

ShipLook shipLookOf(const std::string& bare) {
    // These are overwriting tests, not a chain of else: a later match replaces an earlier one. The
    // number tests set outline and colour together, the ones after them change the colour alone,
    // and "_2p" has the last word.
    ShipLook look{0, rgb(80, 190, 255)};
    if (has(bare, "02")) look = {1, rgb(110, 235, 120)};
    if (has(bare, "03")) look = {2, rgb(255, 160, 70)};
    if (has(bare, "04") || has(bare, "myshipz") || has(bare, "secret")) look = {3, rgb(225, 225, 240)};
    if (has(bare, "05")) look = {4, rgb(240, 110, 230)};
    // This derives from the colour chosen so far, so it has to follow the number tests. A
    // component of 255 is darkened to 178 and then lifted to 185.
    if (has(bare, "alternative01") || has(bare, "alter01")) look.body = lighter(scaled(look.body, 0.7, 1), 0.1, 1);
    if (has(bare, "alternative02") || has(bare, "alter02")) look.body = rgb(170, 130, 255);
    if (has(bare, "_2p")) look.body = rgb(255, 170, 80);
    return look;
}

std::vector<Point> shipOutline(int type, double open) {
    // Points are the right half in units, nose at negative y, which is up on screen. Each list
    // begins and ends on x = 0 so that mirrored closes it along the axis. An unknown type gets the
    // arrow.
    switch (type) {
        case 1:  // broad wings
            return mirrored({{0, -0.92},
                             {0.14, -0.5},
                             {0.2, -0.1},
                             {0.86, 0.3},
                             {0.86, 0.5},
                             {0.24, 0.45},
                             {0.16, 0.86},
                             {0, 0.74}});
        case 2:  // canards and twin tails
            return mirrored({{0, -0.95},
                             {0.1, -0.62},
                             {0.36, -0.46},
                             {0.34, -0.3},
                             {0.16, -0.22},
                             {0.22, 0.2},
                             {0.74, 0.52},
                             {0.5, 0.86},
                             {0.2, 0.64},
                             {0, 0.76}});
        case 3: {  // a pod whose wings open
            // open runs from 0 to 1 and moves the wing tip from 0.45 out to 0.85 and from y 0.2
            // down to 0.5. The other outlines ignore open.
            const double w = 0.45 + 0.4 * open;
            return mirrored({{0, -0.9},
                             {0.3, -0.6},
                             {0.36, -0.1},
                             {w, 0.2 + 0.3 * open},
                             {w * 0.8, 0.62},
                             {0.3, 0.5},
                             {0.18, 0.84},
                             {0, 0.72}});
        }
        case 4:  // a delta
            return mirrored({{0, -0.95}, {0.18, -0.3}, {0.8, 0.66}, {0.26, 0.56}, {0, 0.82}});
        default:  // an arrow
            return mirrored({{0, -0.95},
                             {0.16, -0.4},
                             {0.2, 0.18},
                             {0.64, 0.54},
                             {0.64, 0.72},
                             {0.18, 0.62},
                             {0.12, 0.86},
                             {0, 0.78}});
    }
}

// bank -1..1 rolls the ship (one wing foreshortened), pitch -1..1 tilts it.
void drawShip(CellPainter& p, const ShipLook& look, double bank, double pitch, double open, double size, bool shadow) {
    const double w = p.width(), h = p.height();
    const double cx = w / 2, cy = h / 2;
    // One radius from the shorter side is used for both directions, so a ship keeps its
    // proportions in a cell that is not square; size is the share of the half side it fills.
    const double r = std::min(w, h) / 2 * size;
    std::vector<Point> units = shipOutline(look.type, open);
    for (Point& q : units) {
        // The side the ship banks towards is squeezed by up to 45 percent, the other by up to 10.
        // With bank 1 a wing tip at 0.86 moves to 0.473 and its twin at -0.86 to -0.774, before
        // the shift below. The sign of q.x * bank tells the sides apart.
        q.x *= q.x * bank > 0 ? 1 - 0.45 * std::abs(bank) : 1 - 0.1 * std::abs(bank);
        // The middle slides sideways while nose and tail, where |y| is near 1, hardly move, which
        // gives the lean. It reads y before the pitch line shortens it, so the two lines cannot be
        // swapped without changing the shape.
        q.x += 0.12 * bank * (1 - std::abs(q.y));
        q.y *= 1 - 0.18 * std::abs(pitch);
    }
    if (shadow) {
        // A shadow is the bare silhouette in a single polygon. Painting the other parts as well
        // would let translucent layers overlap and darken in patches, so the method stops here.
        p.fillPolygon(placeShape(units, cx, cy, r, r, 0), rgb(0, 0, 0, 0.5));
        return;
    }
    // An engine flame, the dark rim, the body, its light spine and the canopy.
    p.fillEllipse(cx, cy + r * 0.86, r * 0.13, r * 0.2, rgb(255, 170, 70, 0.85));
    p.fillEllipse(cx, cy + r * 0.84, r * 0.06, r * 0.1, rgb(255, 245, 200, 0.95));
    // The same outline, slightly enlarged and painted first, leaves a dark edge once the body
    // covers its middle. It follows the banked and pitched points, so the edge fits each pose.
    std::vector<Point> rim = placeShape(units, cx, cy, r * 1.07, r * 1.05, 0);
    p.fillPolygon(rim, withAlpha(INK, 0.95));
    p.fillPolygon(placeShape(units, cx, cy, r, r, 0), look.body);
    // The offset repeats the 0.12 * bank shift given to the outline at y = 0, so spine and canopy
    // stay on the leaning hull. Change both factors together.
    const double spine = cx + 0.12 * bank * r;
    // The minimum of one pixel keeps the line from vanishing between pixel centres in small cells;
    // the wing line below has the same floor.
    p.segment({spine, cy - r * 0.7}, {spine, cy + r * 0.6}, std::max(1.0, r * 0.1), lighter(look.body, 0.55, 1));
    const double wingX = r * 0.42 * (1 - 0.3 * std::abs(bank));
    p.segment({cx - wingX, cy + r * 0.4}, {cx + wingX, cy + r * 0.4}, std::max(1.0, r * 0.05),
              scaled(look.body, 0.6, 1));
    p.fillEllipse(spine, cy - r * 0.36, r * 0.09, r * 0.2, rgb(235, 250, 255));
}

// --- Enemies ---

struct EnemyLook {
    Paint body;
    // The numbers are shared by enemyLookOf, which assigns them, enemyOutline, which turns them
    // into points, and drawEnemyBody, which adds parts for 1 and 4. Renumbering means changing all
    // three.
    int shape;  // 0 flyer, 1 tank, 2 turret base, 3 large craft, 4 boss, 5 plant, 6 mine, 7 vessel
};

EnemyLook enemyLookOf(const std::string& bare) {
    // The first match returns, so order sets priority. A missile stays a missile even inside a
    // boss's folder or that of stage 3.
    if (has(bare, "mine") || has(bare, "missile") || has(bare, "parashoot")) return {rgb(220, 190, 60), 6};
    if (has(bare, "stage03/") && !has(bare, "middleboss"))
        return {has(bare, "boss") ? rgb(160, 70, 110) : rgb(90, 170, 80), 5};
    if (has(bare, "submarine") || has(bare, "train")) return {rgb(110, 130, 150), 7};
    // Tested before "middle" because "middleboss" contains both words: such a name takes the boss
    // shape, and "middle" below is left with the larger craft that are no bosses.
    if (has(bare, "boss")) return {has(bare, "final") ? rgb(200, 160, 70) : rgb(190, 50, 60), 4};
    if (has(bare, "middle")) return {rgb(140, 90, 190), 3};
    if (has(bare, "tank") || has(bare, "mapobject")) return {rgb(130, 140, 80), 1};
    if (has(bare, "cannon") || has(bare, "bit")) return {rgb(130, 145, 165), 2};
    return {rgb(225, 95, 60), 0};  // the small craft
}

std::vector<Point> enemyOutline(int shape, std::uint32_t variety) {
    // One of 0, 0.05, 0.1, 0.15 or 0.2, added to a few points so that enemies of one kind differ
    // in width. Shapes 2, 5, 6 and 7 do not use it.
    const double v = (variety % 5) * 0.05;
    switch (shape) {
        case 1:  // a hull, nose up
            return mirrored({{0, -0.8}, {0.42, -0.74}, {0.5 + v, -0.5}, {0.5 + v, 0.7}, {0.4, 0.82}, {0, 0.82}});
        case 2:  // an octagonal base
            return mirrored({{0, -0.78}, {0.32, -0.78}, {0.78, -0.32}, {0.78, 0.32}, {0.32, 0.78}, {0, 0.78}});
        case 3:
            return mirrored({{0, -0.85},
                             {0.3, -0.7},
                             {0.56 + v, -0.44},
                             {0.86, -0.1},
                             {0.8, 0.36},
                             {0.46, 0.58},
                             {0.3, 0.86},
                             {0, 0.7}});
        case 4:
            return mirrored({{0, -0.9},
                             {0.22, -0.82},
                             {0.5, -0.86},
                             {0.9, -0.4},
                             {0.84, 0.2},
                             {0.6 + v, 0.56},
                             {0.36, 0.9},
                             {0.12, 0.7},
                             {0, 0.82}});
        case 5: {  // petals
            std::vector<Point> out;
            // Sixteen points at alternating radii of 0.92 and 0.56 make eight petals. The outline
            // starts at the top and goes round clockwise, and being complete it needs no
            // mirroring.
            for (int k = 0; k < 16; ++k) {
                const double a = 2 * PI * k / 16, r = k % 2 == 0 ? 0.92 : 0.56;
                out.push_back({r * std::sin(a), -r * std::cos(a)});
            }
            return out;
        }
        case 6:
            return mirrored({{0, -0.9}, {0.34, -0.6}, {0.34, 0.7}, {0.56, 0.9}, {0, 0.8}});
        case 7:
            return mirrored({{0, -0.92}, {0.3, -0.7}, {0.4, -0.2}, {0.4, 0.7}, {0.26, 0.92}, {0, 0.92}});
        default:  // a small craft, nose down towards the player
            return mirrored(
                {{0, 0.9}, {0.22, 0.4}, {0.86, 0.0 - v}, {0.8, -0.3}, {0.3, -0.36}, {0.2, -0.86}, {0, -0.7}});
    }
}

// The direction a direction sheet's cell faces (radians on screen, y down).
double directionOfCell(int cell, int cells) {
    // A sheet of 16 cells holds every second direction, so its cell 3 uses table entry 6, while a
    // sheet of 32 uses the entries one by one. The modulo keeps the index below TURRET_DIRECTIONS
    // for any cell number that is not negative.
    const int f = cells == 16 ? (cell * 2) % TURRET_DIRECTIONS : cell % TURRET_DIRECTIONS;
    return directionFrameDegrees[f] * PI / 180.0;
}

void drawEnemyBody(CellPainter& p, const EnemyLook& look, double angle, double size, std::uint32_t variety, double beat,
                   bool shadow) {
    const double cx = p.width() / 2.0, cy = p.height() / 2.0;
    // Unlike drawShip this keeps separate radii for width and height, so the body stretches with
    // its cell.
    const double rx = p.width() / 2.0 * size, ry = p.height() / 2.0 * size;
    const std::vector<Point> units = enemyOutline(look.shape, variety);
    if (shadow) {
        p.fillPolygon(placeShape(units, cx, cy, rx, ry, angle), rgb(0, 0, 0, 0.45));
        return;
    }
    // The rim's width in pixels: 7 percent of the smaller radius but at least 1.5. A 64 pixel cell
    // at size 0.84 has a radius of 26.88 and gets about 1.9. It is added to the radii, so the rim
    // is painted first and the body covers its inside.
    const double line = std::max(1.5, std::min(rx, ry) * 0.07);
    p.fillPolygon(placeShape(units, cx, cy, rx + line, ry + line, angle), withAlpha(INK, 0.95));
    p.fillPolygon(placeShape(units, cx, cy, rx, ry, angle), look.body);
    // A darker copy at 55 percent about the same centre gives the flat body some depth without
    // gradients, which would break up the runs.
    p.fillPolygon(placeShape(units, cx, cy, rx * 0.55, ry * 0.55, angle), scaled(look.body, 0.72, 1));
    if (look.shape == 4) {  // a boss's armour: plates on both sides and a band across
        // The factor -1 or 1 mirrors the plate to the other side. The lighter copy is scaled about
        // the cell's centre and not the plate's own, so it also slides inwards and leaves the dark
        // rim mainly along the outer edge.
        for (double side : {-1.0, 1.0}) {
            const std::vector<Point> plate = {
                {side * 0.42, -0.5}, {side * 0.7, -0.3}, {side * 0.66, 0.2}, {side * 0.4, 0.3}};
            p.fillPolygon(placeShape(plate, cx, cy, rx, ry, angle), withAlpha(INK, 0.9));
            p.fillPolygon(placeShape(plate, cx, cy, rx * 0.92, ry * 0.92, angle), lighter(look.body, 0.25, 1));
        }
        const std::vector<Point> band = {{-0.3, 0.42}, {0.3, 0.42}, {0.3, 0.52}, {-0.3, 0.52}};
        p.fillPolygon(placeShape(band, cx, cy, rx, ry, angle), lighter(look.body, 0.4, 1));
    }
    if (look.shape == 1) {  // the treads
        // The inner edge of a tread lies at 0.5, 0.53 or 0.56 depending on the variety, and each
        // tread is 0.16 wide. They use the body's angle, so they turn with the hull, and they
        // cover its sides because they come after it.
        const double k = 0.5 + (variety % 3) * 0.03;
        for (double side : {-1.0, 1.0}) {
            const std::vector<Point> tread = {
                {side * k, -0.75}, {side * (k + 0.16), -0.75}, {side * (k + 0.16), 0.8}, {side * k, 0.8}};
            p.fillPolygon(placeShape(tread, cx, cy, rx, ry, angle), scaled(look.body, 0.4, 1));
        }
    }
    // A light core that beats through an animation.
    const double core = std::min(rx, ry) * (0.14 + 0.05 * std::sin(beat * 2 * PI));
    p.fillEllipse(cx, cy, core, core, lighter(look.body, 0.65, 1));
}

void drawBarrel(CellPainter& p, Paint body, double angle, double reach, bool shadow) {
    const double cx = p.width() / 2.0, cy = p.height() / 2.0;
    const double r = std::min(p.width(), p.height()) / 2.0;
    // Here angle 0 points right and PI / 2 points down the screen. Callers therefore pass the
    // table's direction as it is, without the quarter turn that the nose-up bodies need.
    const Point tip = {cx + std::cos(angle) * r * reach, cy + std::sin(angle) * r * reach};
    const double t = std::max(2.0, r * 0.2);
    if (shadow) {
        p.segment({cx, cy}, tip, t, rgb(0, 0, 0, 0.45));
        p.fillEllipse(cx, cy, r * 0.4, r * 0.4, rgb(0, 0, 0, 0.45));
        return;
    }
    // Three extra pixels of thickness leave 1.5 dark pixels on each side of the barrel. The hub
    // discs come afterwards so that they cover the barrel's inner end.
    p.segment({cx, cy}, tip, t + 3, withAlpha(INK, 0.95));
    p.segment({cx, cy}, tip, t, lighter(body, 0.2, 1));
    p.fillEllipse(cx, cy, r * 0.42, r * 0.42, withAlpha(INK, 0.95));
    p.fillEllipse(cx, cy, r * 0.36, r * 0.36, body);
    p.fillEllipse(cx, cy, r * 0.14, r * 0.14, lighter(body, 0.6, 1));
}

// --- Shots, bullets, beams ---

void drawBullet(CellPainter& p, Paint colour, double phase) {
    const double w = p.width(), h = p.height();
    const double cx = w / 2, cy = h / 2;
    // The size swings by 8 percent over the animation and is back at its start at phase 1. A
    // needle pulses in width alone; its length stays fixed.
    const double pulse = 1 + 0.08 * std::sin(phase * 2 * PI);
    const double long_ = std::max(w, h), short_ = std::min(w, h);
    // The cell's proportions choose the form: 32 x 64 has a ratio of 2 and gives a needle, 32 x 48
    // with 1.5 still gives a round dot.
    if (long_ > short_ * 1.6) {  // a needle along the long side
        const double rw = short_ * 0.26 * pulse, rl = long_ * 0.4;
        const double rx = w < h ? rw : rl, ry = w < h ? rl : rw;
        p.fillEllipse(cx, cy, rx + 1.5, ry + 1.5, withAlpha(INK, 0.85));
        p.fillEllipse(cx, cy, rx, ry, colour);
        p.fillEllipse(cx, cy, rx * 0.45, ry * 0.7, lighter(colour, 0.85, 1));
        return;
    }
    const double r = short_ * 0.3 * pulse;
    p.fillEllipse(cx, cy, r + 1.5, r + 1.5, withAlpha(INK, 0.85));
    p.fillEllipse(cx, cy, r, r, colour);
    p.fillEllipse(cx, cy, r * 0.5, r * 0.5, lighter(colour, 0.9, 1));
}

// A shot of the player's: a light capsule along the cell's long side.
void drawShot(CellPainter& p, Paint colour, double widthShare, double phase) {
    const double w = p.width(), h = p.height();
    // A square cell counts as upright. widthShare is a share of the short side for the whole
    // width, hence the division by 2 that turns it into a radius.
    const bool up = h >= w;
    const double across = (up ? w : h) * widthShare * (1 + 0.1 * std::sin(phase * 2 * PI)) / 2;
    const double along = (up ? h : w) * 0.46;
    const double rx = up ? across : along, ry = up ? along : across;
    p.fillEllipse(w / 2, h / 2, rx, ry, withAlpha(colour, 0.45));
    p.fillEllipse(w / 2, h / 2, rx * 0.45, ry * 0.9, rgb(245, 255, 255, 0.7));
}

void drawBeam(CellPainter& p, Paint colour, double phase) {
    const double w = p.width(), h = p.height();
    const bool up = h >= w;
    const double across = (up ? w : h), mid = across / 2;
    const double f = 0.85 + 0.15 * std::sin(phase * 2 * PI);
    // Three nested bars, widest first: half widths of 0.48, 0.33 and 0.18 of the short side, with
    // alphas of 0.35, 0.6 and 0.95. They run to both ends of the cell, so pieces laid end to end
    // join without a gap.
    for (int k = 0; k < 3; ++k) {
        const double half = across * (0.48 - 0.15 * k) * f;
        const Paint c = k == 2 ? rgb(250, 255, 255, 0.95) : withAlpha(lighter(colour, 0.3 * k, 1), 0.35 + 0.25 * k);
        if (up)
            p.fillRect(mid - half, 0, mid + half, h, c);
        else
            p.fillRect(0, mid - half, w, mid + half, c);
    }
}

// Four bolts that take turns.
void drawLightning(CellPainter& p, Paint colour, int index) {
    const double w = p.width(), h = p.height();
    const bool up = h >= w;
    // The seed depends on index % 4 alone, so cells 0 and 4 hold the same bolt. The arithmetic is
    // unsigned on purpose: it is meant to wrap.
    std::uint32_t s = 2654435761u * static_cast<std::uint32_t>(index % 4 + 7);
    std::vector<Point> points;
    const int n = 7;
    for (int k = 0; k <= n; ++k) {
        s = s * 1664525u + 1013904223u;
        // The low bits of such a generator repeat after short cycles, so they are shifted out
        // before the modulo. The result lies between -0.5 and just under 0.5.
        const double jitter = ((s >> 8) % 1000) / 1000.0 - 0.5;
        // The first and last points stay on the centre line, so bolts in neighbouring cells meet.
        // Those between wander by at most 0.35 of the cell's width, which keeps them within 0.15
        // to 0.85.
        const double along = static_cast<double>(k) / n, across = 0.5 + (k == 0 || k == n ? 0 : jitter * 0.7);
        points.push_back(up ? Point{across * w, along * h} : Point{along * w, across * h});
    }
    const double t = std::max(1.5, std::min(w, h) * 0.1);
    // The wide translucent stroke goes first as a halo; the bright core is painted over the same
    // points.
    p.strokePolyline(points, t * 2.2, withAlpha(colour, 0.45));
    p.strokePolyline(points, t, lighter(colour, 0.7, 1));
}

// --- Blasts and effects ---

void drawBlast(CellPainter& p, Paint colour, double phase, bool ring) {
    const double cx = p.width() / 2.0, cy = p.height() / 2.0;
    // The radius grows from 30 to 96 percent of the half cell while the alpha falls to nothing, so
    // the last frame of a longer sheet is empty. phase must not exceed 1, or pow gets a negative
    // base and returns NaN.
    const double rx = p.width() / 2.0 * (0.3 + 0.66 * phase), ry = p.height() / 2.0 * (0.3 + 0.66 * phase);
    const double fade = std::pow(1 - phase, 0.8);
    if (ring) {
        // The smaller radius is used for both directions, so a ring stays a circle in an oblong
        // cell. Its hole widens from 0.72 to 0.82 of the ring, which thins it as it spreads.
        p.fillRing(cx, cy, std::min(rx, ry), std::min(rx, ry) * (0.72 + 0.1 * phase), withAlpha(colour, 0.9 * fade));
        return;
    }
    p.fillEllipse(cx, cy, rx, ry, withAlpha(colour, 0.5 * fade));
    // The hot centre shrinks faster than the blast around it and is left out from about phase
    // 0.95, where it would be just a speck.
    const double core = 0.4 * (1 - phase);
    if (core > 0.02) p.fillEllipse(cx, cy, rx * core, ry * core, withAlpha(lighter(colour, 0.7, 1), 0.7 * fade));
}

void drawDebris(CellPainter& p, Paint colour, int index) {
    const double cx = p.width() / 2.0, cy = p.height() / 2.0, r = std::min(p.width(), p.height()) / 2.0;
    const std::vector<Point> chip = {{-0.8, -0.3}, {0.1, -0.75}, {0.75, 0.1}, {0.2, 0.7}, {-0.5, 0.45}};
    // Each cell turns the chip by 22.5 degrees, so sixteen cells make a full turn and cell 16
    // repeats cell 0.
    const double angle = index * 2 * PI / 16;
    p.fillPolygon(placeShape(chip, cx, cy, r * 0.8, r * 0.55, angle), withAlpha(INK, 0.9));
    p.fillPolygon(placeShape(chip, cx, cy, r * 0.66, r * 0.42, angle), colour);
}

void drawFlame(CellPainter& p, double phase) {
    const double w = p.width(), h = p.height();
    const double f = 1 - phase;
    // The added 0.15 keeps a faint glow in the last frame, where f is 0 and the yellow core has
    // shrunk to nothing. The radii never fall below 0.2 of the width and 0.16 of the height.
    bands(p, w / 2, h * 0.6, w * 0.4 * (0.5 + f / 2), h * 0.4 * (0.4 + f / 2), rgb(255, 120, 40, 0.8 * f + 0.15), 3);
    p.fillEllipse(w / 2, h * 0.62, w * 0.14 * f, h * 0.2 * f, rgb(255, 230, 140, 0.9));
}

void drawSmoke(CellPainter& p, double phase, Paint colour) {
    const double w = p.width(), h = p.height();
    const double r = 0.3 + 0.6 * phase;
    // While the puff grows from 0.3 to 0.9 of the half cell, its alpha drops from 0.55 to 0.1, so
    // smoke thins out but does not vanish within the sheet.
    p.fillEllipse(w / 2, h / 2, w / 2 * r, h / 2 * r, withAlpha(colour, 0.45 * (1 - phase) + 0.1));
}

void drawStar(CellPainter& p, double phase, Paint colour, bool sparkle) {
    const double cx = p.width() / 2.0, cy = p.height() / 2.0, r = std::min(p.width(), p.height()) / 2.0;
    std::vector<Point> star;
    // Ten points 36 degrees apart, with outer and inner radii in turn, give five tips, the first
    // pointing up.
    for (int k = 0; k < 10; ++k) {
        const double a = PI * k / 5, rr = k % 2 == 0 ? 0.9 : 0.4;
        star.push_back({rr * std::sin(a), -rr * std::cos(a)});
    }
    if (sparkle) {
        // A sparkle grows, makes half a turn and fades from alpha 0.9 to 0.1. It returns before
        // the outlined star of the pickup is painted.
        const double f = 1 - phase;
        p.fillPolygon(placeShape(star, cx, cy, r * (0.4 + 0.5 * phase), r * (0.4 + 0.5 * phase), phase * PI),
                      withAlpha(colour, 0.8 * f + 0.1));
        return;
    }
    // Turning about its upright axis: narrower in the middle frames.
    const double turn = std::abs(std::cos(phase * PI));
    // turn goes from 1 to 0 and back to 1 over the sheet. The floor of 0.25 leaves a narrow star
    // at the edge-on frame instead of an empty cell; the height does not change.
    const double sx = r * 0.62 * (0.25 + 0.75 * turn), sy = r * 0.62;
    bands(p, cx, cy, r * 0.95, r * 0.95, withAlpha(colour, 0.35), 2);
    p.fillPolygon(placeShape(star, cx, cy, sx + 2, sy + 2, 0), withAlpha(INK, 0.9));
    p.fillPolygon(placeShape(star, cx, cy, sx, sy, 0), colour);
    p.fillPolygon(placeShape(star, cx, cy, sx * 0.45, sy * 0.45, 0), lighter(colour, 0.7, 1));
}

// --- Backgrounds ---

Paint stageShade(const std::string& bare) {
    // Stage names are tested before "sea", so a sea picture within a stage takes the stage's
    // shade. The result is an opaque colour; drawGround sets the alpha itself.
    if (has(bare, "stage01")) return rgb(24, 34, 52);
    if (has(bare, "stage02")) return rgb(40, 36, 34);
    if (has(bare, "stage03")) return rgb(22, 40, 30);
    if (has(bare, "stage04")) return rgb(30, 34, 50);
    if (has(bare, "stage05")) return rgb(34, 38, 44);
    if (has(bare, "stagefinal")) return rgb(38, 26, 48);
    if (has(bare, "timeattack")) return rgb(22, 40, 44);
    if (has(bare, "sea")) return rgb(18, 36, 56);
    return rgb(30, 32, 42);
}

// One tile of dim ground: a flat shade with a few low-contrast blocks on
// whole pixels, one of four tiles by cell, so that the scrolling shows and
// the tiles pack.
void drawGround(CellPainter& p, Paint shade, std::uint32_t seed, double alpha) {
    const int w = p.width(), h = p.height();
    p.fillRect(0, 0, w, h, withAlpha(shade, alpha));
    // Four seeds give four tiles. Neighbouring cells have consecutive seeds, so they run through
    // the four in turn.
    std::uint32_t s = (seed % 4) * 2654435761u + 12345u;
    // Each call advances s and returns 0 to 0.999. Every later block depends on the calls before
    // it, so adding, removing or reordering one call changes all tiles.
    const auto next = [&s]() {
        s = s * 1664525u + 1013904223u;
        return (s >> 8) % 1000 / 1000.0;
    };
    // Two or three blocks, because next() * 2 is cut down to 0 or 1.
    const int blocks = 2 + static_cast<int>(next() * 2);
    for (int k = 0; k < blocks; ++k) {
        const int bx = static_cast<int>(next() * w * 0.8), by = static_cast<int>(next() * h * 0.7);
        const int bw = std::max(4, static_cast<int>(next() * w * 0.3)),
                  bh = std::max(4, static_cast<int>(next() * h * 0.5));
        // A block may start as far as 0.8 across and is at least 4 pixels in size, so its far
        // edges are cut to the cell. Whole pixel coordinates keep the edges straight for the
        // run-length packing.
        const int ex = std::min(w, bx + bw), ey = std::min(h, by + bh);
        p.fillRect(bx, by, ex, ey, withAlpha(lighter(shade, 0.22, 1), alpha));
        // The fill is inset by one pixel and slightly darker than the block below it, which leaves
        // a thin lighter border.
        p.fillRect(bx + 1, by + 1, ex - 1, ey - 1, withAlpha(lighter(shade, 0.1, 1), alpha));
    }
    p.fillRect(0, 0, w, 1, withAlpha(lighter(shade, 0.14, 1), alpha));
}

// A screen's backdrop: a flat dim shade, lighter along its top.
void drawBackdrop(CellPainter& p, Paint shade) {
    const int w = p.width(), h = p.height();
    p.fillRect(0, 0, w, h, shade);
    // An integer division, so the lighter part ends on a whole row: 768 rows give 256.
    p.fillRect(0, 0, w, h / 3, lighter(shade, 0.04, 1));
}

// --- Panels and frames ---

const Paint PLATE_FILL = rgb(16, 20, 36, 0.78);
const Paint PLATE_EDGE = rgb(150, 175, 220, 0.95);

void drawPlate(CellPainter& p, double alpha = 0.78) {
    const double w = p.width(), h = p.height();
    p.fillRect(0, 0, w, h, withAlpha(PLATE_FILL, alpha));
    // The border sits one pixel inside the cell. Cells under 6 pixels either way go without it,
    // since the line would take up most of them.
    if (w >= 6 && h >= 6) p.strokeRect(1, 1, w - 1, h - 1, 1, PLATE_EDGE);
}

// The side panels: dark, with light rules that divide them into rows.
void drawSidePanel(CellPainter& p, int cell) {
    const double w = p.width(), h = p.height();
    p.fillRect(0, 0, w, h, rgb(14, 16, 28, 0.92));
    const Paint rule = rgb(90, 110, 160, 0.9);
    // The long side decides the layout. Both have two bright rules along the long edges and seven
    // faint ones at the eighths, which stop 4 pixels short of those edges.
    if (h > w) {
        p.fillRect(w - 2, 0, w, h, rule);
        p.fillRect(0, 0, 2, h, rule);
        for (int k = 1; k < 8; ++k) p.fillRect(4, h * k / 8, w - 4, h * k / 8 + 1, withAlpha(rule, 0.4));
    } else {
        p.fillRect(0, 0, w, 2, rule);
        p.fillRect(0, h - 2, w, h, rule);
        for (int k = 1; k < 8; ++k) p.fillRect(w * k / 8, 4, w * k / 8 + 1, h - 4, withAlpha(rule, 0.4));
    }
    (void)cell;
}

// The eight pieces of the message window's frame, in the order top-left,
// top, top-right, left, bottom-left, bottom, bottom-right, right. The game
// centres each piece on the window's edge, and texts start right at that
// edge: a piece is a thin light line through its middle and nothing else,
// so that it never hides a letter.
void drawFramePiece(CellPainter& p, int piece) {
    const double w = p.width(), h = p.height(), t = 2;
    const double mx = w / 2, my = h / 2;
    // A corner sets two of these flags and a side sets one, so the two blocks below draw an angle
    // or a straight line. The numbers run along the top, then left, bottom row and right, which is
    // why 3 is left and 7 is right.
    const bool top = piece <= 2, bottom = piece >= 4 && piece <= 6;
    const bool left = piece == 0 || piece == 3 || piece == 4, right = piece == 2 || piece == 6 || piece == 7;
    // The horizontal line runs from the middle inwards at a corner, across a side.
    if (top || bottom) {
        // At a corner the line starts half its thickness beyond the centre so that both arms meet
        // in a full square. For piece 0 of 32 x 32 the line across covers x 15 to 32 and y 15 to
        // 17, the upright one x 15 to 17 and y 15 to 32.
        const double x0 = left ? mx - t / 2 : 0, x1 = right ? mx + t / 2 : w;
        p.fillRect(x0, my - t / 2, x1, my + t / 2, PLATE_EDGE);
    }
    if (left || right) {
        const double y0 = top ? my - t / 2 : 0, y1 = bottom ? my + t / 2 : h;
        p.fillRect(mx - t / 2, y0, mx + t / 2, y1, PLATE_EDGE);
    }
}

// A band that fades towards one end in flat steps (the halves of a row
// highlight, drawn mirrored).
void drawFadingBar(CellPainter& p, Paint colour, bool fadeLeft) {
    const double w = p.width(), h = p.height();
    const int steps = 6;
    for (int k = 0; k < steps; ++k) {
        const double x0 = w * k / steps, x1 = w * (k + 1) / steps;
        // Six flat steps from a sixth of the colour's alpha up to all of it: with 0.35 they run
        // from about 0.06 to 0.35. Even the faint end is painted. fadeLeft just reverses the
        // order.
        const double a = colour.a * (fadeLeft ? (k + 1.0) / steps : 1.0 - static_cast<double>(k) / steps);
        p.fillRect(x0, h * 0.15, x1, h * 0.85, withAlpha(colour, a));
    }
}

void drawGauge(CellPainter& p, Paint colour) {
    const double w = p.width(), h = p.height();
    p.fillRect(0, 0, w, h, colour);
    // The light strip takes the top quarter, at least one pixel, and is dropped in cells under 4
    // pixels high, where it would hide too much of the gauge's colour.
    if (h >= 4) p.fillRect(0, 0, w, std::max(1.0, h / 4), lighter(colour, 0.6, colour.a));
}

void drawArrow(CellPainter& p, bool pointLeft, Paint colour) {
    const double w = p.width(), h = p.height();
    // Multiplying x by -1 mirrors the arrow. The last point is the notch in its tail, and the copy
    // enlarged by 2 pixels behind it forms the dark outline.
    const double s = pointLeft ? -1 : 1;
    const std::vector<Point> units = {{-0.5 * s, -0.8}, {0.6 * s, 0}, {-0.5 * s, 0.8}, {-0.2 * s, 0}};
    p.fillPolygon(placeShape(units, w / 2, h / 2, w * 0.45 + 2, h * 0.45 + 2, 0), withAlpha(INK, 0.9));
    p.fillPolygon(placeShape(units, w / 2, h / 2, w * 0.45, h * 0.45, 0), colour);
}

void drawBrackets(CellPainter& p, Paint colour) {
    const double w = p.width(), h = p.height(), k = std::min(w, h) * 0.3, t = std::max(2.0, std::min(w, h) / 16);
    for (int c = 0; c < 4; ++c) {
        // The corner number splits into two choices: odd is right, and 2 or 3 is the bottom. The
        // arms then run inwards by k. Lines sit a full thickness from the edge, so half a
        // thickness stays free outside them.
        const double x = c % 2 == 0 ? t : w - t, y = c < 2 ? t : h - t;
        const double dx = c % 2 == 0 ? k : -k, dy = c < 2 ? k : -k;
        p.strokePolyline({{x + dx, y}, {x, y}, {x, y + dy}}, t, colour);
    }
}

void drawReticle(CellPainter& p, Paint colour) {
    const double cx = p.width() / 2.0, cy = p.height() / 2.0, r = std::min(p.width(), p.height()) / 2.0 * 0.8;
    p.fillRing(cx, cy, r, r - std::max(2.0, r * 0.08), colour);
    // The ticks cross the ring from 0.6 to 1.15 of its radius. As the ring takes 0.8 of the half
    // side, they end at 0.92 of it and stay within the cell.
    for (int k = 0; k < 4; ++k) {
        const double a = k * PI / 2;
        p.segment({cx + std::cos(a) * r * 0.6, cy + std::sin(a) * r * 0.6},
                  {cx + std::cos(a) * r * 1.15, cy + std::sin(a) * r * 1.15}, std::max(2.0, r * 0.08), colour);
    }
}

// --- Words ---

struct LookStyle {
    LetterColour fill, outline;
};

LookStyle lookStyle(StandinLook look) {
    // Captions and any look not listed get the light default. Plates and buttons would land there
    // too, but drawTextCell already turns their words into captions.
    switch (look) {
        case StandinLook::GOLD:
            return {{255, 214, 96}, {64, 30, 0}};
        case StandinLook::ALERT:
            return {{255, 84, 64}, {48, 0, 0}};
        case StandinLook::CYAN:
            return {{120, 230, 255}, {0, 28, 52}};
        case StandinLook::STAMP:
            return {{255, 70, 70}, {255, 255, 255}};
        case StandinLook::TITLE:
            return {{255, 236, 170}, {70, 20, 10}};
        default:
            return {{242, 244, 250}, {14, 16, 28}};
    }
}

// Tall narrow boxes stack their letters.
std::string stacked(const std::string& text, int width, int height) {
    // Applies from three times as high as wide, for example 20 x 64. A text with line breaks of
    // its own keeps them and is not stacked.
    if (height < width * 3 || text.find('\n') != std::string::npos) return text;
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t n = 1;
        // The first byte of a UTF-8 character tells its length, so that a character of several
        // bytes is moved as a whole and never split by a line break. Spaces are dropped: "AB C"
        // becomes A, B and C on three lines.
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0xF0)
            n = 4;
        else if (c >= 0xE0)
            n = 3;
        else if (c >= 0xC0)
            n = 2;
        if (text[i] != ' ') {
            if (!out.empty()) out += '\n';
            out += text.substr(i, n);
        }
        i += n;
    }
    return out;
}

void drawWords(Lettering& lettering, StandinPicture& picture, int left, int top, int width, int height,
               const std::string& text, StandinLook look, double share = 0.72) {
    // left and top are picture pixels, not cell pixels, because the lettering writes to the whole
    // picture and bypasses CellPainter. Boxes under 3 pixels, including those made negative by
    // insets, are skipped here, so callers need not check.
    if (text.empty() || width < 3 || height < 3) return;
    const LookStyle s = lookStyle(look);
    const int minSide = std::min(width, height);
    // The outline follows the smaller side: 3 pixels from 48 up, 2 from 20, otherwise 1, so that
    // small letters are not swallowed by their edges.
    const int outline = minSide >= 48 ? 3 : minSide >= 20 ? 2 : 1;
    const std::string words = stacked(text, width, height);
    // The canvas holds a bare pointer into the picture's vector, so it is built afresh for each
    // call and the vector must not be resized while it is in use.
    LetterCanvas canvas{picture.width, picture.height, picture.rgba.data()};
    lettering.draw(canvas, left, top, width, height, words, LetterStyle{s.fill, s.outline, outline, share, 0});
}

// share: the tallest the words may be, as a share of their box.
void drawTextCell(Lettering& lettering, StandinPicture& picture, CellPainter& p, int left, int top,
                  const StandinText& row, int cell, double share) {
    const int w = p.width(), h = p.height();
    const std::vector<StandinTextBox> boxes = standinCellBoxes(row, cell);
    // The backing goes down before the words. Looks other than these three have none, and their
    // words stand on transparent pixels.
    switch (row.look) {
        case StandinLook::PLATE:
            drawPlate(p);
            break;
        case StandinLook::BUTTON: {
            const double r = std::min(w, h) / 2.0 - 1;
            p.fillEllipse(w / 2.0, h / 2.0, r, r, rgb(20, 24, 40, 0.9));
            p.fillRing(w / 2.0, h / 2.0, r, r - std::max(1.5, r * 0.15), PLATE_EDGE);
            break;
        }
        case StandinLook::STAMP:
            p.strokeRect(3, 3, w - 3, h - 3, std::max(2.0, h / 14.0), rgb(255, 70, 70, 0.95));
            break;
        default:
            break;
    }
    for (const StandinTextBox& box : boxes) {
        // This text is a marker and is never lettered. With a cell 108 wide each step takes 20
        // pixels and leaves a gap of 3, so the first bars cover x 4 to 21 and 24 to 41.
        if (box.text == "#bar") {  // the rating bar: five steps
            for (int k = 0; k < 5; ++k) {
                const double x0 = 4 + (w - 8) * k / 5.0, x1 = 4 + (w - 8) * (k + 1) / 5.0 - 3;
                p.fillRect(x0, h * 0.3, x1, h * 0.7, rgb(120, 230, 255, 0.9));
            }
            continue;
        }
        // A width of 0 means the whole cell, and the box's position and height are then ignored.
        const bool whole = box.width == 0;
        const int bx = whole ? 0 : box.x, by = whole ? 0 : box.y;
        const int bw = whole ? w : box.width, bh = whole ? h : box.height;
        // Three pixels on each side keep the words clear of the border that these two looks draw.
        const int inset = row.look == StandinLook::PLATE || row.look == StandinLook::STAMP ? 3 : 0;
        const StandinLook words =
            row.look == StandinLook::PLATE || row.look == StandinLook::BUTTON ? StandinLook::CAPTION : row.look;
        // The box is cut to the cell's right and bottom edges before the insets come off, so that
        // words do not run into the next cell. Titles use a fixed share of 0.8 instead of the
        // caller's.
        drawWords(lettering, picture, left + bx + inset, top + by + inset, std::min(bw, w - bx) - 2 * inset,
                  std::min(bh, h - by) - 2 * inset, box.text, words, row.look == StandinLook::TITLE ? 0.8 : share);
    }
}

// --- Cell numbers (debugging) ---

// 3 x 5 digits, one row of bits per byte, high bit left.
const std::uint8_t DIGITS[10][5] = {
    {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7}, {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 1, 1}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7},
};

void drawCellNumber(CellPainter& p, int number) {
    char text[12];
    // The buffer holds the longest int with its sign and the closing zero, but the number must not
    // be negative: a minus sign would index outside DIGITS below.
    const int digits = std::snprintf(text, sizeof text, "%d", number);
    // A digit takes 4 pixels with its gap, so two digits need a cell of at least 11 x 8; smaller
    // cells get no number.
    if (p.width() < 4 * digits + 3 || p.height() < 8) return;
    // The largest whole scale that fits, kept within 1 to 3. Two digits in a 64 x 64 cell would
    // allow 6 and get 3, so a number does not hide a large picture.
    const int scale = std::clamp(std::min(p.width() / (digits * 4 + 2), p.height() / 7), 1, 3);
    p.fillRect(1, 1, 2 + digits * 4 * scale, 3 + 5 * scale, rgb(0, 0, 0));
    for (int k = 0; k < digits; ++k) {
        const std::uint8_t* glyph = DIGITS[text[k] - '0'];
        for (int gy = 0; gy < 5; ++gy) {
            for (int gx = 0; gx < 3; ++gx) {
                if (((glyph[gy] >> (2 - gx)) & 1) == 0) continue;
                p.fillRect(2 + (k * 4 + gx) * scale, 2 + gy * scale, 2 + (k * 4 + gx + 1) * scale, 2 + (gy + 1) * scale,
                           WHITE);
            }
        }
    }
}

// --- Choosing ---

struct Drawing {
    // The references point at objects owned by drawStandinPicture or its caller, so a Drawing must
    // not outlive that call.
    const StandinPictureRequest& request;
    Lettering& lettering;
    StandinPicture& picture;
    std::string bare;
    // Null when no text row was found for the id, or the request had no id; the name then decides
    // what is drawn.
    const StandinText* text = nullptr;
    const StandinCharacterSheet* characters = nullptr;
};

// Sheets whose cells face the directions of the game's direction table:
// one cell per direction in each row, unless the name says the cells are
// frames of a motion.
bool isDirectionSheet(const std::string& bare, const CellInfo& c) {
    // Both conditions count: the columns must match a set of directions and the name must not tell
    // of a motion. A sheet under "direct/" is not accepted by the last line, so the submarine is
    // drawn unturned.
    if (c.columns != 32 && c.columns != 16) return false;
    if (has(bare, "appear") || has(bare, "open") || has(bare, "roll") || has(bare, "animation") || has(bare, "leaf") ||
        has(bare, "blast") || has(bare, "item/") || has(bare, "hahen"))
        return false;
    return starts(bare, "enemy/") || has(bare, "lockshotgun");
}

void drawSprite(Drawing& d, CellPainter& p, const CellInfo& c) {
    const std::string& n = d.bare;
    const double phase = c.phase;
    // Adding the cell number gives neighbouring ground cells different tiles. The enemies below
    // hash the name alone, because their shape must stay the same throughout a sheet.
    const std::uint32_t seed = hashOf(n) + static_cast<std::uint32_t>(c.index);

    // The player's ships and what goes with them.
    if (starts(n, "player/") || starts(n, "ending/myship") || has(n, "cs_shipimage")) {
        // The block runs from particular names to general ones, and each match returns. A name
        // that matches nothing in it carries on to the tests further down.
        ShipLook look = shipLookOf(n);
        if (has(n, "aura")) {
            bands(p, p.width() / 2.0, p.height() / 2.0, p.width() * 0.46, p.height() * 0.46,
                  withAlpha(lighter(look.body, 0.3, 1), 0.55), 3);
            return;
        }
        // Shots and the small select icons can carry "myship" in their path too, so they are kept
        // out here and reach their own tests below.
        if ((has(n, "myship") || has(n, "cs_shipimage")) && !has(n, "/shot/") && !has(n, "select_mini")) {
            double bank = 0, pitch = 0, open = 0;
            if (c.columns == 11) {
                // The columns bank the ship; the rows (its tilt forwards and
                // back) are drawn alike, which the archive packs away.
                bank = (c.column - 5) / 5.0;
            } else if (has(n, "open")) {
                // Opening sheets spread the wings with the phase. For "myshipz" sheets without
                // "close" the wings stay fully open, and all others keep 0.
                open = phase;
            } else if (has(n, "myshipz") && !has(n, "close")) {
                open = 1;
            }
            // On this sheet the cell gives the outline and the name gives the colour, so four
            // ships appear in one colour.
            if (has(n, "cs_shipimage")) look = ShipLook{c.index % 4, shipLookOf(n).body};
            drawShip(p, look, bank, pitch, open, starts(n, "ending/") || has(n, "cs_") ? 0.8 : 0.72, has(n, "shadow"));
            return;
        }
        if (has(n, "select_mini")) {
            // Cells past the fourth repeat the last ship. The number strings are passed to
            // shipLookOf to borrow its colours, so this row of icons follows any change made
            // there.
            drawShip(p,
                     ShipLook{std::min(c.index, 4), shipLookOf(c.index == 1   ? "02"
                                                               : c.index == 2 ? "03"
                                                               : c.index == 3 ? "04"
                                                               : c.index == 4 ? "05"
                                                                              : "")
                                                        .body},
                     0, 0, 1, 0.8, false);
            return;
        }
        if (has(n, "option/")) {
            const double cx = p.width() / 2.0, cy = p.height() / 2.0, r = std::min(p.width(), p.height()) * 0.3;
            if (has(n, "shadow")) {
                p.fillEllipse(cx, cy, r, r, rgb(0, 0, 0, 0.45));
                return;
            }
            p.fillEllipse(cx, cy, r + 2, r + 2, withAlpha(INK, 0.9));
            p.fillEllipse(cx, cy, r, r, look.body);
            const double a = phase * 2 * PI;
            p.fillEllipse(cx + std::cos(a) * r * 0.45, cy + std::sin(a) * r * 0.45, r * 0.3, r * 0.3,
                          lighter(look.body, 0.7, 1));
            return;
        }
        if (has(n, "lock/") || has(n, "barrier")) {
            if (has(n, "electric")) {
                drawLightning(p, rgb(150, 220, 255), c.index);
                return;
            }
            const double cx = p.width() / 2.0, cy = p.height() / 2.0, r = std::min(p.width(), p.height()) / 2.0 - 2;
            p.fillRing(cx, cy, r, r - std::max(2.0, r * 0.06), rgb(120, 230, 255, 0.8));
            for (int k = 0; k < 4; ++k) {
                // The four marks make a quarter turn over the sheet. As they stand a quarter turn
                // apart, the last frame looks like the first and the loop is seamless. "rev"
                // starts them 45 degrees off.
                const double a = k * PI / 2 + phase * PI / 2 + (has(n, "rev") ? PI / 4 : 0);
                p.segment({cx + std::cos(a) * r * 0.8, cy + std::sin(a) * r * 0.8},
                          {cx + std::cos(a) * r, cy + std::sin(a) * r}, std::max(2.0, r * 0.08),
                          rgb(200, 250, 255, 0.9));
            }
            if (has(n, "barrier")) p.fillEllipse(cx, cy, r * 0.95, r * 0.95, rgb(120, 230, 255, 0.15));
            return;
        }
        if (has(n, "lockshotgun")) {  // the lock-on gun's beam, turned by direction
            // The beam starts at the cell's centre and points in the table's direction without a
            // quarter turn. Its length is taken from the cell's height and its thickness from the
            // width.
            const double a = directionOfCell(c.column, c.columns);
            const double cx = p.width() / 2.0, cy = p.height() / 2.0;
            const Point tip = {cx + std::cos(a) * p.height() * 0.45, cy + std::sin(a) * p.height() * 0.45};
            p.segment({cx, cy}, tip, p.width() * 0.2, withAlpha(look.body, 0.6));
            p.segment({cx, cy}, tip, p.width() * 0.08, rgb(240, 255, 255, 0.95));
            return;
        }
        if (has(n, "smork")) {
            drawSmoke(p, phase, rgb(200, 200, 210));
            return;
        }
        if (has(n, "particle") || has(n, "engineflush")) {
            bands(p, p.width() / 2.0, p.height() / 2.0, p.width() * 0.45, p.height() * 0.45, rgb(255, 200, 120, 0.8),
                  3);
            return;
        }
        if (has(n, "laserwave")) {  // arcs spreading forwards
            const double w = p.width(), h = p.height();
            p.strokePolyline({{w * 0.1, h * 0.8}, {w * 0.5, h * 0.25}, {w * 0.9, h * 0.8}}, h * 0.12,
                             withAlpha(look.body, 0.8));
            p.strokePolyline({{w * 0.2, h * 0.75}, {w * 0.5, h * 0.32}, {w * 0.8, h * 0.75}}, h * 0.05,
                             rgb(240, 255, 255, 0.95));
            return;
        }
        if (has(n, "/shot/")) {
            const bool heavy = has(n, "break") || has(n, "blaster");
            drawShot(p, heavy ? rgb(255, 200, 90) : lighter(look.body, 0.3, 1), heavy ? 0.4 : 0.3, phase);
            return;
        }
    }

    if (starts(n, "bullet/")) {
        // Muzzle lights and trails are picked out first, since the line at the end of the block
        // draws whatever is left as a bullet.
        if (has(n, "flush")) {
            bands(p, p.width() / 2.0, p.height() / 2.0, p.width() * 0.48, p.height() * 0.48,
                  withAlpha(bulletColour(n), 0.7), 4);
            return;
        }
        if (has(n, "afterimage")) {
            drawShot(p, rgb(255, 120, 200), 0.35, phase);
            // This has to come after the shot, as it scales the alpha of what the cell already
            // holds.
            p.fade(0.5);
            return;
        }
        drawBullet(p, bulletColour(n), phase);
        return;
    }

    if (starts(n, "laser/")) {
        const Paint colour = has(n, "_r")    ? rgb(255, 80, 80)
                             : has(n, "_o")  ? rgb(255, 160, 60)
                             : has(n, "_br") ? rgb(200, 90, 255)
                                             : rgb(90, 170, 255);
        if (has(n, "head") || has(n, "root")) {
            bands(p, p.width() / 2.0, p.height() / 2.0, p.width() * 0.46, p.height() * 0.46, withAlpha(colour, 0.8), 4);
            // The cell's width gives both radii, so the white core stays round in an oblong cell.
            p.fillEllipse(p.width() / 2.0, p.height() / 2.0, p.width() * 0.16, p.width() * 0.16,
                          rgb(255, 255, 255, 0.95));
            return;
        }
        drawBeam(p, colour, phase);
        return;
    }

    if (starts(n, "item/")) {
        if (has(n, "star_m")) return drawStar(p, phase, rgb(255, 215, 60), false);
        if (has(n, "star_shothit")) return drawStar(p, phase, rgb(255, 240, 150), true);
        if (has(n, "subitem")) {  // a capsule by kind (row) that turns (column)
            static const Paint KINDS[] = {rgb(255, 90, 90),  rgb(90, 160, 255),  rgb(110, 240, 120),
                                          rgb(255, 215, 70), rgb(200, 110, 255), rgb(255, 150, 60),
                                          rgb(90, 230, 230), rgb(230, 230, 240)};
            // The kind repeats after eight rows, the length of KINDS; keep the two in step when
            // adding a colour.
            const Paint k = KINDS[c.row % 8];
            // Each column is an eighth of a turn: the width factor is 1, 0.82, 0.4, 0.82 and then
            // 1 again. The floor of 0.4 keeps an edge-on capsule visible.
            const double w = p.width(), h = p.height(), s = 0.4 + 0.6 * std::abs(std::cos(c.column * PI / 4));
            p.fillEllipse(w / 2, h / 2, w * 0.34 * s + 2, h * 0.36 + 2, withAlpha(INK, 0.9));
            p.fillEllipse(w / 2, h / 2, w * 0.34 * s, h * 0.36, k);
            p.fillEllipse(w / 2, h * 0.4, w * 0.14 * s, h * 0.1, lighter(k, 0.8, 1));
            return;
        }
        // The pickups' lights.
        const Paint colour = has(n, "_y")                     ? rgb(255, 220, 80)
                             : has(n, "_p") && !has(n, "_pu") ? rgb(255, 110, 200)
                             : has(n, "_pu")                  ? rgb(180, 110, 255)
                             : has(n, "_r")                   ? rgb(255, 90, 80)
                             : has(n, "_b")                   ? rgb(90, 160, 255)
                             : has(n, "dark")                 ? rgb(0, 0, 0)
                                                              : rgb(255, 255, 240);
        bands(p, p.width() / 2.0, p.height() / 2.0, p.width() * 0.48, p.height() * 0.48, withAlpha(colour, 0.7), 4);
        return;
    }

    if (starts(n, "blast/") || has(n, "direct/blastline") || has(n, "direct/thunder") || has(n, "direct/lightline")) {
        if (has(n, "hahen")) return drawDebris(p, colourWord(n, rgb(160, 160, 170)), c.index);
        if (has(n, "thunder") || has(n, "biribiri")) {
            drawLightning(p, colourWord(n, rgb(160, 220, 255)), c.index);
            return;
        }
        if (has(n, "particle")) {
            bands(p, p.width() / 2.0, p.height() / 2.0, p.width() * 0.42, p.height() * 0.42,
                  withAlpha(colourWord(n, rgb(240, 240, 240)), 0.85), 3);
            return;
        }
        if (has(n, "fire")) return drawFlame(p, phase);
        if (has(n, "breakmark")) {
            p.fillEllipse(p.width() / 2.0, p.height() / 2.0, p.width() * 0.45, p.height() * 0.42, rgb(10, 8, 6, 0.35));
            return;
        }
        if (has(n, "ring") || has(n, "shockwave")) {
            // The phase is fixed, so all cells hold the same ring at about 0.7 of the half side,
            // and a longer sheet shows no growth of its own.
            drawBlast(p, colourWord(n, rgb(200, 230, 255)), 0.6, true);
            return;
        }
        if (has(n, "line")) {
            drawBeam(p, rgb(255, 230, 180), 0);
            return;
        }
        const Paint colour = has(n, "water")                                            ? rgb(150, 210, 255)
                             : has(n, "blood")                                          ? rgb(120, 220, 90)
                             : has(n, "spark") || has(n, "shothit") || has(n, "bullet") ? rgb(255, 240, 160)
                                                                                        : rgb(255, 150, 50);
        drawBlast(p, colour, phase, false);
        return;
    }

    if (starts(n, "enemy/") || starts(n, "direct/submarine")) {
        const EnemyLook look = enemyLookOf(n);
        const bool shadow = has(n, "shadow");
        const bool directions = isDirectionSheet(n, c);
        // Table directions count from the right, while hulls are outlined nose up. The quarter
        // turn brings the nose round: direction 0 turns an upward nose to the right.
        const double angle = directions ? directionOfCell(c.column, c.columns) + PI / 2 : 0;
        const bool barrel =
            has(n, "cannon") && !has(n, "cover") && !has(n, "open") && !has(n, "base") && !has(n, "appear");
        if (barrel) {
            // Without a direction sheet the barrel points straight down the screen.
            drawBarrel(p, look.shape == 2 ? look.body : lighter(look.body, 0.15, 1),
                       directions ? directionOfCell(c.column, c.columns) : PI / 2, 0.95, shadow);
            return;
        }
        // Rows of a direction sheet (the treads' frames) are drawn alike, and
        // the body turns in steps of two directions; the frames of a motion
        // beat the core. Alike cells pack away in the archive.
        double spin = angle;
        // Columns 6 and 7 both take the direction of column 6, so a sheet of 32 columns holds 16
        // different bodies. The barrels above keep their full set of directions.
        if (directions) spin = directionOfCell(c.column - c.column % 2, c.columns) + PI / 2;
        // The beat is held at 0 on direction sheets; otherwise the core would change with each
        // cell and no two of them would be alike.
        drawEnemyBody(p, look, spin, 0.84, hashOf(n), directions ? 0 : phase, shadow);
        return;
    }

    if (starts(n, "direct/")) {
        if (has(n, "targetmark")) return drawReticle(p, rgb(255, 90, 60, 0.95));
        if (has(n, "searchlight")) {
            bands(p, p.width() / 2.0, p.height() / 2.0, p.width() * 0.48, p.height() * 0.48, rgb(255, 250, 200, 0.35),
                  3);
            return;
        }
        if (has(n, "tiretrace")) {
            p.fillRect(0, 0, p.width() * 0.3, p.height(), rgb(0, 0, 0, 0.3));
            p.fillRect(p.width() * 0.7, 0, p.width(), p.height(), rgb(0, 0, 0, 0.3));
            return;
        }
        drawGround(p, rgb(60, 70, 80), seed, 0.8);
        return;
    }

    // Backgrounds: dim tiles, veils translucent.
    if (starts(n, "bg/") || has(n, "sealoop") || n == "ending/bg") {
        const Paint shade = stageShade(n);
        // The special grounds are tested from here on and return one by one; whatever is left
        // becomes an ordinary tile. "shadow" comes after the clouds, so a cloud's shadow is drawn
        // as a cloud.
        if (has(n, "raindrop")) {
            p.fillRect(0, 0, p.width(), p.height(), rgb(180, 200, 230, 0.35));
            return;
        }
        if (has(n, "cloud") || has(n, "smork")) {
            const double w = p.width(), h = p.height();
            p.fillEllipse(w * 0.35, h * 0.55, w * 0.3, h * 0.38, rgb(150, 156, 170, has(n, "gray") ? 0.3 : 0.22));
            p.fillEllipse(w * 0.65, h * 0.45, w * 0.3, h * 0.4, rgb(150, 156, 170, has(n, "gray") ? 0.3 : 0.22));
            return;
        }
        if (has(n, "flear") || has(n, "sunlight") || has(n, "gradation") || has(n, "waterline") || has(n, "3d_light")) {
            drawFadingBar(p, rgb(200, 220, 255, 0.18), false);
            return;
        }
        if (has(n, "shadow")) {
            p.fillRect(0, 0, p.width(), p.height(), rgb(0, 0, 0, 0.3));
            return;
        }
        if (has(n, "streetlamp")) {
            p.fillRect(p.width() * 0.42, p.height() * 0.2, p.width() * 0.58, p.height(), rgb(70, 76, 90));
            bands(p, p.width() / 2.0, p.height() * 0.15, p.width() * 0.4, p.width() * 0.4, rgb(255, 240, 180, 0.6), 3);
            return;
        }
        // Objects set on the ground (hatches, shutters, 3D screens) stand
        // out a little from it.
        const bool object = has(n, "shutter") || has(n, "hatch") || has(n, "3dobj") || has(n, "carrier") ||
                            has(n, "screen") || has(n, "fence") || has(n, "tonnel");
        // Objects are lighter and slightly translucent; plain ground is opaque, so nothing shows
        // through the floor.
        drawGround(p, object ? lighter(shade, 0.12, 1) : shade, seed, object ? 0.85 : 1.0);
        return;
    }
    // Anything else of the play field: a small neutral light.
    bands(p, p.width() / 2.0, p.height() / 2.0, p.width() * 0.3, p.height() * 0.3, rgb(230, 230, 240, 0.6), 2);
}

// Panels, frames, plates and screen pieces.
void drawScreenPiece(Drawing& d, CellPainter& p, const CellInfo& c) {
    // As in drawSprite the first match wins, so longer names stand before the shorter ones they
    // contain: "confirmwindowedgeparts" before "confirmwindowedge", and "bosshpgaugeback" before
    // "bosshpgauge".
    const std::string& n = d.bare;
    const double w = p.width(), h = p.height();
    if (has(n, "confirmwindowedgeparts")) {
        p.fillPolygon({{w / 2, 1}, {w - 1, h / 2}, {w / 2, h - 1}, {1, h / 2}}, PLATE_EDGE);
        return;
    }
    if (has(n, "confirmwindowedge")) return drawFramePiece(p, c.index);
    if (has(n, "confirmwindowback")) {
        // The window's two halves, this picture and its mirror, overlap in
        // the middle: its inner end fades out in steps.
        p.fillRect(0, 0, std::round(w * 0.6), h, PLATE_FILL);
        // Four steps with 0.875, 0.625, 0.375 and 0.125 of the plate's alpha. Rounding puts the
        // edges on whole pixels, at 77, 90, 102, 115 and 128 for a width of 128, so that steps
        // neither overlap nor leave a gap.
        for (int k = 0; k < 4; ++k) {
            const double x0 = std::round(w * (0.6 + 0.1 * k)), x1 = std::round(w * (0.7 + 0.1 * k));
            p.fillRect(x0, 0, x1, h, withAlpha(PLATE_FILL, PLATE_FILL.a * (1 - (k + 0.5) / 4)));
        }
        return;
    }
    if (has(n, "tutorialbase") || has(n, "stageclearscreenbg") || has(n, "nameranbg") || has(n, "ran_bg") ||
        has(n, "ran_kou") || has(n, "ran_pla") || has(n, "breaktimerinfobg") || has(n, "achievementbase") ||
        has(n, "verticalundersheet")) {
        // A fill without the border of drawPlate. "breaktimerinfobg" has to be caught here, or the
        // test for "breaktimer" further down would make it a dial.
        p.fillRect(0, 0, w, h, PLATE_FILL);
        return;
    }
    if (has(n, "menuback")) return drawFadingBar(p, rgb(90, 140, 230, 0.35), true);
    if (has(n, "menusidebar")) {
        p.fillRect(w / 2 - 1, 0, w / 2 + 1, h, PLATE_EDGE);
        return;
    }
    if (has(n, "menuedge") || has(n, "menuhelpframe") || has(n, "deco") || has(n, "cs_line") || has(n, "name_line")) {
        p.fillRect(0, h / 2 - 1, w, h / 2 + 1, PLATE_EDGE);
        return;
    }
    if (has(n, "mainpanel") || has(n, "outcover") || has(n, "lockmask")) return drawSidePanel(p, c.index);
    if (has(n, "panellight")) {
        if (h > w)
            p.fillRect(w - 3, 0, w, h, rgb(150, 200, 255, 0.5));
        else
            p.fillRect(0, 0, w, 3, rgb(150, 200, 255, 0.5));
        return;
    }
    if (has(n, "shutter")) {  // steel plates with a stripe
        p.fillRect(0, 0, w, h, rgb(52, 58, 72, 0.95));
        for (double y = 6; y < h; y += 12) p.fillRect(0, y, w, y + 2, rgb(80, 88, 106, 0.95));
        p.strokeRect(0.5, 0.5, w - 0.5, h - 0.5, 1, rgb(120, 130, 150, 0.9));
        return;
    }
    if (has(n, "gaugeframe") || has(n, "gaugeborder") || has(n, "hpgaugeframe")) {
        p.fillRect(0, 0, w, h, rgb(10, 12, 22, 0.6));
        p.strokeRect(0.5, 0.5, w - 0.5, h - 0.5, 1, PLATE_EDGE);
        return;
    }
    if (has(n, "bosshpgaugeback")) return drawGauge(p, rgb(20, 10, 14, 0.8));
    if (has(n, "bosshpgauge")) return drawGauge(p, rgb(230, 60, 60));
    if (has(n, "breakgauge")) {
        static const Paint GAUGE[] = {rgb(90, 200, 255), rgb(255, 210, 70), rgb(255, 90, 80), rgb(120, 240, 130)};
        return drawGauge(p, GAUGE[c.index % 4]);
    }
    if (has(n, "cursor")) return drawBrackets(p, rgb(255, 230, 120, 0.95));
    if (has(n, "whitebox")) {
        p.fillRect(0, 0, w, h, WHITE);
        return;
    }
    if (has(n, "/l_0")) return drawArrow(p, true, rgb(150, 190, 255, 0.9));
    if (has(n, "/r_0")) return drawArrow(p, false, rgb(150, 190, 255, 0.9));
    if (has(n, "bomb_ok_arrow")) return drawArrow(p, false, rgb(255, 214, 96));
    if (has(n, "keylog")) {
        const double r = std::min(w, h) * 0.4;
        p.fillRing(w / 2, h / 2, r, r - 2, PLATE_EDGE);
        // More than two cells are directions, an eighth of a turn each from straight up, so cell 2
        // points right. Two cells are a button: cell 0 is the empty ring and cell 1 the filled
        // one.
        if (c.count > 2) {
            const double a = c.index * PI / 4 - PI / 2;
            p.fillEllipse(w / 2 + std::cos(a) * r * 0.6, h / 2 + std::sin(a) * r * 0.6, r * 0.25, r * 0.25, WHITE);
        } else if (c.index == 1) {
            p.fillEllipse(w / 2, h / 2, r * 0.6, r * 0.6, WHITE);
        }
        return;
    }
    if (has(n, "targetmark")) return drawReticle(p, rgb(255, 90, 60, 0.95));
    if (has(n, "medals") || has(n, "achievementicon") || has(n, "repbadge") || has(n, "middlerank")) {
        static const Paint MEDAL[] = {rgb(255, 215, 70), rgb(200, 205, 215), rgb(200, 120, 70)};
        const Paint m = MEDAL[c.index % 3];
        const double r = std::min(w, h) * 0.42;
        p.fillEllipse(w / 2, h / 2, r + 1.5, r + 1.5, withAlpha(INK, 0.9));
        p.fillEllipse(w / 2, h / 2, r, r, m);
        p.fillEllipse(w / 2, h / 2, r * 0.55, r * 0.55, scaled(m, 0.75, 1));
        return;
    }
    if (has(n, "shipinfo")) {  // a small ship icon of the stock
        // The outline comes from the cell, the colour from the name: one shade for the ordinary
        // icons and one for the alternatives.
        drawShip(p, ShipLook{c.index % 5, shipLookOf(has(n, "alter") ? "alternative02" : "").body}, 0, 0, 1, 0.8,
                 false);
        return;
    }
    if (has(n, "ms_snap")) {  // a small picture of a mode being played
        drawGround(p, rgb(26, 32, 48), hashOf(n) + static_cast<std::uint32_t>(c.index), 1.0);
        p.fillPolygon(placeShape(shipOutline(0, 0), w / 2, h * 0.75, w * 0.08, w * 0.08, 0), rgb(80, 190, 255));
        // Six dots from left to right at three heights in turn. Their radius is a fixed 3 pixels
        // and does not grow with the cell.
        for (int k = 0; k < 6; ++k)
            p.fillEllipse(w * (0.2 + 0.12 * k), h * (0.25 + 0.05 * (k % 3)), 3, 3, rgb(255, 90, 200));
        return;
    }
    if (has(n, "sign")) return drawArrow(p, false, rgb(255, 214, 96));
    if (has(n, "breaktimer") || has(n, "breaktimerinfo")) {  // a dial
        const double r = std::min(w, h) * 0.44;
        p.fillEllipse(w / 2, h / 2, r, r, PLATE_FILL);
        p.fillRing(w / 2, h / 2, r, r - std::max(2.0, r * 0.08), rgb(120, 230, 255, 0.9));
        return;
    }
    if (has(n, "noise")) {
        for (double y = 0; y < h; y += 3) p.fillRect(0, y, w, y + 1, rgb(200, 200, 220, 0.25));
        return;
    }
    if (has(n, "lockfontlight") || has(n, "gradationlight") || has(n, "gradation")) {
        drawFadingBar(p, rgb(200, 230, 255, 0.35), false);
        return;
    }
    if (has(n, "cs_main")) {
        // The select screen's frame, drawn over its lists and panels: an
        // outline with nothing inside.
        p.strokeRect(6, 6, w - 6, h - 6, 3, rgb(120, 150, 210, 0.85));
        return;
    }
    if (has(n, "titlescreen") || has(n, "cs_bg") || has(n, "notallscreen")) {
        drawBackdrop(p, rgb(16, 20, 36));
        return;
    }
    // What no test above recognised becomes a plain bordered plate.
    drawPlate(p);
    if (d.request.numbered) {  // which image a plain plate is
        const std::size_t slash = n.rfind('/');
        // Words need picture coordinates, so the cell's corner is worked out again from its column
        // and row. A name without a slash is shown whole, because npos + 1 wraps to 0.
        drawWords(d.lettering, d.picture, c.column * p.width(), c.row * p.height(), p.width(), p.height(),
                  n.substr(slash + 1), StandinLook::CAPTION);
    }
}

bool isSprite(const std::string& n) {
    // This list decides between drawSprite and drawScreenPiece. A branch added to drawSprite for a
    // new folder is not reached until the folder is named here as well.
    return starts(n, "player/") || starts(n, "bullet/") || starts(n, "laser/") || starts(n, "item/") ||
           starts(n, "blast/") || starts(n, "enemy/") || starts(n, "direct/") || starts(n, "bg/") ||
           starts(n, "ending/myship") || has(n, "sealoop") || n == "ending/bg" || has(n, "cs_shipimage");
}

}  // namespace

void standinSingleImageSize(const std::string& name, const std::string& id, int& width, int& height) {
    const std::string n = bareName(name);
    struct Size {
        const char* part;
        int width, height;
    };
    // Sizes the game's drawing implies: where it turns an image about a
    // centre it names, or fits it to the screen. Only for images no mover
    // carries: a mover's hit box is its first image's size, the state
    // digest covers it, and the kept replays were recorded with the
    // family sizes below (so the enemies, bosses and the gauges of the play
    // keep them).
    static const Size SIZES[] = {
        {"consumer/confirmwindowback", 128, 8},
        {"consumer/menusidebar", 32, 256},
        {"consumer/menuedge", 512, 64},
        {"consumer/menuhelpframe", 256, 32},
        {"screen/whitebox", 16, 16},
        {"consumer/tutorialcursor", 128, 128},
        {"screen/titlescreen04v", 768, 1024},
        {"screen/titlescreen04", 1024, 768},
        {"screen/titlelogokx", 512, 128},
        {"consumer/legacyviewerhometitle", 512, 64},
        {"00_common/cs_bg", 1024, 768},
        {"00_common/cs_main", 1024, 768},
        {"01_modeselect/cs_pla1", 608, 368},
        {"01_modeselect/cs_ms_tag", 608, 368},
        {"02_charaselect/cs_pla2", 272, 272},
        {"02_charaselect/cs_tag", 272, 272},
        {"consumer/ms_koumoku_", 108, 160},
        {"consumer/tutorialbase", 768, 160},
        {"explanation/tutorial/", 512, 64},
    };
    // The first entry found in the name wins, so "screen/titlescreen04v" must stay ahead of
    // "screen/titlescreen04", which it contains; the other way round the upright title screen
    // would get the wide size.
    for (const Size& s : SIZES) {
        if (has(n, s.part)) {
            width = s.width;
            height = s.height;
            return;
        }
    }
    (void)id;
    // Sizes by folder for names not in the table. Both outputs are set on every path, so callers
    // need not fill them in beforehand.
    if (starts(n, "bg/") || starts(n, "ending/")) {
        width = 512;
        height = 128;
    } else if (starts(n, "screen/") || starts(n, "consumer/") || starts(n, "back/")) {
        width = 256;
        height = 64;
    } else {
        width = 64;
        height = 64;
    }
}

StandinPicture drawStandinPicture(const StandinPictureRequest& request, Lettering& lettering) {
    StandinPicture picture;
    picture.width = request.columns * request.cellWidth;
    picture.height = request.rows * request.cellHeight;
    // Zeroes mean fully transparent, so whatever no shape covers stays clear. The cast comes first
    // so that the product is worked out in size_t and not in int.
    picture.rgba.assign(static_cast<std::size_t>(picture.width) * picture.height * 4, 0);
    // From here on the vector must keep its size: the painters and the lettering hold bare
    // pointers into it.
    Drawing d{request, lettering, picture, bareName(request.name)};
    if (!request.id.empty()) {
        // Either lookup may give null. The loop below asks for characters before text, so a sheet
        // with both is lettered cell by cell.
        d.characters = standinCharacterSheetOf(request.id);
        d.text = standinTextOf(request.id, request.language);
    }
    // Sheets cut into one-pixel slices (drawn a slice at a time) are drawn as
    // one picture.
    const bool slices =
        (request.cellHeight == 1 && request.columns == 1) || (request.cellWidth == 1 && request.rows == 1);
    // A sheet of 64 rows of 32 x 1 is treated as one cell of 32 x 64 with number 0. The buffer's
    // size is the same either way, so the caller can still cut it into its slices.
    const int columns = slices ? 1 : request.columns, rows = slices ? 1 : request.rows;
    const int cw = slices ? picture.width : request.cellWidth, ch = slices ? picture.height : request.cellHeight;
    const int count = columns * rows;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const int left = column * cw, top = row * ch;
            // The painter is limited to this cell's rectangle and shifts its coordinates there, so
            // the drawing methods work from 0, 0.
            CellPainter p(picture.rgba.data(), picture.width, left, top, cw, ch);
            CellInfo c;
            c.index = row * columns + column;
            c.count = count;
            c.column = column;
            c.row = row;
            c.columns = columns;
            c.rows = rows;
            // The division is skipped for a single cell, where count - 1 would be 0.
            c.phase = count > 1 ? static_cast<double>(c.index) / (count - 1) : 0;
            if (d.characters != nullptr) {
                const std::string ch1 = standinSheetCharacter(*d.characters, c.index);
                if (ch1 == ",") {
                    // Grouped numbers draw the separator's cell 6 cell pixels
                    // left of the digit after it, over that digit: the mark
                    // sits narrow, about as far left of the centre, in the
                    // gap between the two digits, so neither is covered.
                    const int mark = cw * 10 / 32, half = std::max(2, cw * 5 / 32);
                    drawWords(lettering, picture, left + mark - half, top, 2 * half, ch, ch1, d.characters->look, 0.95);
                } else {
                    drawWords(lettering, picture, left, top, cw, ch, ch1, d.characters->look, 0.95);
                }
            } else if (d.text != nullptr) {
                if (has(d.bare, "warning2") && !has(d.bare, "world")) {
                    // The bars go down before the words and take 12 percent of the height at the
                    // top and at the bottom.
                    p.fillRect(0, 0, cw, ch * 0.12, rgb(255, 70, 50, 0.85));
                    p.fillRect(0, ch * 0.88, cw, ch, rgb(255, 70, 50, 0.85));
                }
                // Long texts in large cells (the mode descriptions, the ending's
                // words) at a reading size rather than a banner's.
                const bool prose = has(d.bare, "setsumei") || has(d.bare, "ending/") || has(d.bare, "explanation/");
                drawTextCell(lettering, picture, p, left, top, *d.text, c.index, prose ? 0.45 : 0.72);
            } else if (isSprite(d.bare)) {
                drawSprite(d, p, c);
            } else {
                drawScreenPiece(d, p, c);
            }
            // Drawn last so that no picture covers it. A single cell gets no number, since there
            // is nothing to tell apart.
            if (request.numbered && count > 1) drawCellNumber(p, c.index);
        }
    }
    return picture;
}

namespace {

void append16(std::vector<std::uint8_t>& out, int v) {
    // Low byte first, the order used in TGA headers. Values above 65535 lose their upper bits.
    out.push_back(static_cast<std::uint8_t>(v & 0xff));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xff));
}

void append32BigEndian(std::vector<std::uint8_t>& out, std::uint32_t v) {
    // High byte first, as PNG wants its lengths, sizes and checksums. Not interchangeable with the
    // helper above.
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

void appendChunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& data) {
    append32BigEndian(out, static_cast<std::uint32_t>(data.size()));
    // Marks the place after the length, because a PNG checksum covers the type and the data but
    // not the length field, which itself counts the data alone.
    const std::size_t start = out.size();
    // Copies exactly four characters, so type must have at least that many.
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    const uLong crc = crc32(0, out.data() + start, static_cast<uInt>(out.size() - start));
    append32BigEndian(out, static_cast<std::uint32_t>(crc));
}

}  // namespace

std::vector<std::uint8_t> encodeTga(const StandinPicture& picture) {
    // The first 12 header bytes; the third, 10, marks run-length true-colour. Width, height, bits
    // per pixel and the descriptor follow in this fixed order.
    std::vector<std::uint8_t> out = {0, 0, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    append16(out, picture.width);
    append16(out, picture.height);
    out.push_back(32);
    out.push_back(0x28);  // 8 alpha bits, top row first
    // Pixels without alpha are all one value, so that empty space packs.
    const auto pixel = [&](int x, int y) {
        return &picture.rgba[(static_cast<std::size_t>(y) * picture.width + x) * 4];
    };
    static const std::uint8_t CLEAR[4] = {0, 0, 0, 0};
    const auto at = [&](int x, int y) {
        const std::uint8_t* p = pixel(x, y);
        // Comparing and writing both go through this, so pixels with alpha 0 but different
        // leftover colours still count as one run.
        return p[3] == 0 ? CLEAR : p;
    };
    const auto appendBgra = [&](const std::uint8_t* p) {
        // TGA stores blue first, whereas the picture holds red first.
        out.push_back(p[2]);
        out.push_back(p[1]);
        out.push_back(p[0]);
        out.push_back(p[3]);
    };
    // Packets stay inside a row.
    for (int y = 0; y < picture.height; ++y) {
        int x = 0;
        while (x < picture.width) {
            // Counts equal pixels from x, stopping at the row's end or at 128, the most a packet
            // can hold.
            int run = 1;
            while (x + run < picture.width && run < 128 && std::memcmp(at(x, y), at(x + run, y), 4) == 0) ++run;
            if (run > 1) {
                // The top bit marks a run and the low seven bits hold its length less one: five
                // equal pixels give 0x84 and a single colour.
                out.push_back(static_cast<std::uint8_t>(0x80 | (run - 1)));
                appendBgra(at(x, y));
                x += run;
                continue;
            }
            int raw = 1;
            // A raw packet grows until the next pixel would begin a run. For A B C C C it takes A
            // and B, then stops because C equals its neighbour; the next round packs the three C
            // as a run. The row's last pixel has no neighbour and is taken in.
            while (x + raw < picture.width && raw < 128 &&
                   (x + raw + 1 >= picture.width || std::memcmp(at(x + raw, y), at(x + raw + 1, y), 4) != 0)) {
                ++raw;
            }
            // The same length less one, with the top bit clear. raw is at least 1, so x always
            // moves on and the loop ends.
            out.push_back(static_cast<std::uint8_t>(raw - 1));
            for (int k = 0; k < raw; ++k) appendBgra(at(x + k, y));
            x += raw;
        }
    }
    return out;
}

std::vector<std::uint8_t> encodePng(const StandinPicture& picture) {
    // The fixed PNG signature. Its line-ending bytes let a reader notice a file spoilt by a
    // text-mode transfer.
    std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<std::uint8_t> header;
    append32BigEndian(header, static_cast<std::uint32_t>(picture.width));
    append32BigEndian(header, static_cast<std::uint32_t>(picture.height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA, no interlace
    appendChunk(out, "IHDR", header);
    std::vector<std::uint8_t> raw;
    const std::size_t stride = static_cast<std::size_t>(picture.width) * 4;
    // One byte more per row for the filter number that PNG puts in front of each row.
    raw.reserve((stride + 1) * picture.height);
    for (int y = 0; y < picture.height; ++y) {
        raw.push_back(0);  // no filter
        raw.insert(raw.end(), picture.rgba.begin() + static_cast<std::ptrdiff_t>(y * stride),
                   picture.rgba.begin() + static_cast<std::ptrdiff_t>((y + 1) * stride));
    }
    // The upper limit for the packed size. compress2 reads size as the room available and then
    // overwrites it with the bytes used, which is why the vector is cut down afterwards; otherwise
    // unused bytes would end up in the chunk.
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    std::vector<std::uint8_t> packed(size);
    compress2(packed.data(), &size, raw.data(), static_cast<uLong>(raw.size()), 6);
    packed.resize(size);
    appendChunk(out, "IDAT", packed);
    // The closing chunk has no data: its length is 0 and its checksum covers the four letters
    // alone.
    appendChunk(out, "IEND", {});
    return out;
}
