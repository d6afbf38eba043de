// The meta-classes of the annotation services' own classes.
#pragma once

class ZRKMetaClass;

namespace zrkannotation {

inline constexpr const char* kAnnotationFramework = "ZRKAnnotation";

// The implementation meta-class kept under className, declared a kind of parent; null only when
// its first allocation fails, in which case the next call tries again.
ZRKMetaClass* AnnotationMetaClass(const char* className, ZRKMetaClass* parent);

}  // namespace zrkannotation
