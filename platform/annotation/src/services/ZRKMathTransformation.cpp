/*
 * Holds a 3x3 matrix and a translation, the identity by default. Given values are stored without
 * checking that the matrix is a rotation, and IsIdentity compares against a default-built object.
 */
#include "ZRKMathTransformation.h"

ZRKMathTransformation::ZRKMathTransformation()
    : matrix_{1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0}, translation_{0.0, 0.0, 0.0} {}

ZRKMathTransformation::ZRKMathTransformation(const std::array<double, 9>& matrix,
                                             const std::array<double, 3>& translation)
    : matrix_(matrix), translation_(translation) {}

bool ZRKMathTransformation::IsIdentity() const { return *this == ZRKMathTransformation(); }
