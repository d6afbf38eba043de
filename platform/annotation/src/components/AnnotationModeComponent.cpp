/*
 * Answers mode queries from the shared session: each query first adds its own name to the
 * session's record, then returns the flag as 1 or 0, so the objects themselves hold no state.
 */
#include "components/AnnotationModeComponent.h"

#include "objects/AnnotationMetaClass.h"
#include "session/SessionState.h"

namespace zrkannotation {

ZRKMetaClass* AnnotationModeComponent::GetMetaObject() const { return MetaObject(); }

ZRKMetaClass* AnnotationModeComponent::MetaObject() {
  return AnnotationMetaClass("AnnotationModeComponent", ZRKBaseUnknown::MetaObject());
}

unsigned char AnnotationModeComponent::IsNavAddinMode() {
  Session().modeQueries.Add("IsNavAddinMode");
  return Session().navAddinMode ? 1 : 0;
}

unsigned char AnnotationModeComponent::IsReviewMode() {
  Session().modeQueries.Add("IsReviewMode");
  return Session().reviewMode ? 1 : 0;
}

}  // namespace zrkannotation
