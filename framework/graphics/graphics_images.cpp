// The drawing context's image draws.

#include <algorithm>
#include <array>
#include <cmath>

#include "framework/graphics/graphics.h"
#include "framework/graphics/pc_image.h"
#include "framework/graphics/pie.h"
#include "framework/graphics/texture_drawing.h"

// How an image is scaled, sheared and turned about its pivot, in that order.
struct Graphics::Pose {
    // The wrappers below fill this struct with designated initializers, which must follow the
    // declaration order. Fields they leave out keep these defaults, so a plain rotation has no
    // scaling, no shear and a centred pivot.
    Point scale{1, 1};
    Point shear;
    float degrees = 0;
    // Offset from the middle of the drawn part, with y counting down. This point ends up at the x
    // and y of the draw.
    Point pivot;
};

// The common path of the scaled, rotated and sheared draws. It lays the quad out with the pivot as
// origin, transforms the corners there and only then moves them to the output position, so the
// pivot stays put whatever the pose. A null image draws nothing, which lets the wrappers pass
// theirs on unchecked.
void Graphics::DrawPosed(const PCImage* image, const std::optional<Rect>& part, float x, float y, const Pose& pose) {
    if (!image) return;
    const Rect source = part ? image->ToSource(*part) : image->GetSourceRect();
    const Point pivot = Scaled(pose.pivot.x, pose.pivot.y);
    // The pivot's y has the opposite sign to its x because the quad is built upwards from its
    // lower edge. With a 100 by 60 source, a scaled pivot of (10, 5) and scale 2, the corner is
    // (-120, -50) and the quad reaches (80, 70).
    const Point lowerLeft{(-source.width / 2 - pivot.x) * pose.scale.x, (pivot.y - source.height / 2) * pose.scale.y};
    const Point origin = ToOutput(x, y);
    const float c = std::cos(ToRadians(pose.degrees));
    const float s = std::sin(ToRadians(pose.degrees));

    Quad quad = MakeQuad(lowerLeft, source.width * pose.scale.x, source.height * pose.scale.y);
    for (Point& corner : quad) {
        // Both terms read the corner as it was before shearing, so one axis never feeds into the
        // other. With a shear of (0.5, 0), a corner at (40, 20) moves to (50, 20).
        const Point sheared{corner.x + pose.shear.x * corner.y, corner.y + pose.shear.y * corner.x};
        corner = origin + Point{sheared.x * c - sheared.y * s, sheared.x * s + sheared.y * c};
    }
    AddQuad(image, quad, source, image->IsHomeMade());
}

void Graphics::DrawImageF(const PCImage* image, float x, float y) {
    if (!image) return;
    // A shrunk image keeps the lower left corner of its full size.
    const Point lowerLeft = PlaceQuad(x, y, image->GetRealWidth(), image->GetRealHeight()).front();
    // The quad takes the size of the source rectangle, not the full size, so a shrunk image is not
    // stretched. If the full height is 64 and the source is 60 high, the quad ends 4 short of the
    // full top edge.
    const Rect& source = image->GetSourceRect();
    AddQuad(image, MakeQuad(lowerLeft, source.width, source.height), source, image->IsHomeMade());
}

void Graphics::DrawImageF(const PCImage* image, float x, float y, const Rect& part) {
    DrawImageScaledTLF(image, x, y, 1, 1, part);
}

// Cels count along the rows: with 4 columns, cel 6 is column 2 of row 1.
void Graphics::DrawImageCelF(const PCImage* image, float x, float y, int cel) {
    if (image) DrawImageCelF(image, x, y, cel % image->GetCols(), cel / image->GetCols());
}

// A cel outside the grid draws nothing; the check comes before its rectangle is asked for.
void Graphics::DrawImageCelF(const PCImage* image, float x, float y, int col, int row) {
    if (image && image->HasCel(col, row)) DrawImageF(image, x, y, image->WithoutPadding(image->GetCelRect(col, row)));
}

// DrawImageScaledF places the centre, so half the scaled size is added to the corner: x 10, width
// 100 and sx 2 give a centre at 110.
void Graphics::DrawImageScaledTLF(const PCImage* image, float x, float y, float sx, float sy) {
    if (image) DrawImageScaledF(image, x + image->GetWidth() * sx / 2, y + image->GetHeight() * sy / 2, sx, sy);
}

// The size on screen comes from the part as the caller gave it, while ToSource supplies the
// rectangle to read from the texture. Keep the two apart, as they need not have the same size.
void Graphics::DrawImageScaledTLF(const PCImage* image, float x, float y, float sx, float sy, const Rect& part) {
    if (image)
        AddQuad(image, PlaceQuad(x, y, part.width * sx, part.height * sy), image->ToSource(part), image->IsHomeMade());
}

// The coordinates are passed on as they are, fractions included.
void Graphics::DrawImageScaledTLFWithIntTranslate(const PCImage* image, float x, float y, float sx, float sy,
                                                  const Rect& part) {
    DrawImageScaledTLF(image, x, y, sx, sy, part);
}

// Multiplying by 0.5f keeps the half unit of an odd size: a width of 5 shifts the image by 2.5.
void Graphics::DrawImageCenteredF(const PCImage* image, float x, float y) {
    if (image) DrawImageF(image, x - image->GetWidth() * 0.5f, y - image->GetHeight() * 0.5f);
}

void Graphics::DrawImageCenteredF(const PCImage* image, float x, float y, const Rect& part) {
    DrawImageF(image, x - part.width / 2, y - part.height / 2, part);
}

// x and y say where the pivot lands; a pivot of (0, 0) makes them the centre of the image.
void Graphics::DrawImageScaledF(const PCImage* image, float x, float y, float sx, float sy, float px, float py) {
    DrawPosed(image, std::nullopt, x, y, {.scale = {sx, sy}, .pivot = {px, py}});
}

void Graphics::DrawImageScaledF(const PCImage* image, float x, float y, float sx, float sy, const Rect& part, float px,
                                float py) {
    DrawPosed(image, part, x, y, {.scale = {sx, sy}, .pivot = {px, py}});
}

void Graphics::DrawImageRotatedF(const PCImage* image, float x, float y, float degrees, float px, float py) {
    DrawPosed(image, std::nullopt, x, y, {.degrees = degrees, .pivot = {px, py}});
}

void Graphics::DrawImageRotatedF(const PCImage* image, float x, float y, float degrees, const Rect& part, float px,
                                 float py) {
    DrawPosed(image, part, x, y, {.degrees = degrees, .pivot = {px, py}});
}

void Graphics::DrawImageRotatedAndScaledF(const PCImage* image, float x, float y, float degrees, float sx, float sy,
                                          float px, float py) {
    DrawPosed(image, std::nullopt, x, y, {.scale = {sx, sy}, .degrees = degrees, .pivot = {px, py}});
}

void Graphics::DrawImageRotatedAndScaledF(const PCImage* image, float x, float y, float degrees, float sx, float sy,
                                          const Rect& part, float px, float py) {
    DrawPosed(image, part, x, y, {.scale = {sx, sy}, .degrees = degrees, .pivot = {px, py}});
}

void Graphics::DrawImageShearedF(const PCImage* image, float x, float y, float shearX, float shearY, float px,
                                 float py) {
    DrawPosed(image, std::nullopt, x, y, {.shear = {shearX, shearY}, .pivot = {px, py}});
}

void Graphics::DrawImageShearedF(const PCImage* image, float x, float y, float shearX, float shearY, const Rect& part,
                                 float px, float py) {
    DrawPosed(image, part, x, y, {.shear = {shearX, shearY}, .pivot = {px, py}});
}

// DrawPosed scales before it shears, so the shear acts on the enlarged corners. With scale 2 and
// shearX 0.5, a corner 10 above the pivot rises to 20 and slides by 10.
void Graphics::DrawImageShearedAndScaledF(const PCImage* image, float x, float y, float shearX, float shearY, float sx,
                                          float sy, float px, float py) {
    DrawPosed(image, std::nullopt, x, y, {.scale = {sx, sy}, .shear = {shearX, shearY}, .pivot = {px, py}});
}

void Graphics::DrawImageShearedAndScaledF(const PCImage* image, float x, float y, float shearX, float shearY, float sx,
                                          float sy, const Rect& part, float px, float py) {
    DrawPosed(image, part, x, y, {.scale = {sx, sy}, .shear = {shearX, shearY}, .pivot = {px, py}});
}

// From here through DrawImageRotatedAndScaled, the int draws just widen their coordinates and
// pivots to float, so a change of behaviour belongs in the F versions.
void Graphics::DrawImageScaledTL(const PCImage* image, int x, int y, float sx, float sy) {
    DrawImageScaledTLF(image, x, y, sx, sy);
}

void Graphics::DrawImageScaledTL(const PCImage* image, int x, int y, float sx, float sy, const Rect& part) {
    DrawImageScaledTLF(image, x, y, sx, sy, part);
}

void Graphics::DrawImageScaled(const PCImage* image, int x, int y, float sx, float sy, int px, int py) {
    DrawImageScaledF(image, x, y, sx, sy, px, py);
}

void Graphics::DrawImageScaled(const PCImage* image, int x, int y, float sx, float sy, const Rect& part, int px,
                               int py) {
    DrawImageScaledF(image, x, y, sx, sy, part, px, py);
}

void Graphics::DrawImageRotated(const PCImage* image, int x, int y, float degrees, int px, int py) {
    DrawImageRotatedF(image, x, y, degrees, px, py);
}

void Graphics::DrawImageRotated(const PCImage* image, int x, int y, float degrees, const Rect& part, int px, int py) {
    DrawImageRotatedF(image, x, y, degrees, part, px, py);
}

void Graphics::DrawImageRotatedAndScaled(const PCImage* image, int x, int y, float degrees, float sx, float sy, int px,
                                         int py) {
    DrawImageRotatedAndScaledF(image, x, y, degrees, sx, sy, px, py);
}

void Graphics::DrawImageRotatedAndScaled(const PCImage* image, int x, int y, float degrees, float sx, float sy,
                                         const Rect& part, int px, int py) {
    DrawImageRotatedAndScaledF(image, x, y, degrees, sx, sy, part, px, py);
}

void Graphics::DrawImageCentered(const PCImage* image, int x, int y) {
    if (image) DrawImage(image, x - image->GetWidth() / 2, y - image->GetHeight() / 2);
}

// Goes through the float version, so a part of odd size is centred on the half unit.
void Graphics::DrawImageCentered(const PCImage* image, int x, int y, const Rect& part) {
    DrawImageCenteredF(image, x, y, part);
}

// The scale is the screen size over the image size, so the image covers the screen without keeping
// its proportions. With width_ 640 and an image 320 wide, sx is 641 / 320.
void Graphics::DrawScreen(const PCImage* image) {
    if (!image || !image->IsValid()) return;
    // One unit too large, so that rounding never leaves a seam at the edge.
    DrawImageScaledTLF(image, 0, 0, (width_ + 1.0f) / image->GetWidth(), (height_ + 1.0f) / image->GetHeight());
}

// Draws the sector between two angles as a triangle fan around the image's centre, with rim points
// on the image's edge. The angles may come in either order, and the sweep is cut to one full turn.
void Graphics::DrawImagePieF(const PCImage* image, float x, float y, float fromDegrees, float toDegrees) {
    if (!image || !image->GetTexture()) return;
    // The fan does not go through AddQuad, so quads still waiting must be drawn first to stay
    // beneath it.
    FlushQuads();
    const float start = std::min(fromDegrees, toDegrees);
    const float end = std::min(std::max(fromDegrees, toDegrees), start + 360);
    // Written as a negation so that a NaN angle returns here as well as an empty sweep.
    if (!(end > start)) return;

    const Rect& source = image->GetSourceRect();
    std::array<FanPoint, kMaxFanPoints> fan;
    size_t count = 0;
    // One uv pair gives both the output point and the texture point, so the picture stays in place
    // and the sector merely uncovers it.
    const auto add = [&](Point uv) {
        fan[count++] = {{x + uv.x * image->GetWidth(), OutputY(y + uv.y * image->GetHeight())},
                        {source.x + uv.x * source.width, source.y + uv.y * source.height}};
    };

    constexpr float kStep = 45;  // Every other step is a corner of the image.
    add({0.5f, 0.5f});
    // Visits the start and then each multiple of 45 before the end, so no triangle cuts across a
    // corner: 30 to 100 gives 30, 45 and 90, with 100 added below. The count + 1 test reserves
    // room for that last point.
    for (float angle = start; angle < end && count + 1 < fan.size(); angle = (std::floor(angle / kStep) + 1) * kStep) {
        add(EdgeUVFromAngle(ToRadians(angle)));
    }
    add(EdgeUVFromAngle(ToRadians(end)));
    drawTriangleFan(*image->GetTexture(), std::span(fan).first(count), QuadColor());
}

// Shows the top of one image above the bottom of the other, like a gauge filling up. Both are
// placed by the size of the empty image, so they should match in size, and fraction must lie
// between 0 and 1 because it is not clamped.
void Graphics::DrawPercentFromBottom(const PCImage* empty, const PCImage* full, float x, float y, float fraction) {
    if (!empty || !full || !empty->GetTexture() || !full->GetTexture()) return;
    FlushQuads();
    const float height = empty->GetHeight();
    // Height of the empty part, measured from the top: with height 80 and fraction 0.25 it is 60.
    // The empty image's top 60 is then drawn 20 above the lower left corner, and the full image's
    // bottom 20 at that corner.
    const float cut = (1 - fraction) * height;
    const Point lowerLeft = PlaceQuad(x, y, empty->GetWidth(), height).front();

    Rect upper = empty->GetSourceRect();
    upper.height = cut;
    drawAtPoint(*empty->GetTexture(), lowerLeft + Point{0, height - cut}, upper, QuadColor(), empty->IsHomeMade());

    Rect lower = full->GetSourceRect();
    lower.y += cut;
    lower.height -= cut;
    drawAtPoint(*full->GetTexture(), lowerLeft, lower, QuadColor(), full->IsHomeMade());
}
