/*
 * Holds an editor's document name and current path, and finds the editor of the current frame.
 */
#include "ZRKFrmEditor.h"

#include "frame/FrameImpl.h"
#include "identity/FrameClassIdentity.h"

ZRK_FRAME_CLASS_IDENTITY(ZRKFrmEditor, ZRKBaseUnknown)

ZRKFrmEditor::ZRKFrmEditor(const ZRKString& documentName) : documentName_(documentName) {}

ZRKFrmEditor::~ZRKFrmEditor() = default;

ZRKFrmEditor* ZRKFrmEditor::GetCurrentEditor() {
  auto* frame = ZRKFrameAccess::CurrentState();
  // No reference is added: a caller that keeps the editor beyond the next SetCurrentEditor needs
  // its own.
  return frame ? frame->editor : nullptr;
}

const ZRKPathElement& ZRKFrmEditor::GetCurrentPath() const { return path_; }

void ZRKFrmEditor::SetCurrentPath(const ZRKPathElement& path) { path_ = path; }
