// A rigid transformation: a 3x3 matrix and a translation. Default: the identity.
#pragma once

#include "ZRKAnnotationExport.h"

#include <array>

class ZRK_ANNOTATION_API ZRKMathTransformation {
 public:
  ZRKMathTransformation();
  ZRKMathTransformation(const std::array<double, 9>& matrix, const std::array<double, 3>& translation);

  const std::array<double, 9>& GetMatrix() const { return matrix_; }
  const std::array<double, 3>& GetTranslation() const { return translation_; }
  bool IsIdentity() const;

  friend bool operator==(const ZRKMathTransformation&, const ZRKMathTransformation&) = default;

 private:
  std::array<double, 9> matrix_;
  std::array<double, 3> translation_;
};
