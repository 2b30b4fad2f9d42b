#pragma once
// Shapes for the stand-in pictures, painted "over" a cell of a
// straight-alpha RGBA picture. Coordinates are cell pixels (0, 0 the cell's
// top-left corner); a shape covers the pixels whose centres lie inside its
// edge. Hard edges keep the run-length files and the archives small; the
// game's filtering softens them when it scales the sprites down.
#include <cstdint>
#include <vector>

struct Paint {
    std::uint8_t r, g, b;
    double a;  // 0..1
};

struct Point {
    double x, y;
};

class CellPainter {
public:
    CellPainter(std::uint8_t* rgba, int pictureWidth, int left, int top, int width, int height)
        : rgba_(rgba), stride_(pictureWidth), left_(left), top_(top), w_(width), h_(height) {}
    int width() const { return w_; }
    int height() const { return h_; }

    void fillRect(double x0, double y0, double x1, double y1, Paint p);
    void strokeRect(double x0, double y0, double x1, double y1, double thickness, Paint p);
    void fillEllipse(double cx, double cy, double rx, double ry, Paint p);
    void fillRing(double cx, double cy, double outer, double inner, Paint p);
    void fillPolygon(const std::vector<Point>& points, Paint p);
    void strokePolyline(const std::vector<Point>& points, double thickness, Paint p);
    void segment(Point a, Point b, double thickness, Paint p);
    // Every pixel's alpha times f (fades what is painted).
    void fade(double f);
    // One pixel, exact.
    void put(int x, int y, Paint p);

private:
    template <class Distance>
    void cover(double x0, double y0, double x1, double y1, Paint p, Distance distance);
    std::uint8_t* rgba_;
    int stride_, left_, top_, w_, h_;
};

// The points of a shape given in units (-1..1 across the cell each way),
// turned by angle (radians, clockwise on screen) about the centre.
std::vector<Point> placeShape(const std::vector<Point>& units, double cx, double cy, double rx, double ry,
                              double angle);
