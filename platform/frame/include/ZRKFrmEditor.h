// An editor: a document open in the frame, with the path of the object the user works on.
#pragma once

#include "ZRKBaseUnknown.h"
#include "ZRKFrameExport.h"
#include "ZRKPathElement.h"
#include "ZRKString.h"

class ZRK_FRAME_API ZRKFrmEditor : public ZRKBaseUnknown {
 public:
  // An editor of the document named documentName, with an empty current path.
  explicit ZRKFrmEditor(const ZRKString& documentName);

  ZRKMetaClass* GetMetaObject() const override;
  static ZRKMetaClass* MetaObject();

  // Borrowed; null when no editor is current.
  static ZRKFrmEditor* GetCurrentEditor();

  // The document name given at construction.
  const ZRKString& GetDocumentName() const { return documentName_; }
  // The path of what is current in the document; empty until SetCurrentPath.
  const ZRKPathElement& GetCurrentPath() const;
  // Copies path.
  void SetCurrentPath(const ZRKPathElement& path);

 protected:
  ~ZRKFrmEditor() override;

 private:
  ZRKString documentName_;
  ZRKPathElement path_;
};
