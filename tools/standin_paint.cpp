/*
 * Paints shapes into one cell of a larger RGBA buffer, in cell coordinates. Most shapes hand cover
 * a bounding box and a signed distance function; cover tests the pixel centres and passes the
 * covered ones to put, which clips to the cell and blends. fillPolygon scans rows itself to spare
 * most distance measurements, then uses put as well. Each shape puts a pixel at most once, so
 * translucent paint does not build up within it.
 */
#include "tools/standin_paint.hpp"

#include <algorithm>
#include <cmath>

namespace {

double clamp01(double v) { return v < 0 ? 0 : v > 1 ? 1 : v; }

// Whether a pixel whose centre lies at signed distance d from an edge
// (negative inside) is covered: wholly or not at all.
double coverage(double d) { return d <= 0 ? 1.0 : 0.0; }

// The foot of the perpendicular is clamped to the ends: for a = (0, 0), b = (10, 0), p = (13, 4),
// t is 1.3, cut to 1, and the distance is 5. A segment of no length counts as a point.
double segmentDistance(Point p, Point a, Point b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len2 = dx * dx + dy * dy;
    double t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0;
    t = clamp01(t);
    const double ex = a.x + t * dx - p.x, ey = a.y + t * dy - p.y;
    return std::sqrt(ex * ex + ey * ey);
}

}  // namespace

void CellPainter::put(int x, int y, Paint p) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
    std::uint8_t* q = rgba_ + (static_cast<std::size_t>(top_ + y) * stride_ + left_ + x) * 4;
    const double a = clamp01(p.a);
    if (a <= 0) return;
    if (a >= 1 || q[3] == 0) {
        q[0] = p.r;
        q[1] = p.g;
        q[2] = p.b;
        q[3] = static_cast<std::uint8_t>(a * 255 + 0.5);
        return;
    }
    const double da = q[3] / 255.0;
    // Paint at 0.5 over an opaque pixel: outA = 1, keep = 0.5, so 200 over 100 gives 150.
    const double outA = a + da * (1 - a);
    const double keep = da * (1 - a);
    const auto mix = [&](double src, double dst) {
        return static_cast<std::uint8_t>((src * a + dst * keep) / outA + 0.5);
    };
    q[0] = mix(p.r, q[0]);
    q[1] = mix(p.g, q[1]);
    q[2] = mix(p.b, q[2]);
    q[3] = static_cast<std::uint8_t>(outA * 255 + 0.5);
}

// distance(x, y): signed distance of the pixel centre to the edge, negative
// inside; the pixel is covered by 0.5 - distance, clamped.
template <class Distance>
void CellPainter::cover(double x0, double y0, double x1, double y1, Paint p, Distance distance) {
    // One pixel of slack around the box, cut to the cell, so a shape may lie partly or wholly
    // outside it.
    const int ix0 = std::max(0, static_cast<int>(std::floor(x0)) - 1);
    const int iy0 = std::max(0, static_cast<int>(std::floor(y0)) - 1);
    const int ix1 = std::min(w_ - 1, static_cast<int>(std::ceil(x1)) + 1);
    const int iy1 = std::min(h_ - 1, static_cast<int>(std::ceil(y1)) + 1);
    for (int y = iy0; y <= iy1; ++y) {
        for (int x = ix0; x <= ix1; ++x) {
            // coverage returns 1 or 0, so the paint keeps its full alpha or the pixel is skipped.
            const double c = coverage(distance(x + 0.5, y + 0.5));
            if (c > 0) put(x, y, Paint{p.r, p.g, p.b, p.a * c});
        }
    }
}

// The largest of the four side distances is negative only inside all four. From 2 to 5 this covers
// pixels 2, 3 and 4, with centres 2.5 to 4.5.
void CellPainter::fillRect(double x0, double y0, double x1, double y1, Paint p) {
    cover(x0, y0, x1, y1, p,
          [&](double x, double y) { return std::max(std::max(x0 - x, x - x1), std::max(y0 - y, y - y1)); });
}

// The grown rectangle minus the shrunk one: 0 to 10 with t = 2 paints -1 to 11 with a hole from 1
// to 9. A t wider than the rectangle leaves no hole.
void CellPainter::strokeRect(double x0, double y0, double x1, double y1, double t, Paint p) {
    const double h = t / 2;
    cover(x0 - h, y0 - h, x1 + h, y1 + h, p, [&](double x, double y) {
        const double outside = std::max(std::max(x0 - h - x, x - x1 - h), std::max(y0 - h - y, y - y1 - h));
        const double inside = std::max(std::max(x0 + h - x, x - x1 + h), std::max(y0 + h - y, y - y1 + h));
        return std::max(outside, -inside);
    });
}

void CellPainter::fillEllipse(double cx, double cy, double rx, double ry, Paint p) {
    if (rx <= 0 || ry <= 0) return;
    const double m = std::min(rx, ry);
    cover(cx - rx, cy - ry, cx + rx, cy + ry, p, [&](double x, double y) {
        const double u = (x - cx) / rx, v = (y - cy) / ry;
        // Exact in sign, which is what coverage looks at; the size is only approximate unless rx
        // equals ry.
        return (std::sqrt(u * u + v * v) - 1) * m;
    });
}

void CellPainter::fillRing(double cx, double cy, double outer, double inner, Paint p) {
    cover(cx - outer, cy - outer, cx + outer, cy + outer, p, [&](double x, double y) {
        const double d = std::hypot(x - cx, y - cy);
        return std::max(d - outer, inner - d);
    });
}

// Scan lines: a pixel whose centre and whose neighbours' centres lie on the
// same side of every edge, with no edge crossing its row near it, is wholly
// in or out; only the pixels near an edge measure their distance to it.
void CellPainter::fillPolygon(const std::vector<Point>& points, Paint p) {
    if (points.size() < 3) return;
    double x0 = points[0].x, x1 = x0, y0 = points[0].y, y1 = y0;
    for (const Point& q : points) {
        x0 = std::min(x0, q.x), x1 = std::max(x1, q.x), y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
    }
    const int ix0 = std::max(0, static_cast<int>(std::floor(x0)) - 1);
    const int iy0 = std::max(0, static_cast<int>(std::floor(y0)) - 1);
    const int ix1 = std::min(w_ - 1, static_cast<int>(std::ceil(x1)) + 1);
    const int iy1 = std::min(h_ - 1, static_cast<int>(std::ceil(y1)) + 1);
    if (ix0 > ix1 || iy0 > iy1) return;
    const int span = ix1 - ix0 + 1;
    std::vector<unsigned char> inside(static_cast<std::size_t>(span) * 3), near(span);
    std::vector<double> crossings;
    // The in-or-out of each pixel centre on the scan line yc, into row k of inside.
    const auto scan = [&](double yc, unsigned char* in) {
        crossings.clear();
        for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            const Point a = points[j], b = points[i];
            // The half-open test keeps the number of crossings even, so they pair up, and skips
            // level edges, which would divide by zero.
            if ((b.y > yc) != (a.y > yc)) crossings.push_back((a.x - b.x) * (yc - b.y) / (a.y - b.y) + b.x);
        }
        std::sort(crossings.begin(), crossings.end());
        std::fill(in, in + span, 0);
        for (std::size_t k = 0; k + 1 < crossings.size(); k += 2) {
            // Takes centres from one crossing up to, but not including, the next: 2.2 and 5.5 give
            // pixels 2 to 4.
            const int from = std::max(ix0, static_cast<int>(std::ceil(crossings[k] - 0.5)));
            const int to = std::min(ix1, static_cast<int>(std::ceil(crossings[k + 1] - 0.5)) - 1);
            for (int x = from; x <= to; ++x) in[x - ix0] = 1;
        }
        for (double c : crossings) {
            const int from = std::max(ix0, static_cast<int>(std::floor(c - 2)));
            const int to = std::min(ix1, static_cast<int>(std::ceil(c + 2)));
            for (int x = from; x <= to; ++x) near[x - ix0] = 1;
        }
    };
    // The same even-odd test for a single point. It visits every edge, so it is kept for the mixed
    // pixels. On an edge the distance is 0, which counts as covered.
    const auto distance = [&](double x, double y) {
        bool in = false;
        double nearest = 1e9;
        for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            const Point a = points[j], b = points[i];
            if ((b.y > y) != (a.y > y) && x < (a.x - b.x) * (y - b.y) / (a.y - b.y) + b.x) in = !in;
            nearest = std::min(nearest, segmentDistance({x, y}, a, b));
        }
        return in ? -nearest : nearest;
    };
    for (int y = iy0; y <= iy1; ++y) {
        // scan only adds marks to near, so they are cleared once before the three scans of a row.
        std::fill(near.begin(), near.end(), 0);
        unsigned char* above = inside.data();
        unsigned char* here = above + span;
        unsigned char* below = here + span;
        scan(y - 0.5, above);
        scan(y + 0.5, here);
        scan(y + 1.5, below);
        for (int x = ix0; x <= ix1; ++x) {
            const int k = x - ix0;
            // A level edge between two rows leaves no crossing; the change from row to row reveals
            // it.
            const bool mixed = near[k] || above[k] != here[k] || below[k] != here[k];
            if (!mixed) {
                if (here[k]) put(x, y, p);
                continue;
            }
            const double c = coverage(distance(x + 0.5, y + 0.5));
            if (c > 0) put(x, y, Paint{p.r, p.g, p.b, p.a * c});
        }
    }
}

// Distance to the segment less half the width gives round ends; with a equal to b it is a dot t
// across.
void CellPainter::segment(Point a, Point b, double t, Paint p) {
    const double h = t / 2;
    cover(std::min(a.x, b.x) - h, std::min(a.y, b.y) - h, std::max(a.x, b.x) + h, std::max(a.y, b.y) + h, p,
          [&](double x, double y) {
              return segmentDistance({x, y}, a, b) - h;
          });
}

void CellPainter::strokePolyline(const std::vector<Point>& points, double t, Paint p) {
    if (points.size() < 2) return;
    double x0 = points[0].x, x1 = x0, y0 = points[0].y, y1 = y0;
    for (const Point& q : points) {
        x0 = std::min(x0, q.x), x1 = std::max(x1, q.x), y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
    }
    const double h = t / 2;
    // One distance to the whole line: separate segment calls would blend translucent paint twice
    // at the joints. The last point is not joined to the first.
    cover(x0 - h, y0 - h, x1 + h, y1 + h, p, [&](double x, double y) {
        double nearest = 1e9;
        for (std::size_t i = 1; i < points.size(); ++i) {
            nearest = std::min(nearest, segmentDistance({x, y}, points[i - 1], points[i]));
        }
        return nearest - h;
    });
}

// Scales the alpha already there and leaves the colours, so two calls with 0.5 leave about a
// quarter.
void CellPainter::fade(double f) {
    for (int y = 0; y < h_; ++y) {
        for (int x = 0; x < w_; ++x) {
            std::uint8_t* q = rgba_ + (static_cast<std::size_t>(top_ + y) * stride_ + left_ + x) * 4;
            q[3] = static_cast<std::uint8_t>(std::lround(q[3] * clamp01(f)));
        }
    }
}

// Scales, then turns, then moves; turning first would skew the shape when rx and ry differ. The
// angle is in radians: (1, 0) with rx = 10 and a quarter turn lands at (cx, cy + 10).
std::vector<Point> placeShape(const std::vector<Point>& units, double cx, double cy, double rx, double ry,
                              double angle) {
    std::vector<Point> out;
    out.reserve(units.size());
    const double c = std::cos(angle), s = std::sin(angle);
    for (const Point& u : units) {
        const double x = u.x * rx, y = u.y * ry;
        out.push_back({cx + x * c - y * s, cy + x * s + y * c});
    }
    return out;
}
