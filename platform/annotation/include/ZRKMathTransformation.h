// A rigid transformation: a 3x3 matrix and a translation. Default: the identity.
#pragma once

#include "ZRKAnnotationExport.h"

#include <array>

class ZRK_ANNOTATION_API ZRKMathTransformation {
 public:
  ZRKMathTransformation();
  // The matrix's 9 coefficients and the translation, taken as given.
  ZRKMathTransformation(const std::array<double, 9>& matrix, const std::array<double, 3>& translation);

  // The matrix's 9 coefficients, as given.
  const std::array<double, 9>& GetMatrix() const { return matrix_; }
  // The translation.
  const std::array<double, 3>& GetTranslation() const { return translation_; }
  // Equal to the default transformation.
  bool IsIdentity() const;

  // Exact comparison of every coefficient.
  friend bool operator==(const ZRKMathTransformation&, const ZRKMathTransformation&) = default;

 private:
  std::array<double, 9> matrix_;
  std::array<double, 3> translation_;
};
