#pragma once

#include "runtime/Owned.h"
#include "runtime/render/DisplayList.h"

#include <cairo.h>

#include <span>

namespace plinkwood {

using OwnedSurface = Owned<cairo_surface_t, cairo_surface_destroy>;

// The pixels must outlive the surface.
OwnedSurface surfaceOver(const Pixel*, int width, int height, cairo_format_t = CAIRO_FORMAT_ARGB32);

// Paints over pixels with Cairo, straight from the vectors.
class Painter {
public:
    explicit Painter(const PixelView&);

    void paint(std::span<const DisplayItem>);
    // Paints that part of the art, with its origin on the origin of the view's plane.
    void paint(const Art&, const PixelRect& part);

private:
    void paintItem(const DisplayItem&);
    void paintMasked(const DisplayItem& mask, std::span<const DisplayItem> inside);
    void paintArt(const Art&, Point origin);
    void paintDrawing(const Drawing&, const ColorTransform&);
    void paintBitmap(const Bitmap&, const Look&);
    void setPaint(const Paint&, const ColorTransform&);
    void addSegmentsNear(const Path&, const Rect&);
    void clipTo(const PixelRect&);
    Rect visibleBox() const;
    cairo_t* cairo() const { return m_cairo.get(); }

    Owned<cairo_t, cairo_destroy> m_cairo;
};

}
