#pragma once

#include <span>

#include "framework/curves/point3d.h"
#include "framework/util/geometry.h"

// Cardinal splines: smooth curves that pass through every point of a list. An open spline runs from its first
// point (t = 0) to its last (t = 1) and stops there; a closed one returns to its first point and goes round again.
// A tension of 0 gives straight lines between the points.

Point ccurveEvaluate(std::span<const Point> points, float t, bool closed, float tension);
Point3D ccurveEvaluate3D(std::span<const Point3D> points, float t, bool closed, float tension);

// The tangent, measured over the one span that t falls in.
Point ccurveEvaluateDeriv(std::span<const Point> points, float t, bool closed, float tension, bool normalise);
Point3D ccurveEvaluateDeriv3D(std::span<const Point3D> points, float t, bool closed, float tension, bool normalise);

// The index of the span that t falls in.
int ccurveSpan(float t, int count, bool closed);

// Moves the centre of the points' bounding box to the origin.
void ccurveCenter(std::span<Point> points);
// Scales the points about the origin until their bounding box is 1 x 1. An axis without extent is left alone.
void ccurveNormalize(std::span<Point> points);
void ccurveScale(std::span<Point> points, float sx, float sy);
void ccurveResize(std::span<Point> points, float width, float height);
