#pragma once
// An integer rectangle: left, top, right, bottom, where right and bottom lie
// outside it (width r - l, height b - t). The constructors normalise, so
// l <= r and t <= b always hold for a rectangle built through them. A plain
// value.
#include <QRect>

struct IntRect
{
    IntRect() = default;
    // From four coordinates; a reversed pair is swapped.
    IntRect(int left, int top, int right, int bottom)
        : l(left < right ? left : right), t(top < bottom ? top : bottom), r(left < right ? right : left),
          b(top < bottom ? bottom : top)
    {
    }
    // From a point and a size; a negative size extends left or up.
    static IntRect fromPointAndSize(int x, int y, int width, int height)
    {
        return IntRect(x, y, x + width, y + height);
    }

    int width() const { return r - l; }
    int height() const { return b - t; }
    // The corners (l, t) and (r - 1, b - 1).
    QRect toQRect() const { return QRect(QPoint(l, t), QPoint(r - 1, b - 1)); }

    bool operator==(const IntRect& other) const
    {
        return l == other.l && t == other.t && r == other.r && b == other.b;
    }
    bool operator!=(const IntRect& other) const { return !(*this == other); }

    int l = 0;
    int t = 0;
    int r = 0;
    int b = 0;
};
